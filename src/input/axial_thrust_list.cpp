// AXIAL THRUST LOADS block, and the list of axial thrusts built when the input ends: the thrusts
// at which the moment-curvature relation and nonlinear EI of every section are computed.
#include "input/load_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kavro {

namespace {

// Ascending exchange sort of values 1..n reached through `at`. Exact comparisons, and no
// ordering requirement on the values, so any input sorts without fault.
template <class At> void Exchange_Sort(At at, int n) {
  for (int a = 1; a <= n - 1; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      if (at(a) > at(b)) std::swap(at(a), at(b));
    }
  }
}

// True when one of values 1..count equals x exactly.
bool Holds_Value(const std::array<double, kMaxLoadCases + 1>& values, int count, double x) {
  for (int k = 1; k <= count; ++k) {
    if (values[k] == x) return true;
  }
  return false;
}

} // namespace

void Read_Axial_Thrust_Loads(InputReader& in, ProblemData& pd, RunControl& rc) {
  LoadInput& loads = pd.loads;
  loads.axial_thrusts.thrust.fill(0.0);

  FreeFormatRecord count_rec = Begin_Record(in, "axial thrust count record");
  std::int32_t count = 0;
  if (!Read_Int(count_rec, rc, count)) return;
  if (count < 1) {
    // A single thrust: the one load case 1 already holds (0 unless set earlier in the run).
    loads.i_NumLoads = 1;
    return;
  }
  put(rc.messages, R"(("Reading axial thrust force data for EI-only computations"))");
  if (!Check_Table_Room(rc, "axial thrust loads", count, kMaxLoadCases, 1)) return;
  loads.i_NumLoads = count;

  for (int i = 1; i <= count; ++i) {
    FreeFormatRecord rec = Begin_Record(in, "axial thrust record");
    std::int32_t number = 0;
    if (!Read_Int(rec, rc, number) || !Read_Real(rec, rc, loads.load[i].AxialThrust)) return;
  }
  Exchange_Sort([&](int i) -> double& { return loads.load[i].AxialThrust; }, count);
}

void Build_Axial_Thrust_List(ProblemData& pd, RunControl& rc) {
  // With interaction diagrams the sections take their thrusts from their own input.
  if (pd.options.b_ComputeInteraction || pd.sections.i_NumSections < 1) return;
  const LoadInput& loads = pd.loads;

  // Work table large enough for every load case: duplicates are removed only after sorting.
  // The readers bound both counts; the clamp keeps the copy inside the table whatever filled them.
  std::array<double, kMaxLoadCases + 1> work{};
  int n = 0;
  if (pd.options.b_UseLRFD) {
    n = std::clamp<int>(loads.i_NumLRFDLoads, 0, kMaxLRFDLoads);
    for (int g = 1; g <= n; ++g) work[g] = loads.lrfd_load[g].AxialForce;
  } else {
    n = std::clamp<int>(loads.i_NumLoads, 0, kMaxLoadCases);
    for (int i = 1; i <= n; ++i) work[i] = loads.load[i].AxialThrust;
  }
  // Section computations in USCS work in kips.
  if (pd.options.IUNITS == kUnitsUSCS) {
    for (int k = 1; k <= n; ++k) work[k] /= 1000.0;
  }
  Exchange_Sort([&](int k) -> double& { return work[k]; }, n);

  // Keep the first of equal values; the list being rebuilt never overtakes the value read.
  int kept = 0;
  for (int k = 1; k <= n; ++k) {
    if (!Holds_Value(work, kept, work[k])) work[++kept] = work[k];
  }
  if (!Check_Table_Room(rc, "distinct axial thrusts", kept, kMaxAxialThrusts)) return;

  AxialThrustList& list = pd.loads.axial_thrusts;
  list.thrust.fill(0.0);
  for (int k = 1; k <= kept; ++k) list.thrust[k] = work[k];
  list.i_NumAxialThrusts = kept;
}

} // namespace kavro
