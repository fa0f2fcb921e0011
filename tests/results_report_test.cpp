// Results report of a load case and the summary tables, checked against texts written by hand
// from the layouts, on piles of a few nodes whose nodal results are worked out below.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "output/load_case_results.h"
#include "output/summary_tables.h"
#include "report_lines.h"

namespace kavro {
namespace {

// A three-node pile (two increments) with its deflections given at every node the differences
// reach (-1 .. 4), uniform EI, soil moduli and distributed load.
struct ThreeNodes {
  // The unit system, copied into the options' IUNITS.
  std::int32_t units;
  // The increment length, the EI given to every node from -1 to 4, and the axial thrust that
  // Make_Run writes into the pile-head load.
  double h, EI, Q;
  double y[6]; // nodes -1, 0, 1, 2, 3, 4
  // Soil moduli of real nodes 1 to 3, copied to nd.Es.
  double Es[3];
  // Distributed lateral load, copied to each real node and printed unchanged in the last table
  // column (5.0000 in USCS, 2.0000 in SI).
  double W;
  bool one_user_section; // a nonlinear section with A = 100, I = 1000, b = 12; else none
};

// USCS, h = 12 in, EI = 1.44E8 lb-in^2 (EI/h^2 = 1E6, EI/(2h^3) = 41666.667), Q = 1000 lb,
// loading type 1. Hand values:
//   node 1: M = 1E6 (0.3 - 0.4 + 0.12) = 20000; S = (0.12 - 0.3)/24 = -0.0075;
//           V = 1000 S + 41666.667 (0.07 - 0.24 + 0.6 - 0.5) = -7.5 - 2916.667 = -2924.1667
//   node 2: M = 1E6 (0.2 - 0.24 + 0.07) = 30000; S = (0.07 - 0.2)/24 = -0.0054167;
//           M below = 1E6 (0.12 - 0.14 + 0.02) = 0; V = -5.4167 + (0 - 20000)/24 = -838.75
//   node 3 (tip): M = 0, V = tip shear 0, S = (0.07 - 0.12)/12 = -0.0041667
//   stress |Q|/A + |M| (b/2)/I = 10 + 0.006 |M|: 130, 190, 10
//   p = -Es y: 0, -12, -14; spring Es h (half at the ends): 0, 1200, 1200
const ThreeNodes kUSCS{
    kUnitsUSCS,          12.0, 1.44E+8, 1000.0, {0.5, 0.3, 0.2, 0.12, 0.07, 0.02},
    {0.0, 100.0, 200.0}, 5.0,  true};

// SI, h = 1 m, EI = 1000 kN-m^2, Q = 0, loading type 2 with zero slope; no sections (stress 0).
//   node 1: M = 1000 (0.03 - 0.04 + 0.012) = 2; S = (0.012 - 0.03)/2 = -0.009;
//           V = 1000 (-0.004 - 0.024 + 0.06 - 0.05)/2 = -9
//   node 2: M = 1000 (0.02 - 0.024 - 0.004) = -8; S = (-0.004 - 0.02)/2 = -0.012;
//           M below = 1000 (0.012 + 0.008 - 0.02) = 0; V = (0 - 2)/2 = -1
//   node 3: M = 0, V = 0, S = -0.004 - 0.012 = -0.016
//   p = 0, -1.2, 0.8; spring 0, 100, 100; one sign change of y (between nodes 2 and 3)
const ThreeNodes kSI{
    kUnitsSI, 1.0,  1000.0, 0.0, {0.05, 0.03, 0.02, 0.012, -0.004, -0.02}, {0.0, 100.0, 200.0},
    2.0,      false};

// Builds one lateral load case that prints every node. The node arrays are filled directly, so the
// report writer works on the given deflections. The caller's head load is kept except for its
// axial thrust, which is replaced by f.Q.
std::unique_ptr<Run> Make_Run(const ThreeNodes& f, HeadLoad head) {
  auto run = std::make_unique<Run>();
  AnalysisOptions& opt = run->data.options;
  opt.IUNITS = f.units;
  opt.i_Analysis_Type = kAnalysisLateral;
  opt.i_PrintIncrement = 1;
  run->data.loads.i_NumLoads = 1;
  // Property point 2 sits at the tip depth 2h. Diameter 12 gives the b in the hand stress. For
  // example, at node 1: 1000/100 + 20000 x 6/1000 = 10 + 120 = 130.
  if (f.one_user_section) {
    SectionInput& sec = run->data.sections;
    sec.i_NumSections = 1;
    sec.PileSection[1].i_SectionType = kUserEISection;
    PropertyProfilePoints& pp = sec.PilePropertyProfile;
    pp.i_NumPropertyPoints = 2;
    pp.Depth[2] = 2.0 * f.h;
    for (int p = 1; p <= 2; ++p) {
      pp.Diameter[p] = 12.0;
      pp.Area[p] = 100.0;
      pp.Inertia[p] = 1000.0;
    }
  }
  NodeArrays& nd = run->nodes;
  nd.n = 3;
  nd.h = f.h;
  nd.L = 2.0 * f.h;
  // The shear at node 1 reaches back to node -1, and the moment below node 2 reaches node 4. So y
  // and EI are filled over -1..4, not just the three real nodes.
  for (int k = -1; k <= 4; ++k) {
    nd.y[k] = f.y[k + 1];
    nd.EI[k] = f.EI;
  }
  // Node 1 is the pile head at depth 0, and the other nodes follow h apart. Section 0 is used when
  // the pile has no section.
  for (int k = 1; k <= 3; ++k) {
    nd.s[k] = (k - 1) * f.h;
    nd.x[k] = nd.s[k];
    nd.Es[k] = f.Es[k - 1];
    nd.Qs[k] = f.W;
    nd.section[k] = f.one_user_section ? 1 : 0;
  }
  // This overrides whatever axial thrust the caller's HeadLoad carried.
  head.AxialThrust = f.Q;
  nd.head = head;
  return run;
}

// A label padded to column 55, then "= " from column 56.
std::string At56(const std::string& label) {
  // The padding always brings the text before "= " to 55 columns, so trailing blanks in a label,
  // as in the cases below, change nothing. Labels must be at most 55 characters.
  return label + std::string(55 - label.size(), ' ') + "= ";
}

const std::string kDashes(80, '-');

// The USCS table heading has four lines of ten-column fields with one blank between them. The
// depth column is in feet although the nodes are spaced in inches.
const std::string kUSCSTableHeading =
    "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  "
    "Soil Spr.   Distrib. \n"
    "     X         y        Moment     Force         S       Stress   Stiffness      p         "
    "Es*h    Lat. Load \n"
    "   feet      inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in      "
    "lb/inch    lb/inch \n"
    "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
    "---------- ----------\n";

TEST(ResultsReport, ThreeNodesUSCS) {
  // The HeadLoad fields are loading type, first condition (shear 3750), second condition (moment
  // 0) and axial thrust; Make_Run replaces the thrust.
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // The last two arguments are the load case number and the iteration count; the count shows up as
  // "Number of iterations = 7".
  Write_Load_Case_Results(*run, 1, 7);
  // Depths of 0, 12 and 24 in print as 0.00, 1.000 and 2.000 ft. Moments above 10000 print with a
  // bare point, e.g. "20000.", and slopes below 0.01 print with six decimals, e.g. -0.007500. The
  // maximum shear is -2924.17 at node 1, the largest magnitude among -2924.17, -838.75 and 0.
  const std::string expected =
      "\n\n" + kDashes + "\n" + std::string(17, ' ') +
      "Computed Values of Pile Loading and Deflection\n" + std::string(19, ' ') +
      "for Lateral Loading for Load Case Number 1\n" + kDashes + "\n\n" +
      "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n" +
      At56("Shear force at pile head") + "      3750.0 lbs\n" +
      At56("Applied moment at pile head        ") + "         0.0 in-lbs\n" +
      At56("Axial thrust load on pile head     ") + "      1000.0 lbs\n\n" + kUSCSTableHeading +
      // depth(ft)  y          M          V          S          stress     EI         p
      // spring     W
      "      0.00     0.2000     20000. -2924.1667  -0.007500   130.0000  1.440E+08      0.000"
      "      0.000     5.0000\n"
      "     1.000     0.1200     30000.  -838.7500  -0.005417   190.0000  1.440E+08   -12.0000"
      "  1200.0000     5.0000\n"
      "     2.000     0.0700      0.000      0.000  -0.004167    10.0000  1.440E+08   -14.0000"
      "  1200.0000     5.0000\n"
      "\n"
      "* This analysis computed pile response using nonlinear moment-curvature relationships.  \n"
      "  Values of total stress due to combined axial and bending stresses are computed only   \n"
      "  for elastic sections only and do not equal the actual stresses in concrete and steel. \n"
      "  Stresses in concrete and steel may be interpolated from the output for nonlinear \n"
      "  bending properties relative to the magnitude of bending moment developed in the pile.\n"
      "\n\n"
      "Output Summary for Load Case No. 1:\n\n"
      "Pile-head deflection             =      0.2000000 inches\n"
      "Computed slope at pile head      =     -0.0075000 radians\n"
      "Maximum bending moment           =         30000. inch-lbs\n"
      "Maximum shear force              =  -2924.1666667 lbs\n"
      "Depth of maximum bending moment  =      1.0000000 feet below pile head\n"
      "Depth of maximum shear force     =       0.000000 feet below pile head\n"
      "Number of iterations             =              7\n"
      "Number of zero deflection points =              0\n"
      "\n";
  EXPECT_EQ(run->rc.report.text, expected);

  // The summary keeps depths in the computation unit: DepthMaxMoment is 12 in, where the report
  // prints 1 ft.
  const LoadCaseSummary& sum = run->results.summary[1];
  EXPECT_NEAR(sum.TopShear, -2924.1666667, 1.0E-6);
  EXPECT_EQ(sum.TopDeflection, 0.2);
  EXPECT_NEAR(sum.TopRotation, -0.0075, 1.0E-15);
  EXPECT_NEAR(sum.MaxMoment, 30000.0, 1.0E-9);
  EXPECT_EQ(sum.DepthMaxMoment, 12.0);
  EXPECT_EQ(sum.DepthMaxShear, 0.0);
  // Section 1's maxima equal the pile-wide ones, at node 2 for moment and node 1 for shear.
  EXPECT_EQ(sum.SectionMaxMoment[1], sum.MaxMoment);
  EXPECT_EQ(sum.i_NodeMaxMoment[1], 2);
  EXPECT_DOUBLE_EQ(sum.SectionMaxShear[1], sum.TopShear);
  EXPECT_EQ(sum.i_NodeMaxShear[1], 1);

  // Line 9 first, then one Line 10 per node (depth in inches).
  const std::string plot = run->rc.plot.text;
  EXPECT_EQ(plot.substr(0, 15), "    1    3    1");
  // Node 2's record holds depth (12, in inches, not feet), y, M, V, p and EI, each in a 15-column
  // E field. Then come 14 blanks and the record label.
  const std::string node2 = "  1.2000000E+01  1.2000000E-01  3.0000000E+04 -8.3875000E+02"
                            " -1.2000000E+01  1.4400000E+08";
  EXPECT_NE(plot.find(node2 + std::string(14, ' ') + "Line 10(  2) : nodal depth"),
            std::string::npos);
}

TEST(ResultsReport, ThreeNodesSI) {
  // Loading type 2 with slope 0 adds the fixed-head note after the condition lines.
  auto run = Make_Run(kSI, {kShearAndSlope, 9.0, 0.0, 0.0});
  Write_Load_Case_Results(*run, 1, 12);
  // The slope -0.009 prints with six decimals, but -0.012 and -0.016 are above 0.01 and print with
  // four. y goes from 0.012 at node 2 to -0.004 at node 3, giving one zero deflection point. The
  // maximum moment keeps its sign: -8 beats 2 by magnitude.
  const std::string expected =
      "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n" +
      At56("Shear force at pile head") + "         9.0 kN\n" + At56("Rotation of pile head   ") +
      "   0.000E+00 radians\n" + At56("Axial load at pile head ") + "         0.0 kN\n\n" +
      "(Zero slope for this load indicates fixed-head conditions)\n\n" +
      "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  "
      "Soil Spr.   Distrib. \n"
      "     X         y        Moment     Force         S       Stress   Stiffness      p         "
      "Es*h    Lat. Load \n"
      "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m        "
      "kN/m      kN/m    \n"
      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
      "---------- ----------\n"
      "      0.00     0.0200     2.0000    -9.0000  -0.009000      0.000  1000.0000      0.000"
      "      0.000     2.0000\n"
      "     1.000     0.0120    -8.0000    -1.0000    -0.0120      0.000  1000.0000    -1.2000"
      "   100.0000     2.0000\n"
      "     2.000  -0.004000      0.000      0.000    -0.0160      0.000  1000.0000     0.8000"
      "   100.0000     2.0000\n"
      "\n* The above values of total stress are combined axial and bending stresses. \n\n"
      "\nOutput Summary for Load Case No. 1:\n\n"
      "Pile-head deflection             =      0.0200000 meters\n"
      "Computed slope at pile head      =     -0.0090000 radians\n"
      "Maximum bending moment           =     -8.0000000 kN-m\n"
      "Maximum shear force              =     -9.0000000 kN\n"
      "Depth of maximum bending moment  =      1.0000000 meters below pile head\n"
      "Depth of maximum shear force     =       0.000000 meters below pile head\n"
      "Number of iterations             =             12\n"
      "Number of zero deflection points =              1\n"
      "\n";
  const std::string& report = run->rc.report.text;
  // Only the text from the pile-head block onward is compared; the title block was checked in the
  // USCS test.
  const std::size_t start = report.find("Pile-head conditions");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(report.substr(start), expected);
  EXPECT_NE(run->rc.plot.text.find("Line 10(  3) : nodal depth, y(m), M(kN-m)"), std::string::npos);
}

// The pile-head conditions block of every loading type, USCS and SI, with
// V = 3750, M = 250000, S = +-0.0025, R = 5E7, y = 0.25 and Q = 1000.
TEST(ResultsReport, PileHeadConditions) {
  struct Case {
    std::int32_t units;
    HeadLoad head;
    std::string block;
  };
  // This note follows the type 2 block when the slope is non-zero, as with +0.0025 here. Type 5
  // with -0.0025 gets no such note.
  const std::string pos_slope_note =
      "(Non-zero slope for this load does indicates rotated pile-head condition)\n";
  // Types 1 and 2 have a blank line after the title, and types 3 to 5 do not. In SI, types 1, 3
  // and 4 print their conditions with three decimals while type 2 prints one. That is why each
  // block is written out in full.
  const Case cases[] = {
      {kUnitsUSCS,
       {kShearAndMoment, 3750.0, 250000.0, 1000.0},
       "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n" +
           At56("Shear force at pile head") + "      3750.0 lbs\n" +
           At56("Applied moment at pile head        ") + "    250000.0 in-lbs\n" +
           At56("Axial thrust load on pile head     ") + "      1000.0 lbs\n\n"},
      {kUnitsUSCS,
       {kShearAndSlope, 3750.0, 0.0025, 1000.0},
       "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n" +
           At56("Shear force at pile head") + "      3750.0 lbs\n" +
           At56("Rotation of pile head   ") + "   2.500E-03 radians\n" +
           At56("Axial load at pile head ") + "      1000.0 lbs\n\n" + pos_slope_note + "\n"},
      {kUnitsUSCS,
       {kShearAndRotStiffness, 3750.0, 5.0E+7, 1000.0},
       "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)\n" +
           At56("Shear force at pile head") + "      3750.0 lb\n" +
           At56("Rotational stiffness    ") + "  50000000.0 in-lb/rad\n" +
           At56("Axial load at pile head ") + "      1000.0 lbs\n\n"},
      {kUnitsUSCS,
       {kDeflectionAndMoment, 0.25, 250000.0, 1000.0},
       "Pile-head conditions are Displacement and Moment (Loading Type 4)\n" +
           At56("Displacement of pile head") + "    0.250000 inches\n" +
           At56("Moment at pile head      ") + "    250000.0 in-lbs\n" +
           At56("Axial load at pile head  ") + "      1000.0 lbs\n\n"},
      {kUnitsUSCS,
       {kDeflectionAndSlope, 0.25, -0.0025, 1000.0},
       "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)\n" +
           At56("Displacement of pile head") + "    0.250000 inches\n" +
           At56("Rotation of pile head    ") + "  -2.500E-03 radians\n" +
           At56("Axial load on pile head  ") + "      1000.0 lbs\n\n"},
      {kUnitsSI,
       {kShearAndMoment, 3750.0, 250000.0, 1000.0},
       "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n" +
           At56("Shear force at pile head") + "    3750.000 kN\n" +
           At56("Applied moment at pile head        ") + "  250000.000 kN-m\n" +
           At56("Axial thrust load on pile head     ") + "    1000.000 kN\n\n"},
      {kUnitsSI,
       {kShearAndSlope, 3750.0, 0.0025, 1000.0},
       "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n" +
           At56("Shear force at pile head") + "      3750.0 kN\n" +
           At56("Rotation of pile head   ") + "   2.500E-03 radians\n" +
           At56("Axial load at pile head ") + "      1000.0 kN\n\n" + pos_slope_note + "\n"},
      {kUnitsSI,
       {kShearAndRotStiffness, 3750.0, 5.0E+7, 1000.0},
       "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)\n" +
           At56("Shear force at pile head") + "    3750.000 kN\n" +
           At56("Rotational stiffness    ") + "50000000.000 kN-m/rad\n" +
           At56("Axial load at pile head ") + "    1000.000 kN\n\n"},
      {kUnitsSI,
       {kDeflectionAndMoment, 0.25, 250000.0, 1000.0},
       "Pile-head conditions are Displacement and Moment (Loading Type 4)\n" +
           At56("Displacement of pile head") + "    0.250000 meters\n" +
           At56("Moment at pile head      ") + "  250000.000 kN-m\n" +
           At56("Axial load at pile head  ") + "    1000.000 kN\n\n"},
      {kUnitsSI,
       {kDeflectionAndSlope, 0.25, -0.0025, 1000.0},
       "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)\n" +
           At56("Displacement of pile head") + "    0.250000 meters\n" +
           At56("Rotation of pile head    ") + "  -2.500E-03 radians\n" +
           At56("Axial load on pile head  ") + "    1000.000 kN\n\n"},
  };
  for (const Case& c : cases) {
    // The node results are not part of this block, so every case reuses the USCS pile and changes
    // only the unit system.
    ThreeNodes f = kUSCS;
    f.units = c.units;
    auto run = Make_Run(f, c.head);
    // Make_Run put f.Q into the thrust; this line restores the case's own value, so the printed
    // axial line comes from the case.
    run->nodes.head.AxialThrust = c.head.AxialThrust;
    Write_Load_Case_Results(*run, 1, 7);
    const std::string& report = run->rc.report.text;
    const std::size_t start = report.find("Pile-head conditions");
    // The block ends where the table heading begins. For type 2, this includes the slope note and
    // the blank lines around it.
    const std::size_t end = report.find("   Depth    Deflect.");
    ASSERT_NE(start, std::string::npos) << c.head.i_LoadingType;
    EXPECT_EQ(report.substr(start, end - start), c.block)
        << "type " << c.head.i_LoadingType << " units " << c.units;
  }
}

using test::Lines_Of;

// 101 nodes, 1 ft apart, at rest: the table rows are those of the printed nodes.
std::unique_ptr<Run> Make_Long_Run(std::int32_t units) {
  // Widens the three-node USCS pile to 101 nodes 12 in apart. Every deflection and soil modulus is
  // zero, so all moments and shears are zero. The arrays are filled up to 105 so that differences
  // past node 101 read set entries.
  auto run = Make_Run(kUSCS, {kShearAndMoment, 0.0, 0.0, 0.0});
  run->data.options.IUNITS = units;
  NodeArrays& nd = run->nodes;
  nd.n = 101;
  for (int k = -1; k <= 105; ++k) {
    nd.y[k] = 0.0;
    nd.EI[k] = 1.0;
    nd.s[k] = (k - 1) * 12.0;
    nd.Es[k] = 0.0;
    nd.section[k] = 1;
  }
  return run;
}

TEST(ResultsReport, PrintIncrementPrintsEveryFifthNode) {
  auto run = Make_Long_Run(kUnitsUSCS);
  // Printing every fifth node from node 1 gives nodes 1, 6, ..., 101: 21 rows. Node 5r + 1 sits 5r
  // x 12 in deep, i.e. at 5r ft.
  run->data.options.i_PrintIncrement = 5;
  Write_Load_Case_Results(*run, 1, 7);
  // The rows run from the dashed line under the headings to the empty line before the note.
  std::vector<double> depths;
  // The dashed rule under the headings starts collecting rows, and the first empty line stops it.
  // The first ten columns of each row hold the depth.
  bool in_table = false;
  for (const std::string& line : Lines_Of(run->rc.report.text)) {
    if (line.empty()) in_table = false;
    if (in_table) depths.push_back(std::stod(line.substr(0, 10)));
    if (line.rfind("---------- ", 0) == 0) in_table = true;
  }
  ASSERT_EQ(depths.size(), 21u); // nodes 1, 6, ..., 101
  for (std::size_t r = 0; r < depths.size(); ++r) EXPECT_DOUBLE_EQ(depths[r], 5.0 * r);
  // A pile at rest has no maximum: the depths stay at the first node.
  EXPECT_EQ(run->results.summary[1].DepthMaxMoment, 0.0);
  EXPECT_EQ(run->results.summary[1].DepthMaxShear, 0.0);
  // Every node still has its plot record.
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 102u);
  EXPECT_NE(plot[101].find("Line 10(101)"), std::string::npos);
}

TEST(ResultsReport, SummaryOnlyWritesPlotRecordsOnly) {
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // With summary only, the report gets nothing, not even a partly written line. The plot still
  // gets its four records, and the summary still gets its maximum moment.
  run->data.options.b_PrintSummaryOnly = true;
  Write_Load_Case_Results(*run, 1, 7);
  EXPECT_EQ(run->rc.report.text, "");
  EXPECT_EQ(run->rc.report.line, "");
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 4u);
  EXPECT_NE(plot[0].find("Line 9:"), std::string::npos);
  EXPECT_NE(plot[3].find("Line 10(  3)"), std::string::npos);
  EXPECT_NEAR(run->results.summary[1].MaxMoment, 30000.0, 1.0E-9);
}

