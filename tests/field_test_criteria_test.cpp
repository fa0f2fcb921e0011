// Tests of the field-test and direct-input p-y criteria: loess, Piedmont residual soil, elastic
// subgrade and user-input curves. Values are in computation units (USCS: inches, pounds, psi,
// pci; SI: metres, kN, kPa, kN/m3).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "input/soil_types.h"
#include "output/unit_labels.h"
#include "run_folder.h"
#include "soil/field_test.h"
#include "soil/py_curves.h"
#include "report_lines.h"

namespace kavro {
namespace {

// One layer of soil type `type` from 0 to 120 (in or m), a vertical pile of diameter b in two
// increments: nodes 1, 2, 3 at 0, 60, 120. `fill` sets the layer's property columns.
std::unique_ptr<Run> One_Layer_Run(std::int32_t type, const std::function<void(SoilInput&)>& fill,
                                   std::int32_t units = kUnitsUSCS, double b = 24.0) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  run->data.options.i_NumPileIncrements = 2;
  run->data.options.NumberOfCycles = 1.0;
  Set_Unit_Labels(run->units, units);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = 1;
  soil.layers[1] = {type, 0.0, 120.0};
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2;
  soil.profile.XP[2] = soil.unit_weights.Depth[2] = 120.0;
  fill(soil);
  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[2] = 120.0;
  pile.Diameter[1] = pile.Diameter[2] = b;
  NodeArrays& nodes = run->nodes;
  nodes.n = 3;
  nodes.L = 120.0;
  nodes.h = 60.0;
  for (int k = 1; k <= 3; ++k) nodes.s[k] = nodes.x[k] = (k - 1) * 60.0;
  nodes.i_TopNodeInLayer[1] = 1;
  nodes.i_BottomNodeInLayer[1] = 3;
  return run;
}

void Set_Column(ProfileColumn& column, double top, double bottom) {
  column[1] = top;
  column[2] = bottom;
}

// Loess with a cone tip resistance of 500 psi.
void Loess_500(SoilInput& soil) { Set_Column(soil.profile.P8, 500.0, 500.0); }

// Piedmont residual soil tested by SPT, N60 = 10.
void Piedmont_SPT_10(SoilInput& soil) {
  soil.profile.i_SoilTestType[1] = 1;
  Set_Column(soil.profile.P7, 10.0, 10.0);
}

// Subgrade modulus from 100 at the top to 300 at the bottom: 200 at node 2.
void Subgrade_100_300(SoilInput& soil) { Set_Column(soil.profile.P11, 100.0, 300.0); }

void Set_Curve(UserPYCurve& c, double depth, const std::vector<double>& y,
               const std::vector<double>& p) {
  c.Depth = depth;
  c.i_NumPoints = static_cast<std::int32_t>(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) {
    c.Y[i + 1] = y[i];
    c.P[i + 1] = p[i];
  }
}

// Top curve (0, 0), (0.5, 100), (2, 200) at depth 0; bottom curve (0, 0), (1, 300), (3, 600) at
// depth 120.
void User_Curves(SoilInput& soil) {
  Set_Curve(soil.user_curves[1], 0.0, {0.0, 0.5, 2.0}, {0.0, 100.0, 200.0});
  Set_Curve(soil.user_curves[2], 120.0, {0.0, 1.0, 3.0}, {0.0, 300.0, 600.0});
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;

// Print mode at one output depth: the criterion of layer 1 writes the curve for depth `depth`.
void Print_At(Run& run, double depth) {
  run.soil.b_PrintMode = true;
  run.soil.i_FirstNode = run.soil.i_LastNode = 1;
  run.nodes.s[1] = depth;
  ASSERT_TRUE(Run_PY_Criterion(run, 1));
}

// A plot record holding two ES15.7 values and, from column 105, its label.
std::string Plot_Point(const std::string& values, const std::string& label) {
  return values + std::string(104 - values.size(), ' ') + label;
}

// ---- Curves at node 2 against hand calculations -----------------------------------------

// Each case: soil type and properties, units, diameter, cycles of loading, deflection of node 2
// and the soil resistance p = Es y expected there.
struct CurveCase {
  const char* name;
  std::int32_t type;
  void (*fill)(SoilInput&);
  std::int32_t units;
  double b;
  double cycles;
  double y;
  double p;
};

// Loess, qc = 500 psi, b = 24 in, node 2 at s = 60 in >= 2 b (full qc):
//   pu0 = 0.409 qc = 204.5 psi; pu = b pu0 / (1 + 0.24 ln N) = 4908 lb/in for N = 1
//   yref = 0.117 in, Ki = pu / yref = 41948.718 pci
//   p(yref)    = Ki yref / (1 + (1 + 0.1 e^-1)) = 4908 / 2.0367879 = 2409.6765
//   p(10 yref) = pu 10 / (1 + (1 + 0.1 e^-10) 10) = 49080 / 11.0000454 = 4461.7999
//   N = 5: pu = 4908 / (1 + 0.24 * 1.6094379) = 4908 / 1.3862651 = 3540.4484,
//          p(yref) = 3540.4484 / 2.0367879 = 1738.2509
// Piedmont, SPT N60 = 10, USCS: Ei = 22 N60 = 220 pci, b = 24 in:
//   y1 = 0.001 b = 0.024 in, yu = 0.0375 b = 0.9 in, pu = 0.0081120281 b^2 Ei = 1027.9562 lb/in
//   y = 0.012 < y1:  p = Ei b y = 5280 * 0.012 = 63.36
//   y = 0.3:         p = Ei b y (1 - 0.21624703 ln(1000 y / b)) = 1584 (1 - 0.21624703 ln 12.5)
//                      = 1584 * 0.45381868 = 718.84879
//   y = 2 >= yu:     p = pu = 1027.9562
// Piedmont, CPT qc = 1000 kPa, SI, b = 0.6 m: Ei = 0.81358136 qc / 0.0254 = 32030.763 kN/m3;
//   y = 0.006 m (1000 y / b = 10): p = Ei b y (1 - 0.21624703 ln 10) = 115.31075 * 0.50206972
//                                    = 57.894390
// Elastic subgrade, ks = 200 pci at node 2, b = 24 in: p = ks b y = 4800 y for every y.
// User curves at s = 60, half way between the top (depth 0) and bottom (depth 120) curves:
//   y = 0.5: top 100, bottom 300 * 0.5 = 150: p = 125
//   y = 2.5: top beyond its last point 200, bottom 300 + 300 * 1.5 / 2 = 525: p = 362.5
const CurveCase kCurveCases[] = {
    {"LoessAtReferenceDeflection", 12, Loess_500, kUnitsUSCS, 24.0, 1.0, 0.117, 2409.6765},
    {"LoessAtTenReferenceDeflections", 12, Loess_500, kUnitsUSCS, 24.0, 1.0, 1.17, 4461.7999},
    {"LoessAfterFiveCycles", 12, Loess_500, kUnitsUSCS, 24.0, 5.0, 0.117, 1738.2509},
    {"PiedmontLinear", 10, Piedmont_SPT_10, kUnitsUSCS, 24.0, 1.0, 0.012, 63.36},
    {"PiedmontLogarithmic", 10, Piedmont_SPT_10, kUnitsUSCS, 24.0, 1.0, 0.3, 718.84879},
    {"PiedmontUltimate", 10, Piedmont_SPT_10, kUnitsUSCS, 24.0, 1.0, 2.0, 1027.9562},
    {"PiedmontConeSI", 10,
     [](SoilInput& soil) {
       soil.profile.i_SoilTestType[1] = 2;
       Set_Column(soil.profile.P8, 1000.0, 1000.0);
     },
     kUnitsSI, 0.6, 1.0, 0.006, 57.894390},
    {"ElasticSubgrade", 13, Subgrade_100_300, kUnitsUSCS, 24.0, 1.0, 0.5, 2400.0},
    {"ElasticSubgradeLargeDeflection", 13, Subgrade_100_300, kUnitsUSCS, 24.0, 1.0, 50.0, 240000.0},
    {"UserCurvesInside", 14, User_Curves, kUnitsUSCS, 24.0, 1.0, 0.5, 125.0},
    {"UserCurvesBeyondTopCurve", 14, User_Curves, kUnitsUSCS, 24.0, 1.0, 2.5, 362.5},
};

class FieldTestCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(FieldTestCurve, ResistanceAtNode2ByHand) {
  const CurveCase& c = GetParam();
  auto run = One_Layer_Run(c.type, c.fill, c.units, c.b);
  run->data.options.NumberOfCycles = c.cycles;
  run->nodes.y[2] = c.y;
  Compute_PY_Curves(*run, 2, true);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_NEAR(run->nodes.Es[2] * c.y, c.p, c.p * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldTestCurve, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Moduli at small deflection, multipliers and soil movement ---------------------------

TEST(FieldTestCriteria, ModuliAtZeroDeflection) {
  // Loess: the initial slope Ki = 41948.718; Piedmont: b Ei = 5280; elastic subgrade: ks b = 4800;
  // user curves: the first segments' slopes 100 / 0.5 = 200 and 300 / 1 = 300, half way: 250.
  struct Case {
    std::int32_t type;
    void (*fill)(SoilInput&);
    double Es;
  };
  const Case cases[] = {{12, Loess_500, 41948.718},
                        {10, Piedmont_SPT_10, 5280.0},
                        {13, Subgrade_100_300, 4800.0},
                        {14, User_Curves, 250.0}};
  for (const Case& c : cases) {
    auto run = One_Layer_Run(c.type, c.fill);
    Compute_PY_Curves(*run, 2, true);
    EXPECT_NEAR(run->nodes.Es[2], c.Es, c.Es * 1e-7) << "type " << c.type;
  }
}

TEST(FieldTestCriteria, MultipliersAndSoilMovementOnTheElasticSubgrade) {
  auto run = One_Layer_Run(13, Subgrade_100_300);
  run->data.options.i_NumPYMultipliers = 2;
  run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 2.0};
  run->data.interaction.PYModifierTable[2] = {120.0, 0.5, 2.0};
  run->data.interaction.i_NumSoilMovePoints = 2;
  run->nodes.y[2] = 1.0;
  run->nodes.ys[2] = 0.25;
  Compute_PY_Curves(*run, 2, true);
  // pm ks b / ym = 0.5 * 4800 / 2; the soil moves the node by ys Es (no distributed load).
  EXPECT_DOUBLE_EQ(run->nodes.Es[2], 1200.0);
  EXPECT_DOUBLE_EQ(run->nodes.Qs[2], 300.0);
}

TEST(FieldTestCriteria, PiedmontWritesNoSoilMovementLoad) {
  auto run = One_Layer_Run(10, Piedmont_SPT_10);
  run->data.interaction.i_NumSoilMovePoints = 2;
  run->nodes.y[2] = 0.3;
  run->nodes.ys[2] = 0.1;
  Compute_PY_Curves(*run, 2, true);
  EXPECT_GT(run->nodes.Es[2], 0.0);
  EXPECT_EQ(run->nodes.Qs[2], 0.0);
}

TEST(FieldTestCriteria, PiedmontWithoutCorrelationHasNoResistance) {
  // General units: no correlation, the modulus stays at 0 from the first node on.
  auto run = One_Layer_Run(10, Piedmont_SPT_10, kUnitsGeneral);
  run->nodes.y[2] = 0.3;
  Compute_PY_Curves(*run, 2, true);
  EXPECT_EQ(run->nodes.Es[1], 0.0);
  EXPECT_EQ(run->nodes.Es[2], 0.0);
}

TEST(FieldTestCriteria, UserCurvesOutsideTheirDepthsGiveNoResistance) {
  auto run = One_Layer_Run(14, [](SoilInput& soil) {
    User_Curves(soil);
    soil.user_curves[1].Depth = 30.0; // node 1 (s = 0) lies above the top curve
  });
  run->nodes.y[1] = 1.0;
  Compute_PY_Curves(*run, 2, true);
  EXPECT_EQ(run->nodes.Es[1], 0.0);
  EXPECT_GT(run->nodes.Es[2], 0.0);
}

TEST(FieldTestCriteria, UserCurveValueAtItsEnds) {
  UserPYCurve c;
  Set_Curve(c, 0.0, {0.0, 0.5, 2.0}, {10.0, 100.0, 200.0});
  EXPECT_EQ(fn_User_Curve_p(c, 0.0), 10.0);  // exactly the first y: the first p
  EXPECT_EQ(fn_User_Curve_p(c, 2.0), 200.0); // the last point
  EXPECT_EQ(fn_User_Curve_p(c, 9.0), 200.0); // level beyond it
  EXPECT_DOUBLE_EQ(fn_User_Curve_p(c, 1.25), 150.0);
  // A curve that starts away from the origin: straight from the origin to its first point.
  Set_Curve(c, 0.0, {0.5, 2.0}, {100.0, 200.0});
  EXPECT_DOUBLE_EQ(fn_User_Curve_p(c, 0.25), 50.0);
}

// Pn = 200 at the top (depth 0) and 600 at the bottom (depth 120); nodes at s = 0, 60, 120 with
// h = 60: h (200 + 400 + 600) = 72000.
TEST(FieldTestCriteria, UserCurvesAddTheirLastValuesToTheLayerTotal) {
  auto run = One_Layer_Run(14, User_Curves);
  run->soil.Fu_Layer1[1] = 5.0; // left from an earlier pass: reset
  Compute_PY_Curves(*run, 2, true);
  EXPECT_DOUBLE_EQ(run->soil.Fu_Layer1[1], 72000.0);
}

// ---- Input Data Error 70 -------------------------------------------------------------------

TEST(FieldTestCriteria, LoessBeyondTenCyclesIsInputError70) {
  const double cycles[] = {10.0, 10.2, -10.2};
  const std::int32_t status[] = {0, 170, 170};
  for (int k = 0; k < 3; ++k) {
    auto run = One_Layer_Run(12, Loess_500);
    run->data.options.NumberOfCycles = cycles[k];
    Compute_PY_Curves(*run, 2, true);
    EXPECT_EQ(run->rc.status, status[k]) << cycles[k];
  }
  auto run = One_Layer_Run(12, Loess_500);
  run->data.options.NumberOfCycles = 10.2;
  Compute_PY_Curves(*run, 2, true);
  const std::string block =
      "\n\n**** Input Data Error No. 70 ****\n\n"
      "PROBLEM: Soil layer 1 is a loess and the input value for the number of cycles of "
      "loading =         10.2\n"
      "This value is greater than 10. The soil model for loess is valid only for 1 to 10 "
      "cycles of loading. \n"
      "SOLUTION: Revise the input data so that the number of cycles of loading is in the "
      "range of 1 to 10.\n\n";
  EXPECT_EQ(run->rc.report.text.substr(0, block.size()), block);
  EXPECT_EQ(run->rc.messages.text.find("Input Data Error No. 70"), std::string::npos);
  EXPECT_EQ(run->nodes.Es[1], 0.0); // stopped before the nodes
}

// ---- Printed curves ----------------------------------------------------------------------

TEST(FieldTestPrint, LoessBlockAndCurve) {
  auto run = One_Layer_Run(12, Loess_500);
  Print_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[2], "p-y Curve for Loess");
  EXPECT_EQ(report[3], "");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Soil Layer Number", "         1")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Depth below pile head", "       5.000 ft")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Cone tip resistance", "     500.000 psi ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("p_u", "    4908.000 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Number of Cycles of Loading", "          1. cycles")));
  EXPECT_TRUE(Holds_Line(text, "        y, in " + std::string(7, ' ') + "p, lbs/in "));
  EXPECT_TRUE(Holds_Line(text, "---------------   ---------------"));
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0],
            Plot_Point("  6.0000000E+01   17",
                       "Line 7:  p-y curve depth in Loess, no. p-y points on curve no. 1"));
  // Fifth point: y' = yref, p = 2409.6765 (hand calculation above).
  EXPECT_EQ(plot[5], Plot_Point("  1.1700000E-01  2.4096765E+03", "Line 8(5): y, p, for Loess"));
  EXPECT_EQ(run->nodes.Es[1], 0.0);
}

