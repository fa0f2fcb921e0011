// LRFD load combinations: factored pile-head loads, the batter transformation, the thrust list of
// the combinations, the factored distributed loads of the nodes, and their reports.
#include "solver/lrfd_combinations.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "output/report_format.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

// The batter angle is in radians, and an angle whose magnitude is at or below this skips the
// transformation and its report.
constexpr double kBatterNegligible = 1.0E-6; // radians: below this the pile is vertical
// Used both to merge factored axial forces in the sorted list and to find a force's position in
// it.
constexpr double kSameThrust = 1.0E-15;      // two factored axial forces closer count as one
constexpr double kPi = 3.141592653589793;
// Shown in the combination heading in place of a resistance factor that is zero or negative.
constexpr double kDefaultResistanceFactor = 0.75;

// Names of the load types: in the table of groups, in the table of totals, as a term of the
// factored load expression, and in the nodal load report (30 columns).
struct LoadTypeNames {
  std::string_view group;
  std::string_view total;
  std::string_view term;
  std::string_view nodal;
};

// Entry 0 is empty, so the load type codes 1 to kNumLRFDLoadTypes index the table directly.
constexpr std::array<LoadTypeNames, kNumLRFDLoadTypes + 1> kTypeNames = {{
    {"", "", "", ""},
    {"Dead Load   (DL)", "Dead Loads   (DL)", "DL", "Dead Loads"},
    {"Live Load   (LL)", "Live Loads   (LL)", "LL", "Live Loads"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "EQ", "Earthquake Loads"},
    {"Impact Load (IM)", "Impact Load  (IM)", "IM", "Impact Loads"},
    {"Wind Load    (W)", "Wind Loads    (W)", "W ", "Wind Loads"},
    {"Water Load  (HW)", "Water Loads  (HW)", "HW", "Water Loads"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "Ice", "Ice Loads"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "Hs", "Horizontal Soil Pressures"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "Lr", "Live Roof Loads"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "Rn", "Rain Loads"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "Sn", "Snow Loads"},
    {"Temperature (Tm)", "Temperature  (Tm)", "Tm", "Temperature Loads"},
    {"Special     (Sp)", "Special      (Sp)", "Sp", "Special Loads"},
}};

// The input count is clamped to 0..kMaxLRFDLoads, so a negative count runs no loop and a larger
// one stops at the maximum.
int Num_Groups(const LoadInput& loads) {
  return std::clamp(loads.i_NumLRFDLoads, 0, kMaxLRFDLoads);
}

int Num_Combinations(const LoadInput& loads) {
  return std::clamp(loads.i_NumLRFDCombinations, 0, kMaxLRFDCombinations);
}

int Num_Points(const LRFDLoad& group) {
  return std::clamp(group.i_NumDistLoadPoints, 0, kMaxLRFDDistLoadPoints);
}

// Only trailing blanks are removed; an empty or all-blank label gives an empty view, and "kN  "
// gives "kN".
std::string_view Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Used only for display in the combination heading; the factors table prints the raw values.
double Resistance_Factor_Shown(double phi) { return phi <= 0.0 ? kDefaultResistanceFactor : phi; }

// ---- Reports of the factored loads ------------------------------------------------------------

void Write_Group_Points(Channel& r, int g, const LRFDLoad& group, bool uscs) {
  // The heading prints the raw point count, while the rows below stop at the clamped count.
  put(r, R"((//,"Number of Distributed Loading Points Input for Load Group ",I0," = ",I0,/))", g,
      group.i_NumDistLoadPoints);
  put(r, R"(("Point           Depth          Distributed Load"))");
  // The depths are compared with node distances in inches as they stand, so they are inches.
  if (uscs) {
    put(r, R"(("                  in               lb/inch   "))");
  } else {
    put(r, R"(("                  m                kN/m      "))");
  }
  put(r, R"(("-----     ----------------     ----------------"))");
  for (int j = 1; j <= Num_Points(group); ++j) {
    put(r, "(I4,2F21.2)", j, group.depth[j], group.intensity[j]);
  }
}

