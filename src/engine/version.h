// The engine's version text, printed in the report banner and by `kavro --version`, and the
// support address that internal-error messages name.
#pragma once

namespace kavro {
inline constexpr char kVersionText[] = "2013-07.001";

// Where the internal-error messages ask users to send their input data file. A placeholder in a
// reserved domain until the project has a support address.
inline constexpr char kSupportAddress[] = "kavro-support@example.com";
}