TEST(FieldTestPrint, LoessNearThePileHeadPrintsTheAdjustedResistance) {
  // One diameter down: three quarters of the measured 500 psi.
  auto run = One_Layer_Run(12, Loess_500);
  Print_At(*run, 24.0);
  EXPECT_TRUE(Holds_Line(run->rc.report.text,
                         Value_Line("Depth Adj. Cone tip resistance", "     375.000 psi ")));
}

TEST(FieldTestPrint, PiedmontFieldTestLines) {
  struct Case {
    std::int32_t test;
    std::int32_t units;
    std::string type_line;
    std::string value_line; // empty: none
  };
  const Case cases[] = {
      {1, kUnitsUSCS, Value_Line("Type of Field Test", "Standard Penetration Test"),
       Value_Line("SPT  N60-value", "      10.000 blows/ft")},
      {1, kUnitsSI, Value_Line("Type of Field Test", "Standard Penetration Test"),
       Value_Line("SPT  N60-value", "      10.000 blows/0.3 m")},
      {2, kUnitsUSCS, Value_Line("Type of Field Test", "Cone Penetration Test"),
       Value_Line("CPT qc", "      10.000 psi")},
      {3, kUnitsSI, Value_Line("Type of Field Test", "Dilatometer Test"),
       Value_Line("DMT Edmt", "      10.000 kPa")},
      {4, kUnitsUSCS, Value_Line("Type of Field Test", "Pressuremeter Test"),
       Value_Line("DMT Epmt", "      10.000 psi")},
      {4, kUnitsGeneral, Value_Line("Type of Field Test", "Pressuremeter Test"), ""},
  };
  for (const Case& c : cases) {
    auto run = One_Layer_Run(
        10,
        [&c](SoilInput& soil) {
          soil.profile.i_SoilTestType[1] = c.test;
          for (ProfileColumn* col :
               {&soil.profile.P7, &soil.profile.P8, &soil.profile.P9, &soil.profile.P10})
            Set_Column(*col, 10.0, 10.0);
        },
        c.units);
    Print_At(*run, 60.0);
    const std::string& text = run->rc.report.text;
    EXPECT_TRUE(Holds_Line(text, c.type_line)) << c.test;
    if (!c.value_line.empty()) {
      EXPECT_TRUE(Holds_Line(text, c.value_line)) << c.test;
    }
    EXPECT_EQ(text.find("N60-value") == std::string::npos &&
                  text.find("CPT qc") == std::string::npos &&
                  text.find("DMT E") == std::string::npos,
              c.value_line.empty())
        << c.test;
  }
}