void Write_Load_Groups(Channel& r, const LoadInput& loads, bool uscs) {
  put(r, R"((///,79("-")))");
  put(r, R"(("                  Unfactored Loading Groups for LRFD Analysis"))");
  put(r, R"((79("-"),/))");
  // The raw group count is printed, while the rows use the clamped count.
  put(r, R"(("Number of Loading Groups = ",I0,/))", loads.i_NumLRFDLoads);
  put(r, R"(("Load          Load           Horiz. Force          Moment           Axial Force )"
         R"(      Number of "))");
  if (uscs) {
    put(r, R"(("Group         Type                lbs             inch-lbs              lbs    )"
           R"(     Distrib. Lds. "))");
  } else {
    put(r, R"(("Group         Type                kN                kN-m                kN     )"
           R"(     Distrib. Lds. "))");
  }
  put(r, R"(("-----   ----------------   ----------------   ----------------   ----------------)"
         R"(   -------------"))");
  for (int g = 1; g <= Num_Groups(loads); ++g) {
    const LRFDLoad& group = loads.lrfd_load[g];
    // The "$" keeps the record open, so the type name and the numbers continue on the same line. A
    // group with an invalid type code gets no name column.
    put(r, "(I4,$)", g);
    if (fn_Is_LRFD_Load_Type(group.i_LRFDLoadType)) {
      put(r, "(4X,A,$)", kTypeNames[group.i_LRFDLoadType].group);
    }
    put(r, "(3F19.2,I11)", group.HorizontalForce, group.Moment, group.AxialForce,
        group.i_NumDistLoadPoints);
  }
  // The point tables follow the whole group table, one for each group that has at least one point.
  for (int g = 1; g <= Num_Groups(loads); ++g) {
    if (loads.lrfd_load[g].i_NumDistLoadPoints > 0) {
      Write_Group_Points(r, g, loads.lrfd_load[g], uscs);
    }
  }
}

void Write_Type_Totals(Channel& r, const LoadTypeTotals& totals, std::int32_t num_groups,
                       bool uscs) {
  put(r, R"((//,"Totals of Unfactored Loads by Load Type for LRFD Analyses:"))");
  put(r, R"((58("-"),/))");
  put(r, R"(("Number of Defined Unfactored Load Cases = ",I0,/))", num_groups);
  put(r, R"(("The following table presents the sum of unfactored pile-head loads for each )"
         R"(load type.",/))");
  put(r, R"(("      Load                Horiz. Force               Moment                )"
         R"(Axial Force           Number of "))");
  if (uscs) {
    put(r, R"(("      Type                     lbs                  inch-lbs                 )"
           R"(  lbs                 Loads   "))");
  } else {
    put(r, R"(("      Type                     Kn                     Kn-M                   )"
           R"(  kN                  Loads   "))");
  }
  put(r, R"(("-----------------      ------------------      ------------------      )"
         R"(------------------      ------------"))");
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    const LoadTypeTotal& total = totals[t];
    // The last type row adds three blank lines to close the table.
    const std::string_view layout = t < kNumLRFDLoadTypes ? "(A,3F24.2,I12)" : "(A,3F24.2,I12,///)";
    put(r, layout, kTypeNames[t].total, total.HorizontalForce, total.Moment, total.VerticalForce,
        total.i_NumGroups);
  }
}

void Write_Factors_Table(Channel& r, const LoadInput& loads) {
  put(r, R"((77("-")))");
  put(r, R"(("     Load and Resistance Factors by Load Combinations for LRFD Analyses      "))");
  put(r, R"((77("-"),/))");
  put(r, R"(("Number of Factored Load Combinations = ",I0,/))", loads.i_NumLRFDCombinations);
  put(r, R"(("Summary of Load and Resistance Factors:"))");
  put(r, R"((39("-"),/))");
  put(r, R"((" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   )"
         R"(Snow   Temp   Spec   M RF   V RF   Name"))");
  put(r, R"(("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   )"
         R"(----   ----   ----   ----   ----   ---------------------"))");
  for (int i = 1; i <= Num_Combinations(loads); ++i) {
    const LRFDCombination& c = loads.combination[i];
    put(r, R"((I3," ",$))", i);
    // Only the factors that add load are shown; the others still count in the sums.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      if (c.LoadFactor[t] > 0.0) {
        put(r, "(F7.2,$)", c.LoadFactor[t]);
      } else {
        put(r, R"(("    -- ",$))");
      }
    }
    // The resistance factors are printed raw here, so a zero factor shows as 0.00 rather than the
    // 0.75 of the heading.
    put(r, "(2F7.2,3X,A)", c.PhiFlexure, c.PhiShear, Combination_Name(c));
  }
}