TEST(ResultsReport, GeneralUnitsPrintRowsWithoutHeadingsOrSummary) {
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // General units drop the pile-head block, the headings and the output summary, but keep the
  // title and the rows. Node 2's depth prints as 12.000, unconverted.
  run->data.options.IUNITS = kUnitsGeneral;
  Write_Load_Case_Results(*run, 1, 7);
  const std::string& report = run->rc.report.text;
  EXPECT_NE(report.find("for Lateral Loading for Load Case Number 1"), std::string::npos);
  EXPECT_EQ(report.find("Pile-head conditions"), std::string::npos);
  EXPECT_EQ(report.find("Deflect."), std::string::npos);
  EXPECT_EQ(report.find("Output Summary"), std::string::npos);
  // Depth in the computation length unit (not feet), then the rows and the stress note.
  EXPECT_NE(report.find("\n    12.000     0.1200     30000.  -838.7500"), std::string::npos);
  EXPECT_NE(report.find("* This analysis computed pile response"), std::string::npos);
  EXPECT_NE(run->rc.plot.text.find("Line 10(  1) : nodal depth, y(m)"), std::string::npos);
}

TEST(ResultsReport, TinyDeflectionPrintsAsZero) {
  auto run = Make_Long_Run(kUnitsUSCS);
  // With h = 1 and EI = 1, y(1) = 1E-21 gives M(1) = 0 - 2E-21 + 0 = -2E-21. Both the plot record
  // and the report row show exact zeros for these values.
  run->nodes.n = 3;
  run->nodes.h = 1.0;
  run->nodes.y[1] = 1.0E-21; // M(1) = -2E-21: also zero
  Write_Load_Case_Results(*run, 1, 7);
  const auto plot = Lines_Of(run->rc.plot.text);
  EXPECT_EQ(plot[1].substr(0, 90),
            "  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00"
            "  1.0000000E+00");
  EXPECT_NE(run->rc.report.text.find("\n      0.00      0.000      0.000      0.000"),
            std::string::npos);
}