TEST(FieldTestPrint, PiedmontBlockAndLastPoint) {
  auto run = One_Layer_Run(10, Piedmont_SPT_10);
  Print_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  EXPECT_EQ(Lines_Of(text)[2], "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  EXPECT_TRUE(Holds_Line(
      text, Value_Line("Initial p-y Modulus from Field Tests", "     220.000 psi /in ")));
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], Plot_Point("  6.0000000E+01   17",
                                "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y "
                                "points on curve no. 1"));
  // Points 2 and 16 are y1 = 0.024 (p = Ei b y1 = 126.72) and yu = 0.9 (pu); the last one lies
  // at 1.05 yu on the plateau. The single-precision factors 0.001, 0.0375 and 1.05 show in the
  // eighth digit of y.
  EXPECT_EQ(plot[2], Plot_Point("  2.4000001E-02  1.2672000E+02",
                                "Line 8(2): y, p, for Piedmont residual soil"));
  EXPECT_EQ(plot[16], Plot_Point("  9.0000004E-01  1.0279562E+03",
                                 "Line 8(16): y, p, for Piedmont residual soil"));
  EXPECT_EQ(plot[17], Plot_Point("  9.4499999E-01  1.0279562E+03",
                                 "Line 8(17): y, p, for Piedmont residual soil"));
}

