// Echo of the loading: the distributed lateral load and the pile-head load cases with their
// boundary conditions. LRFD runs show their load combinations here instead.
#include <algorithm>
#include <cstdint>

#include "solver/lrfd_combinations.h"
#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// The start of a load row: case number, loading type and the first condition's symbol.
bool Echo_Row_Start(Channel& report, std::int32_t type, std::int32_t L) {
  // Maps each loading-type constant to the type number 1 to 5 shown in the report and to its first
  // symbol, V for the shear types and y for the deflection types; the $ leaves the line open for
  // the values.
  switch (type) {
  case kShearAndMoment:
    put(report, R"((I4,"     1     V = ",$))", L);
    return true;
  case kShearAndSlope:
    put(report, R"((I4,"     2     V = ",$))", L);
    return true;
  case kShearAndRotStiffness:
    put(report, R"((I4,"     3     V = ",$))", L);
    return true;
  case kDeflectionAndMoment:
    put(report, R"((I4,"     4     y = ",$))", L);
    return true;
  case kDeflectionAndSlope:
    put(report, R"((I4,"     5     y = ",$))", L);
    return true;
  default:
    // An unknown type writes nothing and returns false, and the caller then skips the whole row,
    // so such a case leaves no line at all.
    return false;
  }
}

void Echo_Load_Row(Channel& report, const PileHeadLoad& load, std::int32_t L, const EchoUnits& u) {
  const std::int32_t type = load.i_LoadingType;
  if (!Echo_Row_Start(report, type, L)) return;
  // Relies on the order of the constants: the three shear types must compare at or below
  // kShearAndRotStiffness and the two deflection types above it.
  const bool shear_first = type <= kShearAndRotStiffness;
  const bool slope_second = type == kShearAndSlope || type == kDeflectionAndSlope;
  // The first condition is a force for the shear types and a length for the deflection types.
  const std::string_view first_unit = shear_first ? u.force : u.section_length;
  Write_Real(report, load.Condition1, 12);
  // The second symbol is R for rotational stiffness, S for the two slope types, and M for the
  // remaining moment types.
  if (type == kShearAndRotStiffness) {
    put(report, R"((1X,A,T8,"R = ",$))", first_unit);
  } else if (slope_second) {
    put(report, R"((1X,A,T8,"S = ",$))", first_unit);
  } else {
    put(report, R"((1X,A,T8,"M = ",$))", first_unit);
  }
  Write_Real(report, load.Condition2, 12);
  // A moment (or moment per radian) reads length-force; a slope length per length. The unit
  // takes ten columns whatever its length.
  if (slope_second) {
    put(report, R"((1X,3A,T10,A,$))", u.section_length, "/", u.section_length, " ");
  } else {
    put(report, R"((1X,3A,T10,A,$))", u.section_length, "-", u.force, " ");
  }
  Write_Real(report, load.AxialThrust, 15);
  Write_Blanks(report, 12);
  // The Yes/No field is written without $, so it closes the row that Echo_Row_Start opened.
  if (load.b_ComputeYtopVsLength) {
    put(report, R"((" Yes "))");
  } else {
    put(report, R"((" No  "))");
  }
}

} // namespace

void Echo_Distributed_Load(Run& run) {
  const DistributedLoad& dist = run.data.loads.distributed;
  // With no points there is no distributed load, and the section is left out of the report.
  if (dist.i_NumDistLoadPoints <= 0) return;
  Channel& report = run.rc.report;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((/,/,/,80("-"),/,27X,"Distributed Lateral Loading",/,80("-"),/))");
  put(report, R"(("Distributed lateral load intensity defined using ",I0," points",/))",
      dist.i_NumDistLoadPoints);
  put(report, R"(("Point           Depth X            Dist. Load"))");
  // The intensity is a force per length, written as force unit, a slash and the section length
  // unit.
  put(report, R"((" No.",T20,A,T38,3A))", u.section_length, u.force, "/", u.section_length);
  put(report, R"(("-----          ----------          ----------"))");
  // Rows stop at kMaxDistLoadPoints even if the count is larger; the depth and intensity arrays
  // share the index i, starting from 1.
  const std::int32_t n = std::min(dist.i_NumDistLoadPoints, kMaxDistLoadPoints);
  for (std::int32_t i = 1; i <= n; ++i) {
    put(report, "(I3,F20.3,F20.3)", i, dist.depth[i], dist.intensity[i]);
  }
}

void Echo_Pile_Head_Loads(Run& run) {
  // An LRFD run writes neither the table nor the symbol legend from this routine.
  if (run.data.options.b_UseLRFD) {
    // The load groups, the combinations and their factored loads take the place of the table.
    Compute_LRFD_Loads(run);
    return;
  }
  Channel& report = run.rc.report;
  const LoadInput& loads = run.data.loads;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((/,/,/,80("-"),/,15X,"Pile-head Loading and Pile-head Fixity Conditions",/,)"
              R"(80("-"),/))");
  put(report, R"(("Number of loads specified = ",I0,/))", loads.i_NumLoads);
  put(report, R"(("Load    Load         Condition               Condition            Axial )"
              R"(Thrust            Compute"))");
  put(report,
      R"((" No.    Type             1                       2                 Force, )"
      R"(",A,T84,"Top y vs. Pile Length"))",
      u.force);
  put(report, R"(("-----   ----   --------------------   -----------------------   )"
              R"(----------------   ---------------------"))");
  // The count is clamped to kMaxLoadCases, and Echo_Load_Row drops rows of unknown type, so fewer
  // rows can appear than the number shown above the table.
  const std::int32_t n = std::min(loads.i_NumLoads, kMaxLoadCases);
  for (std::int32_t L = 1; L <= n; ++L) Echo_Load_Row(report, loads.load[L], L, u);
  // The legend explains the symbols that Echo_Load_Row writes in front of each condition.
  put(report, R"((/,"V = perpendicular shear force applied to pile head",/,)"
              R"("M = bending moment applied to pile head",/,)"
              R"("y = lateral deflection relative to pile axis",/,)"
              R"("S = pile slope relative to original pile batter angle",/,)"
              R"("R = rotational stiffness applie to pile head",/,)"
              R"("Axial thrust is assumed to be acting axially for all pile batter angles."))");
}

} // namespace kavro