TEST(ResultsReport, LRFDHeadingNamesTheCombination) {
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // The LRFD title indents its second line by 17 blanks instead of 19 and is followed by a line
  // naming the combination.
  run->data.options.b_UseLRFD = true;
  std::string name = "1.25 DL + 1.75 LL";
  // resize pads with blanks, or cuts, to the exact field length, so the copy fills the whole name;
  // the name prints with its padding.
  name.resize(kCombinationNameLength, ' ');
  std::copy(name.begin(), name.end(), run->data.loads.combination[1].CombinationName.begin());
  Write_Load_Case_Results(*run, 1, 7);
  const std::string expected = "\n\n" + kDashes + "\n" + std::string(17, ' ') +
                               "Computed Values of Pile Loading and Deflection\n" +
                               std::string(17, ' ') +
                               "for Lateral Loading for LRFD Load Case Number 1\n" + kDashes +
                               "\n\n\nLoad Case No. 1:  " + name + "\n\n\n";
  EXPECT_EQ(run->rc.report.text.substr(0, expected.size()), expected);
}

TEST(ResultsReport, BucklingHeadingFollowsTheLastCase) {
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // The buckling block follows the last load case; with fixity 1, it names the shear and pile-head
  // slope condition.
  run->data.options.b_ComputePileBuckling = true;
  run->data.interaction.buckling.i_BucklingFixity = 1;
  Write_Load_Case_Results(*run, 1, 7);
  const std::string expected =
      "\n\n" + kDashes + "\n" + std::string(24, ' ') + "Results of Pile Buckling Analysis\n" +
      kDashes + "\n\nComputation Pile-head LoadingCondition Used for Pile Buckling Analyses\n" +
      std::string(70, '-') + "\n\n  Computations Used Shear and Pile-head Slope Condition\n\n";
  const std::string& report = run->rc.report.text;
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(report.substr(report.size() - expected.size()), expected);

  // Not after an earlier case.
  run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  run->data.options.b_ComputePileBuckling = true;
  // With two load cases, case 1 is not the last, so no buckling text is written.
  run->data.loads.i_NumLoads = 2;
  Write_Load_Case_Results(*run, 1, 7);
  EXPECT_EQ(run->rc.report.text.find("Buckling"), std::string::npos);
}

