// Moment-curvature tables: for every pile section and axial thrust, the bending moment, bending
// stiffness and curvature at up to 150 points, and the nominal moment capacity.
//
// Sections (1 .. 20), thrusts (1 .. 100) and points (1 .. 150) keep their numbering from 1;
// entry 0 of each table is unused.
#pragma once

#include <array>
#include <cstdint>

#include "input/load_data.h"
#include "input/section_data.h"

namespace kavro {

inline constexpr int kMaxCurvePoints = 150;

// One curve: points in kip-in, kip-in^2 and rad/in (USCS) or kN-m, kN-m^2 and rad/m (SI).
struct MomentCurvatureCurve {
  std::int32_t n = 0;  // number of points
  std::array<double, kMaxCurvePoints + 1> M{};
  std::array<double, kMaxCurvePoints + 1> EI{};
  std::array<double, kMaxCurvePoints + 1> phi{};
  // Nominal moment capacity: pound-inches for USCS (kip-in times 1000), kN-m for SI.
  double Mn = 0.0;
};

struct MomentCurvatureTable {
  std::int32_t num_thrusts = 0;
  std::array<double, kMaxAxialThrusts + 1> P{};  // axial thrusts shared by all sections
  std::array<std::array<MomentCurvatureCurve, kMaxAxialThrusts + 1>, kMaxSections + 1> curve{};
};

}  // namespace kavro
