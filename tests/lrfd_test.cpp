// LRFD load combinations: factored pile-head loads worked out by hand (with a battered pile and a
// negative factor), the thrust list of the combinations, the factored distributed loads of the
// nodes, the report blocks against texts written from their layouts, the performance table with
// its verdicts and warning 400, and whole runs in which a combination behaves exactly like the
// equivalent unfactored load case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "solver/lrfd_combinations.h"
#include "output/summary_tables.h"
#include "run_folder.h"

namespace kavro {
namespace {

// Batter angles are given in radians, so a case states its angle in degrees times this factor.
constexpr double kDegree = 3.141592653589793 / 180.0;

std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

std::string Repeat(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}

// A combination name as stored and printed: 256 columns, blank-padded.
std::string Name256(const std::string& name) { return name + std::string(256 - name.size(), ' '); }

// A distributed-load point of a group: depth and load per unit length.
struct Point {
  double depth, intensity;
};

struct Group {
  std::int32_t type;
  double H, M, V;
  std::vector<Point> points;
};

using Factors = std::vector<std::pair<int, double>>; // (load type, factor)

// Builds an LRFD run with the groups numbered from 1 in the order given. Each combination gets
// only the listed (type, factor) pairs, resistance factors of 0.9 and a blank name. batter is in
// radians.
std::unique_ptr<Run> Lrfd_Run(std::int32_t units, const std::vector<Group>& groups,
                              const std::vector<Factors>& combinations, double batter = 0.0) {
  auto run = std::make_unique<kavro::Run>();
  run->data.options.IUNITS = units;
  run->data.options.b_UseLRFD = true;
  run->data.interaction.PileBatterAngle = batter;
  Set_Unit_Labels(run->units, units);
  LoadInput& loads = run->data.loads;
  loads.i_NumLRFDLoads = static_cast<std::int32_t>(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    LRFDLoad& load = loads.lrfd_load[g + 1];
    // The aggregate also sets the point count to 0 and empties both point arrays, so the points
    // below are appended from index 1.
    load = {groups[g].type, groups[g].H, groups[g].M, groups[g].V, 0, {}, {}};
    for (const Point& p : groups[g].points) {
      ++load.i_NumDistLoadPoints;
      load.depth[load.i_NumDistLoadPoints] = p.depth;
      load.intensity[load.i_NumDistLoadPoints] = p.intensity;
    }
  }
  loads.i_NumLRFDCombinations = static_cast<std::int32_t>(combinations.size());
  for (std::size_t i = 0; i < combinations.size(); ++i) {
    LRFDCombination& c = loads.combination[i + 1];
    for (const auto& [t, f] : combinations[i]) c.LoadFactor[t] = f;
    c.PhiFlexure = 0.9;
    c.PhiShear = 0.9;
    c.CombinationName.fill(' ');
  }
  return run;
}

// Writes the name over the leading columns of the blank-filled field and leaves the rest blank,
// which gives the same text as Name256.
void Name_Combination(Run& run, int i, const std::string& name) {
  std::copy(name.begin(), name.end(), run.data.loads.combination[i].CombinationName.begin());
}

// ---- Factored pile-head loads ------------------------------------------------------------------

struct FactoredCase {
  // Expected values: shear and moment are load case 1's two conditions, and axial is its thrust.
  // Hand values: 1.25 x (1000 + 500) + 1.75 x 200 = 2225; 1000 - 0.5 x 200 = 900 (and likewise
  // 1800 and 2700 for moment and axial); groups of type 14 and 0 add nothing; a batter of 1.0E-6
  // leaves the loads exactly as given.
  const char* name;
  std::vector<Group> groups;
  Factors factors;
  double batter;
  double shear, moment, axial; // worked out by hand
};

// 10 degrees: cos = 0.98480775301, sin = 0.17364817767;
// shear = 984.80775301 + 868.24088835, axial = -173.64817767 + 4924.03876505.
const FactoredCase kFactoredCases[] = {
    {"DeadAndLiveGroups",
     {{1, 1000, 0, 0, {}}, {1, 500, 0, 0, {}}, {2, 200, 0, 0, {}}},
     {{1, 1.25}, {2, 1.75}},
     0.0,
     2225.0,
     0.0,
     0.0},
    {"NegativeFactorStillCounts",
     {{1, 1000, 2000, 3000, {}}, {2, 200, 400, 600, {}}},
     {{1, 1.0}, {2, -0.5}},
     0.0,
     900.0,
     1800.0,
     2700.0},
    {"BatteredTenDegrees",
     {{1, 1000, 0, 5000, {}}},
     {{1, 1.0}},
     10 * kDegree,
     1853.04864136,
     0.0,
     4750.39058738},
    {"BatterOfOneMicroradianIsVertical",
     {{1, 1000, 7, 5000, {}}},
     {{1, 1.0}},
     1.0E-6,
     1000.0,
     7.0,
     5000.0},
    {"GroupOfUnknownTypeCarriesNothing",
     {{1, 100, 0, 0, {}}, {14, 1000, 1000, 1000, {}}, {0, 1000, 1000, 1000, {}}},
     {{1, 1.0}},
     0.0,
     100.0,
     0.0,
     0.0},
};

class FactoredLoads : public ::testing::TestWithParam<FactoredCase> {};

// Only the single combination is tested, so each case checks load case 1: shear-and-moment type,
// no length study and status 0, to within 1.0E-7 for the hand values.
TEST_P(FactoredLoads, BecomeLoadCaseOneWithShearAndMomentAtTheHead) {
  const FactoredCase& c = GetParam();
  auto run = Lrfd_Run(kUnitsSI, c.groups, {c.factors}, c.batter);
  Compute_LRFD_Loads(*run);
  const PileHeadLoad& load = run->data.loads.load[1];
  EXPECT_EQ(load.i_LoadingType, kShearAndMoment);
  EXPECT_NEAR(load.Condition1, c.shear, 1.0E-7);
  EXPECT_NEAR(load.Condition2, c.moment, 1.0E-7);
  EXPECT_NEAR(load.AxialThrust, c.axial, 1.0E-7);
  EXPECT_FALSE(load.b_ComputeYtopVsLength);
  EXPECT_EQ(run->rc.status, 0);
}

// Each instantiated test takes its case name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Combinations, FactoredLoads, ::testing::ValuesIn(kFactoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Thrust list of the combinations -----------------------------------------------------------

TEST(LrfdThrusts, DistinctFactoredAxialForcesInKipsWithTheIndexOfEveryCombination) {
  // One dead-load group of 100 lbs, factored 3, 1, 3 and 2 times: 300, 100, 300, 200 lbs.
  auto run =
      Lrfd_Run(kUnitsUSCS, {{1, 0, 0, 100, {}}}, {{{1, 3.0}}, {{1, 1.0}}, {{1, 3.0}}, {{1, 2.0}}});
  Compute_LRFD_Loads(*run);
  const AxialThrustList& list = run->data.loads.axial_thrusts;
  ASSERT_EQ(list.i_NumAxialThrusts, 3);
  // The USCS thrusts are stored in kips: 100 lbs becomes 0.1. Entry 4 must be zero because only
  // three values are distinct.
  EXPECT_EQ(list.thrust[1], 0.1);
  EXPECT_EQ(list.thrust[2], 0.2);
  EXPECT_EQ(list.thrust[3], 0.3);
  EXPECT_EQ(list.thrust[4], 0.0);
  // Index 0 is unused. Combinations 1 and 3 (300 lbs) map to thrust 3, combination 2 (100 lbs) to
  // thrust 1, and combination 4 (200 lbs) to thrust 2.
  const int expected_index[] = {0, 3, 1, 3, 2};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(fn_LRFD_Thrust_Index(*run, i), expected_index[i]) << i;
  // The report shows the forces in pounds.
  const std::string rows = "Number   Factored Axial Thrust\n"
                           "------   ---------------------\n"
                           "   1         100.000\n"
                           "   2         200.000\n"
                           "   3         300.000\n";
  // The thrust block is the last part written, so the report must end with it, with the thrusts
  // printed in pounds to three decimals.
  EXPECT_TRUE(run->rc.report.text.ends_with(
      "\n\nSorted Values of Axial Thrust Forces Sorted for LRFD Computations:\n" + Dashes(66) +
      "\n\nNumber of Unique Axial Thrust Values = 3\n\n" + rows))
      << run->rc.report.text;
}

TEST(LrfdThrusts, ForcesCloserThanTheToleranceCountOnce) {
  // 5.0E-16 and 0 differ by less than 1.0E-15: one thrust, found for both combinations.
  auto run =
      Lrfd_Run(kUnitsGeneral, {{1, 0, 0, 1.0E-16, {}}, {2, 0, 0, 0, {}}}, {{{1, 5.0}}, {{2, 1.0}}});
  Compute_LRFD_Loads(*run);
  EXPECT_EQ(run->data.loads.axial_thrusts.i_NumAxialThrusts, 1);
  EXPECT_EQ(run->data.loads.axial_thrusts.thrust[1], 0.0);
  // Both combinations must map to the single stored thrust, including the one whose force was
  // 5.0E-16.
  EXPECT_EQ(fn_LRFD_Thrust_Index(*run, 1), 1);
  EXPECT_EQ(fn_LRFD_Thrust_Index(*run, 2), 1);
}

// ---- Report of the factored loads --------------------------------------------------------------

// GENERAL units (the SI unit lines, no unit line in the totals by combination), a battered pile of
// 30 degrees, a group with a distributed load, a group of unknown type and one combination with
// no dead-load factor, a negative wind factor and a resistance factor for flexure of 0.
// Factored: shear 1.5 x 4 = 6, moment 0, axial 1.5 x 8 = 12; transformed: shear
// 0.8660254 x 6 + 0.5 x 12 = 11.196, axial -0.5 x 6 + 0.8660254 x 12 = 7.392.
TEST(LrfdReport, EveryBlockOfTheFactoredLoadsFollowsItsLayout) {
  // The group of type 14 is still listed in the group table, but with no type label, which makes
  // its row shorter. Its loads do not appear in the totals by type below.
  auto run = Lrfd_Run(kUnitsGeneral,
                      {{1, 10, 20, 30, {{0, 1}, {5, 2}}}, {14, 1, 0, 0, {}}, {2, 4, 0, 8, {}}},
                      {{{2, 1.5}, {5, -0.5}}}, 30 * kDegree);
  // A flexure factor of 0 is printed as 0.00 in the factor summary, but the block of computed
  // loads shows 0.750.
  run->data.loads.combination[1].PhiFlexure = 0.0;
  Name_Combination(*run, 1, "Combo A");
  Compute_LRFD_Loads(*run);

  const std::string name = Name256("Combo A");
  // The row printed for a load type that has no group: three zero totals and a count of 0.
  const std::string zeros = "                    0.00                    0.00"
                            "                    0.00           0\n";
  std::string expected =
      "\n\n\n" + Dashes(79) + "\n                  Unfactored Loading Groups for LRFD Analysis\n" +
      Dashes(79) + "\n\nNumber of Loading Groups = 3\n\n" +
      "Load          Load           Horiz. Force          Moment           Axial Force       "
      "Number of \n"
      "Group         Type                kN                kN-m                kN          "
      "Distrib. Lds. \n"
      "-----   ----------------   ----------------   ----------------   ----------------   "
      "-------------\n"
      "   1    Dead Load   (DL)              10.00              20.00              30.00"
      "          2\n"
      "   2               1.00               0.00               0.00          0\n"
      "   3    Live Load   (LL)               4.00               0.00               8.00"
      "          0\n"
      "\n\nNumber of Distributed Loading Points Input for Load Group 1 = 2\n\n"
      "Point           Depth          Distributed Load\n"
      "                  m                kN/m      \n"
      "-----     ----------------     ----------------\n"
      "   1                 0.00                 1.00\n"
      "   2                 5.00                 2.00\n";
  // The count of defined load cases is 3, yet only the dead and live rows count one load each,
  // because the type-14 group is left out. The unit labels are printed as "Kn" and "Kn-M".
  expected += "\n\nTotals of Unfactored Loads by Load Type for LRFD Analyses:\n" + Dashes(58) +
              "\n\nNumber of Defined Unfactored Load Cases = 3\n\n"
              "The following table presents the sum of unfactored pile-head loads for each load "
              "type.\n\n"
              "      Load                Horiz. Force               Moment                Axial "
              "Force           Number of \n"
              "      Type                     Kn                     Kn-M                     kN"
              "                  Loads   \n"
              "-----------------      ------------------      ------------------      "
              "------------------      ------------\n"
              "Dead Loads   (DL)                   10.00                   20.00"
              "                   30.00           1\n"
              "Live Loads   (LL)                    4.00                    0.00"
              "                    8.00           1\n";
  for (const char* total :
       {"Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)", "Water Loads  (HW)",
        "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
        "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"}) {
    expected += total + zeros;
  }
  // The summary prints "--" for the dead-load factor, for the negative wind factor and for the
  // nine other unused types. Only LL shows its value of 1.50.
  expected += "\n\n\n" + Dashes(77) +
              "\n     Load and Resistance Factors by Load Combinations for LRFD Analyses      \n" +
              Dashes(77) + "\n\nNumber of Factored Load Combinations = 1\n\n" +
              "Summary of Load and Resistance Factors:\n" + Dashes(39) + "\n\n" +
              " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow"
              "   Temp   Spec   M RF   V RF   Name\n"
              "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----"
              "   ----   ----   ----   ----   ---------------------\n"
              "  1     --    1.50" +
              Repeat("    -- ", 11) + "   0.00   0.90   " + name + "\n";
  // The factored-load formula lists only the +1.50 LL term. There is no wind group, so the -0.5
  // factor changes no value.
  expected += "\n\n\n" + Dashes(78) +
              "\n                  Computed Factored Loads for LRFD Analyses\n" + Dashes(78) +
              "\n\nFactored Load Combination No. 1\n" + Dashes(33) +
              "\n\nLoad Combination Name = " + name +
              "\n\nStructural Resistance Factor for Flexure = 0.750\n"
              "Structural Resistance Factor for Shear   = 0.900\n\n"
              "Factored Load =  + 1.50*LL \n\n"
              "Factored Horizontal Force =                     6.00 kN\n"
              "Factored Vertical Force   =                    12.00 kN\n"
              "Factored Moment           =                     0.00 kN-m\n\n";
  const std::string rule = "----------------   ----------------   ----------------   "
                           "----------------   " +
                           Dashes(62) + "\n";
  // These are the totals before the batter transformation: 6.00 shear, 0.00 moment and 12.00
  // vertical.
  expected += "\nTotals of Factored Loads by Load Combination:\n" + Dashes(45) + "\n\n\n" +
              "      Load             Factored           Factored           Factored      \n"
              "   Combination       Horiz. Force          Moment           Vert. Force     Load "
              "Combination Name  \n" +
              rule +
              "        1                      6.00               0.00              12.00   " +
              name + "\n";
  // 11.196 and 7.392 are printed to two decimals. The axial field runs straight into the name with
  // no blank between them.
  expected += "\n\nFactored Loads Transformed for Pile Batter by Load Combination:\n" + Dashes(63) +
              "\n\n" +
              "Horizontal and vertical loads are transformed into transverse shear and axial "
              "loads\nusing the following:\n\n"
              "Pile PileBatter =  30.000 degrees\n\nTransformation Matrix and Equations:\n\n"
              "   T(1,1) =  Cos(PileBatter) =   0.8660   T(1,2) = Sin(PileBatter) =   0.5000\n\n"
              "   T(2,1) = -Sin(PileBatter) =  -0.5000   T(2,2) = Cos(PileBatter) =   0.8660\n\n\n"
              "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force\n"
              "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force\n\n\n"
              "      Load             Factored           Factored          Factored\n"
              "  Combination         Shear Force          Moment          Axial Force      Load "
              "Combination Name  \n" +
              rule + "        1                     11.20               0.00               7.39" +
              name + "\n";
  // The thrust list takes the transformed axial force, 7.392, unscaled in general units.
  expected += "\n\nSorted Values of Axial Thrust Forces Sorted for LRFD Computations:\n" +
              Dashes(66) + "\n\nNumber of Unique Axial Thrust Values = 1\n\n" +
              "Number   Factored Axial Thrust\n------   ---------------------\n"
              "   1           7.392\n";
  EXPECT_EQ(run->rc.report.text, expected);
}

// Factored horizontal force is 1.25 x 1000 + 1.6 x 200 = 1570 lbs, and the formula shows both
// terms. With a batter of 0, no transformation block is written.
TEST(LrfdReport, UscsUnitLinesAndADeadLoadTerm) {
  auto run = Lrfd_Run(kUnitsUSCS, {{1, 1000, 0, 0, {{0, 5}, {120, 5}}}, {5, 200, 0, 0, {}}},
                      {{{1, 1.25}, {5, 1.6}}});
  Compute_LRFD_Loads(*run);
  const std::string& report = run->rc.report.text;
  for (const std::string line :
       {"Group         Type                lbs             inch-lbs              lbs         "
        "Distrib. Lds. \n",
        "                  in               lb/inch   \n",
        "      Type                     lbs                  inch-lbs                   lbs"
        "                 Loads   \n",
        "Factored Load =  1.25*DL + 1.60*W  \n\n",
        "Factored Horizontal Force =                  1570.00 lbs\n"
        "Factored Vertical Force   =                     0.00 lbs\n"
        "Factored Moment           =                     0.00 in-lbs\n\n",
        "     Number               lbs              in-lbs               lbs        \n"}) {
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  }
  EXPECT_EQ(report.find("Transformed for Pile Batter"), std::string::npos);
}

// ---- Distributed loads of the nodes ------------------------------------------------------------

// Eleven nodes 10 apart (L = 100). Dead load: 2 along the whole pile plus 3 between depths 20 and
// 40; wind: 1.2 at the head falling to 0.4 at depth 10; live load: no distributed load.
// Dead load per node: the ends 2 x 5 / 5 = 2; depth 20: (20 + 3 x 5) / 10 = 3.5; depth 30:
// (20 + 30) / 10 = 5; depth 40: 3.5; elsewhere 2.
// Wind: head (1.2 + 0.8) / 2 x 5 / 5 = 1.0; depth 10: (0.8 + 0.4) / 2 x 5 / 10 = 0.3; else 0.
std::unique_ptr<Run> Run_With_Distributed_Loads() {
  // Two dead-load groups add their distributed loads by depth. The live group has a head shear but
  // no points, so its nodal load is 0.
  auto run = Lrfd_Run(kUnitsUSCS,
                      {{1, 0, 0, 0, {{0, 2}, {100, 2}}},
                       {1, 0, 0, 0, {{20, 3}, {40, 3}}},
                       {5, 0, 0, 0, {{0, 1.2}, {10, 0.4}}},
                       {2, 100, 0, 0, {}}},
                      {{{1, 1.25}, {5, 1.6}}});
  // Node k lies at depth (k - 1) x 10, so node 1 is the head and node 11 is the tip at L.
  NodeArrays& nodes = run->nodes;
  nodes.n = 11;
  nodes.h = 10.0;
  nodes.L = 100.0;
  for (int k = 1; k <= nodes.n; ++k) nodes.s[k] = (k - 1) * 10.0;
  return run;
}

TEST(LrfdDistributedLoads, AveragedOverTheTributaryLengthOfEveryNode) {
  auto run = Run_With_Distributed_Loads();
  // Index 0 is unused, so dead[k] and wind[k] belong to node k.
  const double dead[] = {0, 2, 2, 3.5, 5, 3.5, 2, 2, 2, 2, 2, 2};
  const double wind[] = {0, 1.0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 11; ++k) {
    EXPECT_NEAR(fn_LRFD_Type_Load_At_Node(*run, 1, k), dead[k], 1.0E-12) << k;
    EXPECT_NEAR(fn_LRFD_Type_Load_At_Node(*run, 5, k), wind[k], 1.0E-12) << k;
    EXPECT_EQ(fn_LRFD_Type_Load_At_Node(*run, 2, k), 0.0) << k;
    // The factored load at a node is the sum over types of factor times the type's nodal load. At
    // node 3, for example, 1.25 x 2 + 1.6 x 0.3 = 2.98.
    EXPECT_NEAR(fn_LRFD_Distributed_Load(*run, k, 1), 1.25 * dead[k] + 1.6 * wind[k], 1.0E-12);
  }
  run->nodes.Qs[12] = 7.0; // left over from a longer model
  // Worked: node 1 gets 1.25 x 2 + 1.6 x 1.0 = 4.1, and node 4 gets 1.25 x 5 = 6.25. Qs[12], past
  // the 11 nodes, must come back as zero.
  Set_LRFD_Nodal_Loads(*run, 1);
  EXPECT_NEAR(run->nodes.Qs[1], 4.1, 1.0E-12);
  EXPECT_NEAR(run->nodes.Qs[2], 2.98, 1.0E-12);
  EXPECT_NEAR(run->nodes.Qs[4], 6.25, 1.0E-12);
  EXPECT_EQ(run->nodes.Qs[12], 0.0);
}

// Only types with a distributed load get a table, so the live load has none. A node with zero load
// gets no row: wind lists depths 0 and 10 only.
TEST(LrfdDistributedLoads, ReportListsTheLoadedNodesOfEveryLoadedType) {
  auto run = Run_With_Distributed_Loads();
  Distribute_LRFD_Loads(*run);
  // The type name is padded to 30 columns, and the depth and load unit labels come from the USCS
  // units.
  auto heading = [](const std::string& name) {
    return "\n\nDistributed Lateral Loads for LRFD:\n" + Dashes(35) +
           "\n\n\nSums of Distributed Lateral Load Per Unit Length due to " + name +
           std::string(30 - name.size(), ' ') + "\n\n   Depth     Distributed Load\n    in" +
           std::string(12, ' ') + "lbs/in\n----------   ----------------\n";
  };
  const std::string expected =
      heading("Dead Loads") +
      "      0.00         2.00\n     10.00         2.00\n"
      "     20.00         3.50\n     30.00         5.00\n     40.00         3.50\n"
      "     50.00         2.00\n     60.00         2.00\n     70.00         2.00\n"
      "     80.00         2.00\n     90.00         2.00\n    100.00         2.00\n\n\n" +
      heading("Wind Loads") + "      0.00         1.00\n     10.00         0.30\n\n\n";
  EXPECT_EQ(run->rc.report.text, expected);
}

// ---- Performance table -------------------------------------------------------------------------

const std::string kPerformanceHeading =
    "\n\n" + Dashes(80) + "\n                   LRFD Performance by Load Case Combination\n" +
    Dashes(80) + "\n\n\n" +
    "                               Factored     Maximum     Fact. Mom.    Pass/Fail     Maximum"
    "                           \n"
    "Load             Resistance     Moment      Moment       Fraction     for LRFD    Shear For."
    "    Pile-Top     Pile-Top \n"
    "Case   Section     Factor      Capacity     Developed    Mobilized     Moment      Developed"
    "   Deflection    Rotation \n"
    " No.     No.     for Moment   of Section   in Section   in Section   of Section   in Section"
    "    Developed    Developed   Name of Load Case Combination\n";
// The rule under the column headings; the unit line comes between the heading and this rule.
const std::string kPerformanceRule =
    "----   -------   ----------   ----------   ----------   ----------   ----------   ----------"
    "   ----------   ----------   -----------------------------------------\n";

// Takes the report from the performance heading onward, so that the other blocks written by
// Write_Summary_Tables do not affect the comparison.
std::string Performance_Part(const std::string& report) {
  const std::size_t at = report.find("\n\n" + Dashes(80) + "\n                   LRFD");
  return at == std::string::npos ? "<no performance table>" : report.substr(at);
}

// Two combinations (thrusts 300 and 100 lbs, so combination 1 uses thrust 2 and combination 2
// thrust 1) and two sections: a concrete section with nominal capacities 1000 and 2000 in-lbs,
// and an elastic-plastic round section whose node 7 has a plastic moment of 4000 in-lbs.
// Capacities: 0.5 x 2000 = 1000, 0.5 x 4000 = 2000, 0.75 x 1000 = 750, 0.75 x 4000 = 3000.
// Rows (1, 1) and (2, 2) develop exactly their capacity and fail (reserve 0); the later one is
// named. Row (2, 1) has a negative moment: fraction -800 / 750 = -1.0667, and it passes.
TEST(LrfdPerformance, VerdictsFractionsAndTheMostUsedSection) {
  auto run = std::make_unique<kavro::Run>();
  run->data.options.IUNITS = kUnitsUSCS;
  run->data.options.b_UseLRFD = true;
  LoadInput& loads = run->data.loads;
  loads.i_NumLoads = 2;
  loads.i_NumLRFDCombinations = 2;
  // Each load case is shear and moment with a shear of 10 and no moment. The thrusts are 300 and
  // 100 lbs.
  loads.load[1] = {kShearAndMoment, 10.0, 0.0, 300.0, false};
  loads.load[2] = {kShearAndMoment, 10.0, 0.0, 100.0, false};
  loads.combination[1].PhiFlexure = 0.5;
  loads.combination[2].PhiFlexure = 0.75;
  loads.combination[1].CombinationName.fill(' ');
  loads.combination[2].CombinationName.fill(' ');
  Name_Combination(*run, 1, "Strength I");
  Name_Combination(*run, 2, "Service");
  SectionInput& sections = run->data.sections;
  sections.i_NumSections = 2;
  sections.PileSection[1].i_SectionType = kRectangularConcrete;
  sections.PileSection[2].i_SectionType = kElasticPlasticSection;
  sections.PileSection[2].i_ElasticShape = kShapeCircular;
  // The first index is the section and the second is the thrust. Combination 1 uses thrust 2, so
  // its concrete capacity is 0.5 x 2000. Combination 2 uses thrust 1, giving 0.75 x 1000.
  run->mct.curve[1][1].Mn = 1000.0;
  run->mct.curve[1][2].Mn = 2000.0;
  // Node 7 is where section 2 has its greatest moment (i_NodeMaxMoment below), so this plastic
  // moment sets its capacity.
  run->nodes.Mp[7] = 4000.0;
  // moments[L][s] is the greatest moment of section s under combination L, with index 0 unused.
  // Fractions: 1000/1000 = 1, 1500/2000 = 0.75, -800/750 = -1.0667, 3000/3000 = 1.
  const double moments[3][3] = {{0, 0, 0}, {0, 1000.0, 1500.0}, {0, -800.0, 3000.0}};
  const double deflection[3] = {0, 0.5, 0.25};
  for (int L = 1; L <= 2; ++L) {
    LoadCaseSummary& sum = run->results.summary[L];
    sum.TopDeflection = deflection[L];
    sum.TopRotation = -0.01;
    sum.SectionMaxShear = {0.0, 100.0, 50.0};
    sum.i_NodeMaxMoment = {0, 3, 7};
    for (int s = 1; s <= 2; ++s) sum.SectionMaxMoment[s] = moments[L][s];
  }
  Write_Summary_Tables(*run);

  // Write_Int(L, 3), 1X, Write_Int(s, 7), 3X, Write_Real(phi, 10), 6X, capacity, 3X, moment,
  // 3X, F10.4 fraction, 3X, verdict, shear, 3X, deflection, 3X, rotation, 3X, name.
  auto row = [](const std::string& L, const std::string& sec, const std::string& phi,
                const std::string& cap, const std::string& moment, const std::string& fraction,
                bool fails, const std::string& shear, const std::string& deflection,
                const std::string& name) {
    return L + " " + sec + "   " + phi + "      " + cap + "   " + moment + "   " + fraction +
           "   " + (fails ? " > FAIL <    " : "   Pass      ") + shear + "   " + deflection +
           "   " + "  -0.01000" + "   " + Name256(name) + "\n";
  };
  const std::string expected =
      kPerformanceHeading +
      "                                in-lbs       in-lbs                                   lbs"
      "        inches       radians \n" +
      kPerformanceRule +
      row("  1", "      1", "     0.500", "  1000.000", "  1000.000", "    1.0000", true,
          "   100.000", "     0.500", "Strength I") +
      row("  1", "      2", "     0.500", "  2000.000", "  1500.000", "    0.7500", false,
          "    50.000", "     0.500", "Strength I") +
      row("  2", "      1", "     0.750", "   750.000", "  -800.000", "   -1.0667", false,
          "   100.000", "     0.250", "Service") +
      row("  2", "      2", "     0.750", "  3000.000", "  3000.000", "    1.0000", true,
          "    50.000", "     0.250", "Service") +
      "\n2 LRFD load combinations have failed.\n"
      "\n\nThe load case and pile section with the greatest level of developed moment capacity "
      "is:\nLRFD Load Case No. 2\nPile Section No.   2\n\n";
  EXPECT_EQ(Performance_Part(run->rc.report.text), expected);
  // Warning 400 is counted once for each failing row, two here. The table does not change the
  // status.
  EXPECT_EQ(run->rc.warnings.count[400], 2);
  EXPECT_EQ(run->rc.status, 0);
}

// An elastic section has no capacity. The row prints "Infinite", and "N/A" for both fraction and
// verdict, and it counts as passing. No section is named, so load case and section both print as
// 0, and no warning 400 is counted.
TEST(LrfdPerformance, AnElasticSectionNeitherPassesNorFails) {
  auto run = std::make_unique<kavro::Run>();
  run->data.options.IUNITS = kUnitsSI;
  run->data.options.b_UseLRFD = true;
  run->data.loads.i_NumLoads = 1;
  run->data.loads.i_NumLRFDCombinations = 1;
  run->data.loads.combination[1].PhiFlexure = 0.9;
  run->data.loads.combination[1].CombinationName.fill(' ');
  run->data.sections.i_NumSections = 1;
  run->data.sections.PileSection[1].i_SectionType = kElasticSection;
  LoadCaseSummary& sum = run->results.summary[1];
  sum.SectionMaxMoment[1] = 1.0E+9;
  sum.SectionMaxShear[1] = 20.0;
  sum.TopDeflection = 0.5;
  sum.TopRotation = -0.01;
  Write_Summary_Tables(*run);
  const std::string expected =
      kPerformanceHeading +
      "                                 kN-m         kN-m                                    kN"
      "         meters       radians \n" +
      kPerformanceRule +
      // The capacity, fraction and verdict fields hold texts; 1.0E+9 is written ES9.2.
      std::string("  1") + " " + "      1" + "   " + "     0.900" + "      " + " Infinite " +
      "   " + "  1.00E+09" + "   " + "    N/A   " + "   " + "    N/A      " + "    20.000" + "   " +
      "     0.500" + "   " + "  -0.01000" + "   " + Name256("") + "\n" +
      "\nAll LRFD load combinations have passed for all pile sections.\n"
      "\n\nThe load case and pile section with the greatest level of developed moment capacity "
      "is:\nLRFD Load Case No. 0\nPile Section No.   0\n\n";
  EXPECT_EQ(Performance_Part(run->rc.report.text), expected);
  EXPECT_EQ(run->rc.warnings.count[400], 0);
}

// ---- Whole runs --------------------------------------------------------------------------------

std::string Input(const std::string& options_lrfd, const std::string& section,
                  const std::string& loading) {
  // Builds a whole input file: the heading and options, one pile section whose type lines come
  // from section followed by the shared property lines, one soil layer, then the given loading
  // blocks and "END".
  return "KAVROP7\nTITLE\nLRFD test\n\n\n\n\nOPTIONS\nUnits USCS\n" + options_lrfd +
         "\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
         "ComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 100\nMaxDeflection 100.0\n"
         "Tolerance 1.0E-5\nIncrements 50\nPrintSummaryOnly NO\nPrintIncrement 10\n"
         "PrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
         "SECTIONS\n1\n1\n" +
         section +
         "24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n"
         "SOIL LAYERS\n1\n1 0.0 50.0\n110 500 0.02\n110 800 0.02\n" +
         loading + "END\n";
}

// A 40 ft elastic pipe in soft clay. Dead load 5000 lbs shear and 40000 lbs axial; wind 2000 lbs
// with 20 lb/in over the top 120 in. The combination 1.25 DL + 1.0 W is 8250 lbs of shear,
// 50000 lbs of axial thrust and the wind's distributed load unchanged.
const std::string kElasticPipe = "11\n40.0\n3\n29000000\n";
const std::string kLrfdLoads =
    "LRFD LOADS\n2\n1 1 5000 0 40000 0\n2 5 2000 0 0 2\n1 0 20\n2 120 20\n"
    "LRFD FACTORS AND CASES\n1\n"
    "1 1.25 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength III\n";

// Splits the text at newlines and keeps every line that contains label. A last line with no
// newline is taken whole, because substr with an npos end reads to the end.
std::vector<std::string> Lines_With(const std::string& text, const std::string& label) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    const std::string line = text.substr(from, end - from);
    if (line.find(label) != std::string::npos) lines.push_back(line);
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

TEST(LrfdRun, ACombinationActsExactlyLikeTheEquivalentLoadCase) {
  test::RunFolder lrfd;
  ASSERT_EQ(lrfd.Run_Input(Input("UseLRFD YES", kElasticPipe, kLrfdLoads)), 0) << lrfd.Report();
  test::RunFolder plain;
  // The equivalent plain case is 8250 lbs shear, 0 moment and a 50000 lbs thrust, with a last
  // field of 1 so that no length study is made. It has the same two wind points.
  const std::string loading = "LOADING\n1\n1 1 8250 0 50000 1\n2\n1 0 20\n2 120 20\n";
  ASSERT_EQ(plain.Run_Input(Input("UseLRFD NO", kElasticPipe, loading)), 0) << plain.Report();

  // 51 node lines, one for each of the 50 increments plus one. The two runs must match character
  // for character.
  const std::vector<std::string> nodes = Lines_With(lrfd.Plot(), "Line 10(");
  ASSERT_EQ(nodes.size(), 51u);
  EXPECT_EQ(nodes, Lines_With(plain.Plot(), "Line 10("));
  EXPECT_EQ(Lines_With(lrfd.Plot(), "Line 13"), Lines_With(plain.Plot(), "Line 13"));
  // The head shear of the combination is its factored shear.
  EXPECT_EQ(Lines_With(lrfd.Plot(), "Line 13")[0].substr(0, 15), "  8.2500000E+03");
  // The LRFD run writes a length-study point count of 0 right-aligned in five columns, followed by
  // 99 blanks and the label for LRFD load case 1.
  EXPECT_EQ(Lines_With(lrfd.Plot(), "Line 11"),
            std::vector<std::string>{std::string(5, ' ').replace(4, 1, "0") + std::string(99, ' ') +
                                     "Line 11: Num. points on Ytop vs. Length curve for LRFD "
                                     "load case 1"});
  const std::string report = lrfd.Report();
  for (const std::string text :
       {"Sums of Distributed Lateral Load Per Unit Length due to Wind Loads",
        "for Lateral Loading for LRFD Load Case Number 1\n", "Load Case No. 1:  Strength III",
        "LRFD Performance by Load Case Combination",
        "All LRFD load combinations have passed for all pile sections."}) {
    EXPECT_NE(report.find(text), std::string::npos) << text;
  }
}

// The same pipe as an elastic-plastic section with a plastic moment of 580000 in-lbs: the
// combination bends it to about 551000 in-lbs (the elastic run above), short of the plastic
// moment, so the pile stays elastic, but beyond the factored capacity 0.9 x 580000 = 522000. The
// run ends normally with warning 400 and its explanation.
TEST(LrfdRun, AFailingSectionEndsTheRunWithWarning400) {
  test::RunFolder folder;
  // Section type 12 with the same diameter, length and modulus, plus a plastic moment of 580000
  // in-lbs given twice.
  const std::string section = "12\n40.0\n3\n29000000\n580000\n580000\n";
  // Run_Input returns -400 for a run that ends normally with warning 400, not 0.
  EXPECT_EQ(folder.Run_Input(Input("UseLRFD YES", section, kLrfdLoads)), -400) << folder.Report();
  const std::string report = folder.Report();
  EXPECT_NE(report.find(" > FAIL <    "), std::string::npos) << report;
  EXPECT_NE(report.find("\n1 LRFD load combinations have failed.\n"), std::string::npos);
  EXPECT_NE(report.find("\n**** Warning - Failure for One or More LRFD Load Cases ****\n\n"
                        "This warning message is provided to alert the user that one or more of \n"
                        "LRFD load cases has overloaded the structural capacity of the pile.\n"),
            std::string::npos)
      << report;
}

} // namespace
} // namespace kavro