TEST(ResultsReport, StiffnessStepKeepsHeadReactionsOnly) {
  auto run = Make_Run(kUSCS, {kShearAndMoment, 3750.0, 0.0, 0.0});
  // During the stiffness step nothing reaches the report or the plot, and the summary stays at
  // zero. StiffnessStep[1] still gets node 1's values, including its moment of 20000.
  run->results.b_StiffnessInProgress = true;
  run->data.loads.i_NumLoads = 2;
  Write_Load_Case_Results(*run, 1, 7);
  EXPECT_EQ(run->rc.report.text, "");
  EXPECT_EQ(run->rc.plot.text, "");
  const StiffnessStepValues& st = run->results.StiffnessStep[1];
  EXPECT_EQ(st.TopDeflection, 0.2);
  EXPECT_NEAR(st.TopRotation, -0.0075, 1.0E-15);
  EXPECT_NEAR(st.TopShear, -2924.1666667, 1.0E-6);
  EXPECT_NEAR(st.TopMoment, 20000.0, 1.0E-9);
  EXPECT_EQ(run->results.summary[1].MaxMoment, 0.0);
  EXPECT_EQ(run->rc.status, 0);
}

// Summary tables ---------------------------------------------------------------------------

std::unique_ptr<Run> New_Run() { return std::make_unique<Run>(); }