void Write_Combination_Heading(Channel& r, int i, const LRFDCombination& c) {
  put(r, R"(("Factored Load Combination No. ",I0))", i);
  put(r, R"((33("-"),/))");
  put(r, R"(("Load Combination Name = ",A256,/))", Combination_Name(c));
  put(r, R"(("Structural Resistance Factor for Flexure =",F6.3))",
      Resistance_Factor_Shown(c.PhiFlexure));
  put(r, R"(("Structural Resistance Factor for Shear   =",F6.3,/))",
      Resistance_Factor_Shown(c.PhiShear));
  // Only positive factors appear, and DL is written without a leading plus. Factors of 1.25 on DL
  // and 1.75 on LL give " 1.25*DL + 1.75*LL"; a zero DL factor makes the first term start with "
  // +".
  put(r, R"(("Factored Load = ",$))");
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    if (!(c.LoadFactor[t] > 0.0)) continue;
    if (t == 1) {
      put(r, R"((F5.2,"*DL",$))", c.LoadFactor[t]);
    } else {
      put(r, R"((" +",F5.2,"*",A,$))", c.LoadFactor[t], kTypeNames[t].term);
    }
  }
  put(r, R"((" ",/))");
}

// The values are printed as computed; only the unit labels depend on the unit system.
void Write_Combination_Loads(Channel& r, const FactoredLoad& f, bool uscs) {
  if (uscs) {
    put(r, R"(("Factored Horizontal Force = ",F24.2," lbs"))", f.FactoredShear);
    put(r, R"(("Factored Vertical Force   = ",F24.2," lbs"))", f.FactoredAxial);
    put(r, R"(("Factored Moment           = ",F24.2," in-lbs",/))", f.FactoredMoment);
  } else {
    put(r, R"(("Factored Horizontal Force = ",F24.2," kN"))", f.FactoredShear);
    put(r, R"(("Factored Vertical Force   = ",F24.2," kN"))", f.FactoredAxial);
    put(r, R"(("Factored Moment           = ",F24.2," kN-m",/))", f.FactoredMoment);
  }
}

void Write_Combination_Rule(Channel& r) { put(r, R"((4(16("-"),3X),62("-")))"); }

void Write_Factored_Totals(Channel& r, const LoadInput& loads, const FactoredLoadTable& f,
                           std::int32_t units) {
  put(r, R"((/,"Totals of Factored Loads by Load Combination:"))");
  put(r, R"((45("-"),//))");
  put(r, R"(("      Load             Factored           Factored           Factored      "))");
  put(r, R"(("   Combination       Horiz. Force          Moment           Vert. Force     Load )"
         R"(Combination Name  "))");
  // Only the USCS and SI codes get a unit row, so any other code leaves it out.
  if (units == kUnitsUSCS) {
    put(r, R"(("     Number               lbs              in-lbs               lbs        "))");
  } else if (units == kUnitsSI) {
    put(r, R"(("     Number               kN                kN-m                kN         "))");
  }
  Write_Combination_Rule(r);
  for (int i = 1; i <= Num_Combinations(loads); ++i) {
    put(r, "(I9,7X,3F19.2,3X,A256)", i, f[i].FactoredShear, f[i].FactoredMoment, f[i].FactoredAxial,
        Combination_Name(loads.combination[i]));
  }
}

// Called after the transformation, so the rows show the shear and axial forces already rotated.
// The angle is given in radians and printed in degrees, so 0.1 rad shows as 5.730.
void Write_Batter_Transformation(Channel& r, const LoadInput& loads, const FactoredLoadTable& f,
                                 double batter) {
  const double c1 = std::cos(batter);
  const double s1 = std::sin(batter);
  put(r, R"((//,"Factored Loads Transformed for Pile Batter by Load Combination:"))");
  put(r, R"((63("-"),/))");
  put(r, R"(("Horizontal and vertical loads are transformed into transverse shear and axial )"
         R"(loads"))");
  put(r, R"(("using the following:",/))");
  put(r, R"(("Pile PileBatter = ",F7.3," degrees",/,/,"Transformation Matrix and Equations:",/))",
      batter * 180.0 / kPi);
  put(r, R"(("   T(1,1) =  Cos(PileBatter) = ",F8.4,"   T(1,2) = Sin(PileBatter) = ",F8.4,/))", c1,
      s1);
  put(r, R"(("   T(2,1) = -Sin(PileBatter) = ",F8.4,"   T(2,2) = Cos(PileBatter) = ",F8.4,//))",
      -s1, c1);
  put(r, R"(("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force"))");
  put(r, R"(("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",//))");
  put(r, R"(("      Load             Factored           Factored          Factored"))");
  put(r, R"(("  Combination         Shear Force          Moment          Axial Force      Load )"
         R"(Combination Name  "))");
  Write_Combination_Rule(r);
  for (int i = 1; i <= Num_Combinations(loads); ++i) {
    put(r, "(I9,7X,3F19.2,A256)", i, f[i].FactoredShear, f[i].FactoredMoment, f[i].FactoredAxial,
        Combination_Name(loads.combination[i]));
  }
}

