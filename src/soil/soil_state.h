// Soil state of a run kept between the p-y passes.
#pragma once

namespace kavro {

struct SoilState {};

}  // namespace kavro