// Sets the loading type, the two head conditions and the thrust. The results are filled with the
// USCS hand values, so every printed row ends in kRowResults.
LoadCaseSummary Summary_Of(std::int32_t type, double c1, double c2, double q) {
  LoadCaseSummary s;
  s.i_LoadingType = type;
  s.Condition1 = c1;
  s.Condition2 = c2;
  s.AxialThrust = q;
  s.TopShear = -2924.1666666666665;
  s.TopDeflection = 0.2;
  s.TopRotation = -0.0075;
  s.MaxMoment = 30000.0;
  s.MaxShear = -2924.1666666666665;
  return s;
}

const std::string kTitle = "\n\n\n" + kDashes + "\n" + std::string(27, ' ') +
                           "Summary of Pile Response(s)\n" + kDashes + "\n\n\n";
const std::string kRule = "----  ----  --------------  --------------  -------------  "
                          "-------------  -------------  -------------  -------------\n";
// Write_Real(0.2, 15), Write_Real(30000, 15), 4 blanks, Write_Real(-2924.17, 11), F15.8.
const std::string kRowResults = "     0.20000000         30000.     -2924.1667    -0.00750000\n";

TEST(SummaryTables, USCSTable) {
  auto run = New_Run();
  run->data.options.IUNITS = kUnitsUSCS;
  run->data.loads.i_NumLoads = 3;
  run->results.summary[1] = Summary_Of(kShearAndRotStiffness, 3750.0, 1.0E+6, 1000.0);
  // A loading type outside 1 to 5 gets no table row, but it still gets a plot record. So the plot
  // ends up with three identical records, one per load case.
  run->results.summary[2] = Summary_Of(7, 1.0, 2.0, 3.0); // no such type: no row
  run->results.summary[3] = Summary_Of(kDeflectionAndSlope, 0.25, 0.0, 0.0);
  Write_Summary_Tables(*run);
  // A condition 2 of 1E6 prints as "1000000.", a zero second condition prints as "0.000", and a
  // zero thrust prints as 0.0000000 in its 15-column field.
  const std::string expected =
      kTitle + "Definitions of Pile-head Loading Conditions:\n\n" +
      "Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs\n"
      "Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians\n"
      "Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, in-lbs/radian\n"
      "Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs\n"
      "Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians\n\n\n"
      "               Pile-head      Pile-head                                      Maximum      "
      "  Maximum                  \n"
      "Load  Load    Condition 1    Condition 2        Axial        Pile-head       Moment       "
      "   Shear        Pile-head  \n"
      "Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       in Pile      "
      "  in Pile       Rotation   \n"
      " No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs       "
      "    lbs          radians   \n" +
      kRule +
      // I3, 1X, text, Write_Real(11), text, Write_Real(11), Write_Real(axial, 15), ...
      "  1     3   V =  3750.0000  R =   1000000.  1000.00000000" + kRowResults +
      "  3     5   y =     0.2500  S =      0.000      0.0000000" + kRowResults;
  EXPECT_EQ(run->rc.report.text, expected);

  // The five E fields are TopShear, TopDeflection, MaxMoment, MaxShear and TopRotation, filling 75
  // columns. Then come 29 blanks and the label.
  const std::string line13 =
      " -2.9241667E+03  2.0000000E-01  3.0000000E+04 -2.9241667E+03 -7.5000000E-03" +
      std::string(29, ' ') +
      "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)\n";
  EXPECT_EQ(run->rc.plot.text, line13 + line13 + line13);
}

