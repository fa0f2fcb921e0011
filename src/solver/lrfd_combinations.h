// LRFD load combinations: the factored pile-head loads of every combination, built from the
// unfactored load groups and the load factors of their load types, and the factored distributed
// lateral load of every node.
//
// The factored loads are formed once, while the input is echoed: combination i becomes pile-head
// load case i, always with shear and moment at the head (loading type 1), and the distinct
// factored axial forces replace the run's list of axial thrusts, so that the section stage
// computes its moment-curvature curves at exactly the thrusts the combinations carry. The
// distributed loads follow the node spacing, so they are averaged over the tributary length of
// every node whenever the pile model is built.
//
// Load types keep their numbering 1..13 (dead, live, earthquake, impact, wind, water, ice,
// horizontal soil, live roof, rain, snow, temperature, special); index 0 is unused.
#pragma once

#include <array>
#include <cstdint>

#include "engine/run.h"

namespace kavro {

// Factored pile-head loads of one combination, in the force units of the input file. For a
// battered pile the shear and the axial force are those across and along the pile axis.
struct FactoredLoad {
  double FactoredShear = 0.0;
  double FactoredMoment = 0.0;
  double FactoredAxial = 0.0;
};

// Unfactored pile-head loads of one load type, summed over its groups.
struct LoadTypeTotal {
  double HorizontalForce = 0.0;
  double Moment = 0.0;
  double VerticalForce = 0.0;
  std::int32_t i_NumGroups = 0;
};

using LoadTypeTotals = std::array<LoadTypeTotal, kNumLRFDLoadTypes + 1>;
using FactoredLoadTable = std::array<FactoredLoad, kMaxLRFDCombinations + 1>;

// Distinct factored axial forces, ascending (entries 1..count).
struct ThrustWorkList {
  std::int32_t count = 0;
  std::array<double, kMaxLRFDCombinations + 1> value{};
};

// True for a load type that has a load factor (1..13); groups of any other type carry no load.
bool fn_Is_LRFD_Load_Type(std::int32_t type);

// Sums of the unfactored loads and the number of groups of every load type.
LoadTypeTotals Sum_Load_Types(const LoadInput& loads);

// Factored loads of one combination: every factor counts, whatever its sign.
FactoredLoad Factor_Loads(const LRFDCombination& combination, const LoadTypeTotals& totals);

// Turns a horizontal force and a vertical force into the shear across and the axial force along
// a pile battered by `batter` radians; the moment is unchanged.
FactoredLoad Transform_For_Batter(const FactoredLoad& load, double batter);

// Ascending list of the distinct values among axial[1..n] (values closer than 1.0E-15 count as
// one).
ThrustWorkList Sort_Distinct_Thrusts(const std::array<double, kMaxLRFDCombinations + 1>& axial,
                                     int n);

// Position of `axial` in the list (the one value within 1.0E-15 of it); 0 when there is none.
int fn_Thrust_Position(const ThrustWorkList& list, double axial);

// Forms and reports the factored loads of every combination (in place of the pile-head loading
// block of the input echo): load cases 1..N become the combinations with loading type 1, and the
// axial thrust list becomes their distinct factored axial forces (kips in USCS runs).
void Compute_LRFD_Loads(Run& run);

// Reports the distributed lateral loads of every load type averaged over the nodes of the
// current pile model (called whenever the pile model of an LRFD run is built).
void Distribute_LRFD_Loads(Run& run);

// Distributed lateral load of load type t averaged over the tributary length of node k.
double fn_LRFD_Type_Load_At_Node(const Run& run, int t, int k);

// Factored distributed lateral load of node k under combination i.
double fn_LRFD_Distributed_Load(const Run& run, int k, int i);

// Lateral loads of the nodes for combination i: zero everywhere, then the factored distributed
// load at the real nodes.
void Set_LRFD_Nodal_Loads(Run& run, int i);

// Position of the factored axial force of combination i among the distinct factored axial
// forces (the thrust whose moment capacities apply to the combination), found from load cases
// 1..N, which hold the factored loads once they are formed.
int fn_LRFD_Thrust_Index(const Run& run, int i);

} // namespace kavro
