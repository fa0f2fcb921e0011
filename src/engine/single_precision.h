// Single-precision constants used in double-precision computations.
//
// Many coefficients and limits of the engine are single-precision values: 0.3 acts as
// 0.30000001192092896. `sp(0.3f)` makes that rounding visible where the constant is used.
#pragma once

namespace kavro {
constexpr double sp(float value) { return static_cast<double>(value); }
}  // namespace kavro