// Called before the USCS values are divided by 1000, so the report shows the forces as factored.
void Write_Thrust_List(Channel& r, const ThrustWorkList& list) {
  put(r,
      R"((//,"Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",/,66("-"),//,)"
      R"("Number of Unique Axial Thrust Values = ",I0,/))",
      list.count);
  put(r, R"(("Number   Factored Axial Thrust"))");
  put(r, R"(("------   ---------------------"))");
  for (int a = 1; a <= list.count; ++a) put(r, "(I4,F16.3)", a, list.value[a]);
}

// ---- Steps of the factored loads ---------------------------------------------------------------

// Factored loads of every combination, with the report of each one.
FactoredLoadTable Factor_All_Combinations(Channel& r, const LoadInput& loads,
                                          const LoadTypeTotals& totals, bool uscs) {
  // The table is value-initialized, so entries beyond the combination count stay zero.
  FactoredLoadTable factored{};
  put(r, R"((///,78("-")))");
  put(r, R"((18X,"Computed Factored Loads for LRFD Analyses"))");
  put(r, R"((78("-"),/))");
  for (int i = 1; i <= Num_Combinations(loads); ++i) {
    Write_Combination_Heading(r, i, loads.combination[i]);
    factored[i] = Factor_Loads(loads.combination[i], totals);
    Write_Combination_Loads(r, factored[i], uscs);
  }
  return factored;
}

// The combinations become the load cases of the run, solved with shear and moment at the head.
void Store_As_Load_Cases(LoadInput& loads, const FactoredLoadTable& factored) {
  for (int i = 1; i <= Num_Combinations(loads); ++i) {
    PileHeadLoad& load = loads.load[i];
    load.i_LoadingType = kShearAndMoment;
    load.Condition1 = factored[i].FactoredShear;
    load.Condition2 = factored[i].FactoredMoment;
    load.AxialThrust = factored[i].FactoredAxial;
    load.b_ComputeYtopVsLength = false;
  }
}

// The distinct factored axial forces become the thrusts of the moment-curvature computation.
void Replace_Thrust_List(Run& run, const FactoredLoadTable& factored) {
  LoadInput& loads = run.data.loads;
  const int n = Num_Combinations(loads);
  std::array<double, kMaxLRFDCombinations + 1> axial{};
  for (int i = 1; i <= n; ++i) axial[i] = factored[i].FactoredAxial;
  ThrustWorkList list = Sort_Distinct_Thrusts(axial, n);
  Write_Thrust_List(run.rc.report, list);
  // For USCS the stored list holds a thousandth of each force; 250000 becomes 250.
  if (run.data.options.IUNITS == kUnitsUSCS) {
    for (int a = 1; a <= list.count; ++a) list.value[a] = list.value[a] / 1000.0;
  }
  AxialThrustList& thrusts = loads.axial_thrusts;
  // The old thrusts are cleared first, so no input thrust survives past the new count.
  thrusts.thrust.fill(0.0);
  static_assert(kMaxLRFDCombinations <= kMaxAxialThrusts);
  for (int a = 1; a <= kMaxLRFDCombinations; ++a) thrusts.thrust[a] = list.value[a];
  thrusts.i_NumAxialThrusts = list.count;
}

// ---- Distributed loads of the nodes ------------------------------------------------------------

void Write_Type_Nodal_Loads(Run& run, int t, const NodeValues<double>& q) {
  Channel& r = run.rc.report;
  const UnitLabels& u = run.units;
  put(r, R"((//,"Distributed Lateral Loads for LRFD:",/,35("-"),/))");
  put(r, R"((/,"Sums of Distributed Lateral Load Per Unit Length due to ",A30,/))",
      kTypeNames[t].nodal);
  put(r, R"(("   Depth     Distributed Load",/,T5,A,T19,3A,/,"----------   ----------------"))",
      u.length, Trimmed(u.force), "/", Trimmed(u.length));
  // Only nodes with a nonzero load are listed, at their depth s[k].
  for (int k = 1; k <= run.nodes.n; ++k) {
    if (q[k] != 0.0) put(r, "(F10.2,3X,F10.2)", run.nodes.s[k], q[k]);
  }
  put(r, "(/)");
}

} // namespace

