// Pile-head load cases, distributed lateral load, axial thrusts for nonlinear EI and the LRFD
// load combinations and unfactored load groups (LOADING, AXIAL THRUST LOADS and LRFD blocks).
//
// Every value stays in the units of the input file: forces in pounds, kN or F; moments in
// inch-pounds, kN-m or F-L; deflections and load depths in inches, metres or L. None of them is
// converted to computation units after the echo. The one exception is the axial thrust list,
// which holds kips in USCS runs (built that way at the end of the input).
//
// All tables keep the input's 1-based numbering: load case 1, point 1, combination 1 and load
// type 1 are stored at index 1, and index 0 of every table is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kavro {

inline constexpr int kMaxLoadCases = 200;
inline constexpr int kMaxDistLoadPoints = 52;
inline constexpr int kMaxLRFDCombinations = 100;
inline constexpr int kMaxLRFDLoads = 100;
// Distributed load points of one LRFD load group: the count accepted on input is 0 or 2 to 100,
// so the table holds all of them.
inline constexpr int kMaxLRFDDistLoadPoints = 100;
inline constexpr int kNumLRFDLoadTypes = 13;
inline constexpr int kMaxAxialThrusts = 100;
inline constexpr int kCombinationNameLength = 256;

// Pile-head boundary conditions of a load case: which two quantities are imposed at the head.
enum HeadCondition : std::int32_t {
  kShearAndMoment = 1,       // V, M
  kShearAndSlope = 2,        // V, S
  kShearAndRotStiffness = 3, // V, R (moment per radian)
  kDeflectionAndMoment = 4,  // y, M
  kDeflectionAndSlope = 5,   // y, S
};

// One pile-head load case.
struct PileHeadLoad {
  std::int32_t i_LoadingType = 0;     // HeadCondition, as read (not validated)
  double Condition1 = 0.0;            // V (types 1-3) or y (types 4-5)
  double Condition2 = 0.0;            // M (1, 4), S (2, 5) or R (3)
  double AxialThrust = 0.0;           // compression positive
  bool b_ComputeYtopVsLength = false; // run the pile length versus head deflection study
};

// Distributed lateral load of the LOADING block: piecewise linear intensity against depth below
// the pile head.
struct DistributedLoad {
  std::int32_t i_NumDistLoadPoints = 0;
  std::array<double, kMaxDistLoadPoints + 1> depth{};
  std::array<double, kMaxDistLoadPoints + 1> intensity{}; // force per length
};

// One factored LRFD load combination. Load types, in the order of the factors:
// 1 dead (DL), 2 live (LL), 3 earthquake (EQ), 4 impact (IM), 5 wind (W), 6 water (HW), 7 ice,
// 8 horizontal soil (Hs), 9 live roof (Lr), 10 rain, 11 snow, 12 temperature (Tm), 13 special.
struct LRFDCombination {
  std::array<double, kNumLRFDLoadTypes + 1> LoadFactor{}; // F(i, t), t = 1..13
  double PhiFlexure = 0.0; // structural resistance factor for flexure (0.75 when input <= 0)
  double PhiShear = 0.0;   // structural resistance factor for shear (0.75 when input <= 0)
  std::array<char, kCombinationNameLength> CombinationName{}; // blank-padded line of the file
};

// The combination name as one 256-character text.
inline std::string_view Combination_Name(const LRFDCombination& combination) {
  return {combination.CombinationName.data(), combination.CombinationName.size()};
}

// One unfactored LRFD load group, applied at the pile head, with an optional distributed
// lateral load.
struct LRFDLoad {
  std::int32_t i_LRFDLoadType = 0; // 1..13 as listed above, stored as read
  double HorizontalForce = 0.0;
  double Moment = 0.0;
  double AxialForce = 0.0;              // vertical force at the pile head
  std::int32_t i_NumDistLoadPoints = 0; // 0, or 2 to 100
  std::array<double, kMaxLRFDDistLoadPoints + 1> depth{};
  std::array<double, kMaxLRFDDistLoadPoints + 1> intensity{}; // force per length
};

// Axial thrusts at which the nonlinear bending stiffness of every section is computed:
// ascending, no two equal; kips in USCS runs, otherwise the force unit of the run.
struct AxialThrustList {
  std::int32_t i_NumAxialThrusts = 0;
  std::array<double, kMaxAxialThrusts + 1> thrust{};
};

struct LoadInput {
  // Pile-head load cases (LOADING), or the thrusts of an EI-only run (AXIAL THRUST LOADS, which
  // fills only AxialThrust). The special analyses rewrite entries while they run.
  std::int32_t i_NumLoads = 0;
  std::array<PileHeadLoad, kMaxLoadCases + 1> load{};
  DistributedLoad distributed;

  std::int32_t i_NumLRFDCombinations = 0;
  std::array<LRFDCombination, kMaxLRFDCombinations + 1> combination{};
  std::int32_t i_NumLRFDLoads = 0;
  std::array<LRFDLoad, kMaxLRFDLoads + 1> lrfd_load{};

  AxialThrustList axial_thrusts;
};

} // namespace kavro