TEST(FieldTestPrint, ElasticSubgradeEndsAtTwoDiameters) {
  auto run = One_Layer_Run(13, Subgrade_100_300);
  run->data.options.i_NumPYMultipliers = 2;
  run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 2.0};
  run->data.interaction.PYModifierTable[2] = {120.0, 0.5, 2.0};
  Print_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  EXPECT_EQ(Lines_Of(text)[2], "p-y Curve for Elastic Subgrade");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Elastic Subgrade Modulus", "     200.000 lbs/in **3")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("y-multiplier", "     2.00000")));
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  // y' = 2 b = 48: y = ym y' = 96, p = pm ks b y' = 0.5 * 4800 * 48 = 115200.
  EXPECT_EQ(plot[17],
            Plot_Point("  9.6000000E+01  1.1520000E+05", "Line 8(17): y, p, for elastic subgrade"));
}

TEST(FieldTestPrint, UserCurveRowsAndRecords) {
  auto run = One_Layer_Run(14, User_Curves);
  Print_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  EXPECT_EQ(report[2], "p-y Curve Computed by Interpolation Between User-input Curves");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Soil Layer Number", "           1")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pile diameter", "      24.000 in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("p-multiplier", "       1.000")));
  EXPECT_TRUE(Holds_Line(text, "      y, in " + std::string(12, ' ') + "p, lbs/in "));
  EXPECT_TRUE(Holds_Line(text, "----------------    ----------------"));
  // Last point y' = 0.1 b = 2.4: top curve 200 (beyond its end), bottom 300 + 300 * 1.4 / 2 =
  // 510, half way 355.
  EXPECT_EQ(report.back(), "         2.4000" + std::string(5, ' ') + "       355.0000");
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[1], Plot_Point("  0.0000000E+00  0.0000000E+00",
                                "Line 8( 1): y, p, for user-input p-y curve"));
  EXPECT_EQ(plot[17], Plot_Point("  2.4000000E+00  3.5500000E+02",
                                 "Line 8(17): y, p, for user-input p-y curve"));
  // One addition per printed point: 17 h Pn, the last values interpolated to s = 60 being 400.
  EXPECT_DOUBLE_EQ(run->soil.Fu_Layer1[1], 17 * 60.0 * 400.0);
}