// Type codes outside 1..kNumLRFDLoadTypes are rejected; the group table and the totals skip such
// groups.
bool fn_Is_LRFD_Load_Type(std::int32_t type) { return type >= 1 && type <= kNumLRFDLoadTypes; }

// The groups are added up per load type, and each type counts its groups; a group with an invalid
// type is left out of every total.
LoadTypeTotals Sum_Load_Types(const LoadInput& loads) {
  LoadTypeTotals totals{};
  for (int g = 1; g <= Num_Groups(loads); ++g) {
    const LRFDLoad& group = loads.lrfd_load[g];
    if (!fn_Is_LRFD_Load_Type(group.i_LRFDLoadType)) continue;
    LoadTypeTotal& total = totals[group.i_LRFDLoadType];
    ++total.i_NumGroups;
    total.HorizontalForce += group.HorizontalForce;
    total.Moment += group.Moment;
    total.VerticalForce += group.AxialForce;
  }
  return totals;
}

// Each component is the sum over the types of factor times total. With totals H = 100 (DL) and H =
// 40 (LL) and factors 1.25 and 1.75, the shear is 125 + 70 = 195.
FactoredLoad Factor_Loads(const LRFDCombination& combination, const LoadTypeTotals& totals) {
  FactoredLoad f;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    f.FactoredShear += combination.LoadFactor[t] * totals[t].HorizontalForce;
    f.FactoredMoment += combination.LoadFactor[t] * totals[t].Moment;
    f.FactoredAxial += combination.LoadFactor[t] * totals[t].VerticalForce;
  }
  return f;
}

// The pair (H, V) is rotated by the batter, and the moment is kept. For H = 100, V = 0 and a
// batter of 30 degrees (0.5236 rad), the shear is 86.6 and the axial force -50.
FactoredLoad Transform_For_Batter(const FactoredLoad& load, double batter) {
  const double c1 = std::cos(batter);
  const double s1 = std::sin(batter);
  const double H = load.FactoredShear;
  const double V = load.FactoredAxial;
  return {c1 * H + s1 * V, load.FactoredMoment, -s1 * H + c1 * V};
}

ThrustWorkList Sort_Distinct_Thrusts(const std::array<double, kMaxLRFDCombinations + 1>& axial,
                                     int n) {
  ThrustWorkList list;
  list.count = std::clamp(n, 0, kMaxLRFDCombinations);
  std::array<double, kMaxLRFDCombinations + 1>& v = list.value;
  // The values are sorted ascending by pairwise exchange, and only the first n entries take part.
  for (int a = 1; a <= list.count; ++a) v[a] = axial[a];
  for (int a = 1; a <= list.count - 1; ++a) {
    for (int b = a + 1; b <= list.count; ++b) {
      if (v[a] > v[b]) std::swap(v[a], v[b]);
    }
  }
  // Every value that follows within the tolerance of a kept one is dropped, the gap closed.
  for (int a = 1; a <= list.count; ++a) {
    int b = a + 1;
    while (b <= list.count) {
      // A later value within the tolerance of the kept one is removed by shifting the rest down
      // and zeroing the vacated last slot. For example, 3, 1, 3 sorts to 1, 3, 3 and leaves 1, 3
      // with a count of 2.
      if (std::fabs(v[b] - v[a]) < kSameThrust) {
        for (int c = b; c < list.count; ++c) v[c] = v[c + 1];
        v[list.count] = 0.0;
        --list.count;
      } else {
        ++b;
      }
    }
  }
  return list;
}

// Returns the 1-based position of the first value within the tolerance, or 0 when none is.
int fn_Thrust_Position(const ThrustWorkList& list, double axial) {
  // The kept values lie at least the tolerance apart, so the first one within it is the value
  // itself whenever the list holds it exactly.
  for (int a = 1; a <= list.count; ++a) {
    if (std::fabs(list.value[a] - axial) < kSameThrust) return a;
  }
  return 0;
}

