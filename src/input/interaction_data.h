// Ground slope and pile batter, tip shear curve, soil movements, p-y multipliers, p-y output
// depths and the control data of the special analyses (pile-head stiffness, pushover, buckling).
//
// Lengths are in the units of the input file until the conversion to computation units after
// the echo of input data (USCS depths in feet become inches; SI soil movements are converted from
// millimetres to metres while they are read).
#pragma once

#include <array>
#include <cstdint>

namespace kavro {

// Room of the tables. The tables count their entries from 1, as the input records do: every
// array has room + 1 entries and entry 0 is never used.
inline constexpr int kMaxTipShearPoints = 50;
inline constexpr int kMinSoilMovePoints = 2;
inline constexpr int kMaxSoilMovePoints = 100;
inline constexpr int kMaxPYMultipliers = 80;
inline constexpr int kMaxPYOutputDepths = 100;
inline constexpr int kMaxPYOutputYValues = 30;
inline constexpr int kMaxPushoverDeflections = 100;
// The special analyses write their loading steps into the 200-entry load case table.
inline constexpr int kMaxSpecialAnalysisSteps = 200;
// The stiffness matrix uses two steps per point (one displaced, one rotated).
inline constexpr int kMaxKmatrixPoints = kMaxSpecialAnalysisSteps / 2;
inline constexpr int kMaxBucklingLoads = kMaxSpecialAnalysisSteps;

// One point of the shear resistance curve at the pile tip.
struct TipShearPoint {
  double displacement = 0.0; // tip displacement (length)
  double shear = 0.0;        // shear force resisted at the tip (force)
};

// One point of the free-field lateral soil movement profile.
struct SoilMovePoint {
  double depth = 0.0;    // below the pile head
  double movement = 0.0; // lateral soil movement (length; SI in metres after reading)
};

// One row of the p-y modification factors for group action.
struct PYModifierRow {
  double depth = 0.0;
  double p_multiplier = 0.0;
  double y_multiplier = 0.0;
};

// A depth at which the p-y curve is reported. The list of deflections stays empty, so every
// curve is reported on its criterion's default grid.
struct PyOutputDepthRecord {
  double depth = 0.0;
  std::array<double, kMaxPYOutputYValues + 1> y_values{}; // entry 0 unused
  std::int32_t i_NumYValues = 0;
};

// Pile-head stiffness matrix (FOUNDATION STIFFNESS block).
struct StiffnessMatrixControl {
  // 0 loads of load case 1, 1 maxima computed for load case 1, 2 the maxima below.
  std::int32_t i_KmatrixMethod = 0;
  std::int32_t i_NumKmatrixPoints = 0;
  std::int32_t i_KmatrixDistribution = 0; // 0 logarithmic, 1 arithmetic
  double KmatrixMaxDisplacement = 0.0;    // length, method 2 only
  double KmatrixMaxRotation = 0.0;        // radians, method 2 only
};

// Pushover analysis (PILE PUSHOVER ANALYSIS DATA block).
struct PushoverControl {
  std::int32_t i_PushoverFixity = 0;       // 0 free head, 1 fixed head, 2 both
  std::int32_t i_PushoverDistribution = 0; // 0 logarithmic, 1 arithmetic, 2 user deflections
  std::int32_t i_NumPushoverPoints = 0;
  double PushoverMaxDeflection = 0.0; // distributions 0 and 1
  double PushoverMinDeflection = 0.0;
  std::array<double, kMaxPushoverDeflections + 1> PushoverDeflections{}; // distribution 2
  double PushoverAxialThrust = 0.0;
};

// Buckling analysis (PILE BUCKLING ANALYSIS DATA block). All values are read whatever the
// fixity; the analysis uses the pile-head condition that its fixity names.
struct BucklingControl {
  // Pile-head condition with the shear: 0 moment, 1 slope, 2 rotational stiffness.
  std::int32_t i_BucklingFixity = 0;
  std::int32_t i_NumBucklingLoads = 0;
  double BucklingShear = 0.0;
  double BucklingMoment = 0.0;
  double BucklingSlope = 0.0;        // radians
  double BucklingRotStiffness = 0.0; // moment per radian
  double BucklingMaxLoad = 0.0;      // largest axial compression of the trials
};

struct InteractionInput {
  // Radians after reading; the effective slope is the ground slope minus the pile batter.
  double GroundSlopeAngle = 0.0;
  double PileBatterAngle = 0.0;
  double EffectiveSlope = 0.0;

  // No points: no shear resistance at the pile tip.
  std::int32_t i_NumTipShearPoints = 0;
  std::array<TipShearPoint, kMaxTipShearPoints + 1> TipShearCurve{};

  std::int32_t i_NumSoilMovePoints = 0;
  std::array<SoilMovePoint, kMaxSoilMovePoints + 1> SoilMovementProfile{};

  // Row count: AnalysisOptions::i_NumPYMultipliers (preset by the p-y modifier option).
  std::array<PYModifierRow, kMaxPYMultipliers + 1> PYModifierTable{};

  // Sorted by depth and free of repeated depths once read.
  std::int32_t i_NumPYOutputDepths = 0;
  std::array<PyOutputDepthRecord, kMaxPYOutputDepths + 1> PyOutputDepth{};

  StiffnessMatrixControl stiffness;
  PushoverControl pushover;
  BucklingControl buckling;
};

} // namespace kavro
