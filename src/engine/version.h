// The engine's version text, printed in the report banner and by `kavro --version`.
#pragma once

namespace kavro {
inline constexpr char kVersionText[] = "2013-07.001";
}