// Reports come first, then the totals and the factored loads. The batter rotation must precede
// both the thrust list and the stored load cases, so that both use the rotated axial forces.
void Compute_LRFD_Loads(Run& run) {
  Channel& r = run.rc.report;
  LoadInput& loads = run.data.loads;
  const bool uscs = run.data.options.IUNITS == kUnitsUSCS;

  Write_Load_Groups(r, loads, uscs);
  const LoadTypeTotals totals = Sum_Load_Types(loads);
  Write_Type_Totals(r, totals, loads.i_NumLRFDLoads, uscs);
  Write_Factors_Table(r, loads);
  FactoredLoadTable factored = Factor_All_Combinations(r, loads, totals, uscs);
  Write_Factored_Totals(r, loads, factored, run.data.options.IUNITS);

  const double batter = run.data.interaction.PileBatterAngle;
  if (std::fabs(batter) > kBatterNegligible) {
    for (int i = 1; i <= Num_Combinations(loads); ++i) {
      factored[i] = Transform_For_Batter(factored[i], batter);
    }
    Write_Batter_Transformation(r, loads, factored, batter);
  }
  // Built from the same factored table that becomes the load cases, so every case's thrust appears
  // in the list before any USCS scaling.
  Replace_Thrust_List(run, factored);
  Store_As_Load_Cases(loads, factored);
}

// Each group of type t adds its load over the node's tributary length, and the sum divided by the
// increment gives a load per unit length. With h = 12 and a sum of 120, an interior node gets 10
// and the head or tip gets 20.
double fn_LRFD_Type_Load_At_Node(const Run& run, int t, int k) {
  const LoadInput& loads = run.data.loads;
  const NodeArrays& nodes = run.nodes;
  double sum = 0.0;
  for (int g = 1; g <= Num_Groups(loads); ++g) {
    const LRFDLoad& group = loads.lrfd_load[g];
    if (group.i_LRFDLoadType != t || Num_Points(group) == 0) continue;
    sum += fn_Load_Over_Tributary_Length(group.depth, group.intensity, Num_Points(group),
                                         nodes.s[k], nodes.h, nodes.L);
  }
  // The head and the tip carry half an increment each.
  return (k == 1 || k == nodes.n) ? sum / (nodes.h / 2.0) : sum / nodes.h;
}

// Every node's intensity is computed for each type, and a type is reported only when at least one
// node carries load.
void Distribute_LRFD_Loads(Run& run) {
  NodeValues<double> q;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    bool any = false;
    for (int k = 1; k <= run.nodes.n; ++k) {
      q[k] = fn_LRFD_Type_Load_At_Node(run, t, k);
      any = any || q[k] != 0.0;
    }
    if (any) Write_Type_Nodal_Loads(run, t, q);
  }
}

// The combination index is clamped to 0..kMaxLRFDCombinations. The result is the factor-weighted
// sum of the per-type intensities at node k.
double fn_LRFD_Distributed_Load(const Run& run, int k, int i) {
  const LRFDCombination& c = run.data.loads.combination[std::clamp(i, 0, kMaxLRFDCombinations)];
  double q = 0.0;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
    q += c.LoadFactor[t] * fn_LRFD_Type_Load_At_Node(run, t, k);
  return q;
}

void Set_LRFD_Nodal_Loads(Run& run, int i) {
  NodeArrays& nodes = run.nodes;
  // All slots up to kLast are cleared, so nodes past n hold zero before nodes 1 to n are filled.
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) nodes.Qs[k] = 0.0;
  for (int k = 1; k <= nodes.n; ++k) nodes.Qs[k] = fn_LRFD_Distributed_Load(run, k, i);
}

// The sorted distinct list is rebuilt from the axial thrusts of the stored load cases, with the
// same sort and tolerance, and compared in unscaled values. For cases stored by
// Compute_LRFD_Loads, the result is the case's position in the thrust list built there, or 0 when
// the thrust is not found.
int fn_LRFD_Thrust_Index(const Run& run, int i) {
  const LoadInput& loads = run.data.loads;
  const int n = Num_Combinations(loads);
  std::array<double, kMaxLRFDCombinations + 1> axial{};
  for (int c = 1; c <= n; ++c) axial[c] = loads.load[c].AxialThrust;
  const ThrustWorkList list = Sort_Distinct_Thrusts(axial, n);
  return fn_Thrust_Position(list, loads.load[std::clamp(i, 0, kMaxLoadCases)].AxialThrust);
}

} // namespace kavro