TEST(SummaryTables, GeneralUnitsHaveNoUnitLines) {
  auto run = New_Run();
  run->data.options.IUNITS = kUnitsGeneral;
  run->data.loads.i_NumLoads = 1;
  run->results.summary[1] = Summary_Of(kShearAndMoment, 3750.0, 0.0, 1000.0);
  Write_Summary_Tables(*run);
  // General units leave out the five definition lines and the column headings; only the rule comes
  // before the rows.
  EXPECT_EQ(run->rc.report.text,
            kTitle + "Definitions of Pile-head Loading Conditions:\n\n" + kRule +
                "  1     1   V =  3750.0000  M =      0.000  1000.00000000" + kRowResults);
  EXPECT_NE(run->rc.plot.text.find("Line 13: TopV(kN) TopY(m)"), std::string::npos);
}

// LRFD rows print type 1 with V and M labels although the summary holds type 2. The definitions
// block is left out, and the headings name shear and moment.
TEST(SummaryTables, LRFDRowsShowTypeOne) {
  auto run = New_Run();
  run->data.options.IUNITS = kUnitsSI;
  run->data.options.b_UseLRFD = true;
  run->data.loads.i_NumLoads = 1;
  run->results.summary[1] = Summary_Of(kShearAndSlope, 3750.0, 0.0, 1000.0);
  Write_Summary_Tables(*run);
  const std::string expected =
      kTitle +
      "                                                                              Maximum     "
      "  Maximum                  \n"
      "Load  Load      Pile-head     Pile-head         Axial        Pile-head        Moment      "
      "   Shear        Pile-Head  \n"
      "Case  Type       Shear          Moment           Load        Deflection       in Pile     "
      "  in Pile       Rotation   \n"
      " No.   No.    kilonewtons        kN-m             kN           meters          kN-m       "
      "    kN           radians   \n" +
      kRule + "  1     1   V =  3750.0000  M =      0.000  1000.00000000" + kRowResults;
  EXPECT_EQ(run->rc.report.text.substr(0, expected.size()), expected);
}

TEST(SummaryTables, NothingDuringTheStiffnessAnalysis) {
  auto run = New_Run();
  run->data.options.IUNITS = kUnitsUSCS;
  run->data.loads.i_NumLoads = 1;
  run->results.b_StiffnessInProgress = true;
  // While the stiffness analysis runs, neither the tables nor any plot record are written.
  Write_Summary_Tables(*run);
  EXPECT_EQ(run->rc.report.text, "");
  EXPECT_EQ(run->rc.plot.text, "");
}

} // namespace
} // namespace kavro