// ---- A whole run against the closed form of a beam on an elastic foundation ---------------

// A long elastic pile (EI = 29e6 psi * 2549.4 in^4) in a subgrade of ks = 100 pci, b = 24 in, so
// k = ks b = 2400 psi and beta = (k / (4 EI))^(1/4) = 0.0094916 /in (beta L = 6.8: long pile).
// Pile-head deflection under a 20000 lb shear: free head 2 V beta / k = 0.158193 in; fixed head
// V beta / k = 0.0790966 in. The finite differences (h = 7.2 in) come within a few tenths of a
// percent.
TEST(FieldTestRun, ElasticSubgradePileMatchesTheClosedForm) {
  std::string input =
      test::Read_File(std::string(KAVRO_EXAMPLES_DIR) + "/elastic-subgrade-pipe.inp");
  const std::size_t at = input.find("13 0.0 60.0\n110 50\n110 250\n");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 27, "13 0.0 60.0\n110 100\n110 100\n");
  test::RunFolder folder;
  ASSERT_EQ(folder.Run_Input(input), 0) << folder.Report();
  const std::string report = folder.Report();
  const std::regex head(R"(Pile-head deflection\s+=\s+([0-9.Ee+-]+) inches)");
  std::vector<double> y0;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), head);
       it != std::sregex_iterator(); ++it)
    y0.push_back(std::stod((*it)[1]));
  ASSERT_EQ(y0.size(), 2u);
  const double EI = 29.0e6 * 2549.4;
  const double k = 2400.0;
  const double beta = std::pow(k / (4.0 * EI), 0.25);
  EXPECT_NEAR(y0[0], 2.0 * 20000.0 * beta / k, 0.005 * y0[0]);
  EXPECT_NEAR(y0[1], 20000.0 * beta / k, 0.005 * y0[1]);
}

} // namespace
} // namespace kavro
