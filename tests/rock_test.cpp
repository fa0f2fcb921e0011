// Tests of the rock p-y criteria (weak rock, vuggy limestone, massive rock), the weak-rock
// properties versus depth and the strength lookup of massive rock. Values are in computation
// units (USCS: inches, pounds, psi, pci).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "output/unit_labels.h"
#include "run_folder.h"
#include "soil/hoek_brown.h"
#include "soil/py_curves.h"
#include "soil/rock.h"
#include "report_lines.h"

namespace kavro {
namespace {

constexpr std::int32_t kSoftClay = 1, kSand = 5, kWeakRock = 8, kVuggy = 9, kMassRock = 16;

// One layer of a fixture: the strength column, k_rm (third column), RQD (sixth column), the
// initial modulus of rock and the effective unit weight, each at the layer's top and bottom.
struct RockLayer {
  std::int32_t type = kWeakRock;
  double top = 0.0, bottom = 0.0;
  double q_top = 500.0, q_bottom = 500.0;
  double krm_top = 0.0005, krm_bottom = 0.0005;
  double rqd_top = 50.0, rqd_bottom = 50.0;
  double eir_top = 1.0E5, eir_bottom = 1.0E5;
  double gamma = 0.08;
};

RockLayer Layer(std::int32_t type, double top, double bottom, double q = 500.0) {
  RockLayer l;
  l.type = type;
  l.top = top;
  l.bottom = bottom;
  l.q_top = l.q_bottom = q;
  return l;
}

// A run with the given layers and a vertical pile of diameter b and length L in `increments`;
// a node on an interface belongs to the lower layer.
std::unique_ptr<Run> Make_Run(const std::vector<RockLayer>& layers, double L = 240.0,
                              int increments = 4, double b = 24.0,
                              std::int32_t units = kUnitsUSCS) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  run->data.options.i_NumPileIncrements = increments;
  Set_Unit_Labels(run->units, units);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = static_cast<std::int32_t>(layers.size());
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2 * soil.i_Number_of_Layers;
  soil.Xgs = layers.front().top;
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const RockLayer& l = layers[k];
    const int j = static_cast<int>(k) + 1;
    soil.layers[j] = {l.type, l.top, l.bottom, 0.0, 0.0, l.eir_top, l.eir_bottom};
    const double depth[] = {l.top, l.bottom}, q[] = {l.q_top, l.q_bottom};
    const double krm[] = {l.krm_top, l.krm_bottom}, rqd[] = {l.rqd_top, l.rqd_bottom};
    for (int e = 0; e < 2; ++e) {
      const int i = 2 * j - 1 + e;
      soil.profile.XP[i] = soil.unit_weights.Depth[i] = depth[e];
      soil.profile.CP[i] = q[e];
      soil.profile.P3[i] = krm[e];
      soil.profile.P6[i] = rqd[e];
      soil.unit_weights.EffUnitWeight[i] = l.gamma;
    }
  }
  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[2] = L;
  pile.Diameter[1] = pile.Diameter[2] = b;
  NodeArrays& nodes = run->nodes;
  nodes.n = increments + 1;
  nodes.L = L;
  nodes.h = L / increments;
  for (int m = 1; m <= nodes.n; ++m) nodes.s[m] = nodes.x[m] = (m - 1) * nodes.h;
  for (int j = soil.i_Number_of_Layers; j >= 1; --j) {
    const bool b_last = j == soil.i_Number_of_Layers;
    for (int m = 1; m <= nodes.n; ++m) {
      const double x = nodes.x[m];
      if (x < soil.layers[j].XLayerTop) continue;
      if (x < soil.layers[j].XLayerBottom || (b_last && x <= soil.layers[j].XLayerBottom)) {
        if (nodes.i_TopNodeInLayer[j] == 0) nodes.i_TopNodeInLayer[j] = m;
        nodes.i_BottomNodeInLayer[j] = m;
      }
    }
  }
  return run;
}

// Runs the criterion of layer j alone over the layer's nodes (normal mode).
void Run_Layer(Run& run, int j) {
  run.soil.i_FirstNode = run.nodes.i_TopNodeInLayer[j];
  run.soil.i_LastNode = run.nodes.i_BottomNodeInLayer[j];
  ASSERT_TRUE(Run_PY_Criterion(run, j));
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;
using test::Holds;

// ---- Curves at one depth, by hand ---------------------------------------------------------

// Weak rock, qur = 500 psi, RQD = 50 %, Eir = 100000 psi, k_rm = 0.0005, b = 24 in; the
// constants are single precision (1/150 = 0.0066666668, 1.4, 5.2, 1.333, 1.0E-8).
//   alpha_r = 1 - 50 * 0.0066666668 = 0.66666666
//   yrm     = 0.0005 * 24 = 0.012 in; yrm^0.25 = 0.33097509
// Shallow, 60 in into rock (node at 60 in of a layer from 0, or at 120 in of a weak rock layer
// under 60 in of sand, which does not count): xr = 60 + 1e-8 <= 3 b = 72
//   pur = alpha_r qur b (1 + 1.4 xr / b) = 8000 * 4.5 = 36000 (35999.99909 in single precision)
//   Kir = 100 + 400 xr / (3 b) = 433.33333; Mir = Kir Eir = 4.3333333e7
//   y_A = (pur / (2 yrm^0.25 Mir))^1.333 = (1.2550e-3)^1.333 = 1.3568e-4 in
// Deep, weak rock under 60 in of vuggy limestone, node at 120 in: xr = 60 + 60 > 72
//   pur = 5.2 alpha_r qur b = 41600 (41599.99797); Kir = 500; Mir = 5e7; y_A = 1.3595e-4 in
// Es = Mir below y_A; above, p = min(pur, 0.5 pur (y / yrm)^0.25) and Es = p / y:
//   y = 0.05 in: (0.05 / 0.012)^0.25 = 1.4287202: shallow p = 25716.96322, deep p = 29717.37902
//   y = 1 in: 0.5 (1 / 0.012)^0.25 = 1.51 > 1: p = pur
// Vuggy limestone, qu = 2000 psi (c = 1000 psi), gamma = 0.08 pci, b = 24 in, node at 120 in:
//   ya = 0.0004 b = 0.0096; pa = 0.8 b c = 19200; Ki = 2000 c = 2e6
//   yu = (b c - pa) / (100 c) + ya = 4800 / 1e5 + 0.0096 = 0.0576
//   y = 0.005 < ya: p = Ki y = 10000, Es = 2e6
//   y = 0.03: p = pa + 100 c (y - ya) = 19200 + 2040 = 21240, Es = 708000
//   y = 0.1 > yu: p = 0.5 gamma b xg = 0.5 * 0.08 * 24 * 120 = 115.2, Es = 1152
//   y = 0: Es = Ki / ym = 2e6
struct CurveCase {
  const char* what;
  std::vector<RockLayer> layers;
  int j, m;
  double y;
  double Es;
};

TEST(RockCurves, ModulusAtOneDepthByHand) {
  const std::vector<RockLayer> weak = {Layer(kWeakRock, 0, 240)};
  const std::vector<RockLayer> under_sand = {Layer(kSand, 0, 60, 0), Layer(kWeakRock, 60, 240)};
  const std::vector<RockLayer> under_vuggy = {Layer(kVuggy, 0, 60, 2000),
                                              Layer(kWeakRock, 60, 240)};
  const std::vector<RockLayer> vuggy = {Layer(kVuggy, 0, 240, 2000)};
  const CurveCase cases[] = {
      {"weak rock, linear part", weak, 1, 2, 1.0E-5, 43333333.33888889},
      {"weak rock, rising part", weak, 1, 2, 0.05, 25716.96321862918 / 0.05},
      {"weak rock, ultimate", weak, 1, 2, 1.0, 35999.999091970545},
      {"weak rock under sand", under_sand, 2, 3, 0.05, 25716.96321862918 / 0.05},
      {"weak rock under limestone, linear", under_vuggy, 2, 3, 1.0E-5, 5.0E7},
      {"weak rock under limestone, rising", under_vuggy, 2, 3, 0.05, 29717.37901904644 / 0.05},
      {"weak rock under limestone, ultimate", under_vuggy, 2, 3, 1.0, 41599.99797046187},
      {"limestone, initial slope", vuggy, 1, 3, 0.005, 2.0E6},
      {"limestone, second slope", vuggy, 1, 3, 0.03, 708000.0},
      {"limestone, beyond yu", vuggy, 1, 3, 0.1, 1152.0},
      {"limestone, no deflection", vuggy, 1, 3, 0.0, 2.0E6},
  };
  for (const CurveCase& k : cases) {
    auto run = Make_Run(k.layers);
    run->nodes.y[k.m] = k.y;
    Run_Layer(*run, k.j);
    ASSERT_EQ(run->rc.status, 0) << k.what << "\n" << run->rc.report.text;
    EXPECT_NEAR(run->nodes.Es[k.m], k.Es, k.Es * 1.0E-12) << k.what;
  }
}

// Multipliers pm = 0.5, ym = 2 over the whole pile. Weak rock at y = 0.1 in: y' = 0.05 and
// Es = pm p(y') / (ym y') = 0.5 * 25716.96322 / 0.1; below y_A the initial modulus Mir is used
// without the multipliers. Limestone at y = 0.06 in: y' = 0.03, Es = 0.5 * 21240 / 0.06 = 177000;
// at y = 0, Es = Ki / ym = 1e6.
TEST(RockCurves, MultipliersScaleTheCurve) {
  struct Case {
    std::int32_t type;
    double q, y, Es;
  };
  const Case cases[] = {{kWeakRock, 500, 0.1, 0.5 * 25716.96321862918 / 0.1},
                        {kWeakRock, 500, 2.0E-5, 43333333.33888889},
                        {kVuggy, 2000, 0.06, 177000.0},
                        {kVuggy, 2000, 0.0, 1.0E6}};
  for (const Case& k : cases) {
    auto run = Make_Run({Layer(k.type, 0, 240, k.q)});
    run->data.options.i_NumPYMultipliers = 2;
    run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 2.0};
    run->data.interaction.PYModifierTable[2] = {240.0, 0.5, 2.0};
    run->nodes.y[2] = k.y;
    run->nodes.y[3] = k.y;
    Run_Layer(*run, 1);
    const int m = k.type == kWeakRock ? 2 : 3;
    EXPECT_NEAR(run->nodes.Es[m], k.Es, k.Es * 1.0E-12) << "type " << k.type << ", y = " << k.y;
  }
}

// Weak rock follows the deflection relative to the moving soil and writes the soil-movement load;
// limestone ignores soil movement altogether.
TEST(RockCurves, SoilMovement) {
  for (std::int32_t type : {kWeakRock, kVuggy}) {
    auto run = Make_Run({Layer(type, 0, 240, type == kVuggy ? 2000 : 500)});
    run->data.interaction.i_NumSoilMovePoints = 2;
    const double y = type == kVuggy ? 0.03 : 0.06;
    run->nodes.y[3] = y;
    run->nodes.ys[3] = 0.01;
    Run_Layer(*run, 1);
    if (type == kVuggy) {
      EXPECT_NEAR(run->nodes.Es[3], 708000.0, 1e-6);
      EXPECT_EQ(run->nodes.Qs[3], 0.0);
    } else {
      // Node at 120 in, 120 in into rock: the deep curve of the table above at y' = 0.05.
      const double Es = 29717.37901904644 / 0.05;
      EXPECT_NEAR(run->nodes.Es[3], Es, Es * 1e-12);
      EXPECT_NEAR(run->nodes.Qs[3], 0.01 * Es, 1e-6);
    }
  }
}

TEST(RockCurves, FullRockQualityLeavesOneThirdOfTheStrength) {
  auto run = Make_Run({Layer(kWeakRock, 0, 240)});
  run->data.soil.profile.P6[1] = run->data.soil.profile.P6[2] = 100.0;
  run->nodes.y[1] = 1.0; // node at the top: xr = 1e-8, pur = alpha_r qur b, reached at y = 1
  Run_Layer(*run, 1);
  const double alpha_r = 1.0 - 100.0 * static_cast<double>(0.0066666668f);
  const double pur = alpha_r * 500.0 * 24.0 * (1.0 + static_cast<double>(1.4f) * 1.0E-8f / 24.0);
  EXPECT_NEAR(alpha_r, 1.0 / 3.0, 1e-7);
  EXPECT_NEAR(run->nodes.Es[1], pur, 1e-9);
}

// ---- Printed curves -----------------------------------------------------------------------

// Weak rock at an output depth of 60 in (5 ft), the shallow case above. The last point is
// 20 yrm = 0.24 in on the flat part, p = pur = 35999.99909.
TEST(RockCurves, PrintedWeakRockBlock) {
  auto run = Make_Run({Layer(kWeakRock, 0, 240)});
  run->soil.b_PrintMode = true;
  run->soil.i_FirstNode = run->soil.i_LastNode = 1;
  run->nodes.s[1] = 60.0;
  ASSERT_TRUE(Run_PY_Criterion(*run, 1));
  ASSERT_EQ(run->rc.status, 0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[2], "p-y Curve Computed Using Weak Rock Criteria");
  EXPECT_EQ(report[3], "");
  const std::pair<const char*, const char*> lines[] = {
      {"Depth below pile head", "       5.000 ft"},
      {"Unconfined Compressive Strength", "     500.000 lbs/in**2"},
      {"Avg. Eff. Unit Weight", "   138.24000 pcf"},
      {"Xr", "      60.000 in "},
      {"RQD", "      50.000 %"},
      {"Eir", "     100000. lbs/in**2"},
      {"Pu", "   35999.999 lbs/in "},
      {"K_ir", " 4.33333E+07 lbs/in**2"},
      {"Alpha_r", "       0.667"},
      {"Yu", "     0.90000 in "},
      {"Y_A", " 1.35677E-04 in "},
  };
  for (const auto& [label, value] : lines) EXPECT_TRUE(Holds_Line(text, Value_Line(label, value)));
  EXPECT_TRUE(Holds_Line(text, "        y, in " + std::string(15, ' ') + "p, lbs/in "));
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                         "Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17], "  2.4000000E-01  3.5999999E+04" + std::string(74, ' ') +
                          "Line 8(17): y, p, for weak rock");
  EXPECT_EQ(run->nodes.Es[1], 0.0);
}

// Limestone at 120 in: the last point is yu = 0.0576 in where p = b c = 24000.
TEST(RockCurves, PrintedLimestoneBlock) {
  auto run = Make_Run({Layer(kVuggy, 0, 240, 2000)});
  run->soil.b_PrintMode = true;
  run->soil.i_FirstNode = run->soil.i_LastNode = 1;
  run->nodes.s[1] = 120.0;
  ASSERT_TRUE(Run_PY_Criterion(*run, 1));
  const std::string& text = run->rc.report.text;
  EXPECT_TRUE(Holds_Line(text, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria"));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Uniaxial Compressive Strength", "    2000.000 psi ")));
  EXPECT_TRUE(Holds_Line(text, "        y, in " + std::string(7, ' ') + "p, lbs/in "));
  EXPECT_TRUE(Holds_Line(text, "---------------   ---------------"));
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[17], "  5.7600000E-02  2.4000000E+04" + std::string(74, ' ') +
                          "Line 8(17): y, p, for vuggy limestone rock");
}

// ---- Warnings -----------------------------------------------------------------------------

// A single layer of five nodes holds no interface: every node checks its values.
TEST(RockWarnings, OutOfRangeValues) {
  struct Case {
    std::int32_t type, units;
    double q, krm;
    int warning, count;
  };
  const Case cases[] = {
      {kWeakRock, kUnitsUSCS, 99.0, 0.0005, 3071, 5},
      {kWeakRock, kUnitsUSCS, 100.0, 0.0005, 3071, 0},
      {kWeakRock, kUnitsUSCS, 1001.0, 0.0005, 3072, 5},
      {kWeakRock, kUnitsSI, 689.0, 0.0005, 3073, 5},
      {kWeakRock, kUnitsSI, 6896.0, 0.0005, 3074, 5},
      {kWeakRock, kUnitsUSCS, 500.0, 0.00004, 316, 5},
      {kWeakRock, kUnitsUSCS, 500.0, 0.0006, 317, 5},
      {kWeakRock, kUnitsUSCS, 500.0, 0.0005, 317, 0},
      // Limestone: c = qu / 2 outside 500..2500 psi or 3447.38..17236.89 kPa, below the top only.
      {kVuggy, kUnitsUSCS, 999.0, 0.0, 308, 4},
      {kVuggy, kUnitsUSCS, 5000.0, 0.0, 308, 0},
      {kVuggy, kUnitsUSCS, 5002.0, 0.0, 308, 4},
      {kVuggy, kUnitsSI, 6894.0, 0.0, 308, 4},
      {kVuggy, kUnitsSI, 34474.0, 0.0, 308, 4},
      {kVuggy, kUnitsSI, 20000.0, 0.0, 308, 0},
  };
  for (const Case& k : cases) {
    RockLayer l = Layer(k.type, 0, 240, k.q);
    l.krm_top = l.krm_bottom = k.krm;
    auto run = Make_Run({l}, 240, 4, 24.0, k.units);
    Run_Layer(*run, 1);
    EXPECT_EQ(run->rc.status, 0);
    EXPECT_EQ(run->rc.warnings.count[k.warning], k.count) << "q = " << k.q << ", k_rm = " << k.krm;
  }
}

// ---- Errors -------------------------------------------------------------------------------

TEST(RockErrors, WeakRockInputChecks) {
  // Zero strength at the top: Input Data Error 62.
  auto run = Make_Run({Layer(kWeakRock, 0, 240, 0.0)});
  Run_Layer(*run, 1);
  EXPECT_EQ(run->rc.status, 162);
  for (const std::string* text : {&run->rc.report.text, &run->rc.messages.text}) {
    EXPECT_TRUE(Holds(*text, "**** Input Data Error No. 62 ****\n\n"
                             "Problem:   The input value for compressive strength is less than or "
                             "equal to zero.\n\nSolution:  Check the input values for layer 1\n"));
  }

  // k_rm of zero: Input Data Error 63 with its own code text.
  RockLayer l = Layer(kWeakRock, 0, 240);
  l.krm_top = l.krm_bottom = 0.0;
  run = Make_Run({l});
  Run_Layer(*run, 1);
  EXPECT_EQ(run->rc.status, 163);
  EXPECT_TRUE(Holds(run->rc.messages.text,
                    "**** Input Data Error No. 63 ****\n\nProblem:  The input value for k_rm for "
                    "weak rock is less than or equal to zero.\n\nSolution: Check the input values "
                    "for layer 1\n\n"));
  EXPECT_TRUE(Holds(run->rc.report.text, "due to input error number INP00163"));

  // A pile of zero diameter has yrm = 0: Runtime Error 22.
  run = Make_Run({Layer(kWeakRock, 0, 240)}, 240, 4, 0.0);
  Run_Layer(*run, 1);
  EXPECT_EQ(run->rc.status, 222);
  EXPECT_TRUE(Holds(run->rc.report.text,
                    "**** Runtime Error No. 22 ****\n\n"
                    "An error was detected when computing the p-y curve for weak rock.     \n"
                    "Problem:  The input value for k_rm is less than or equal to 0. \n\n"
                    "Solution:  Check the input values for the week rock properties in the soil "
                    "layer 1\n\n"));
}

// The pile ends on the interface of two weak rock layers; its tip node is the last node of the
// upper layer and takes the upper layer's zero strength there: Input Data Error 16.
TEST(RockErrors, NoStrengthBelowTheFirstNodeIsInputError16) {
  RockLayer upper = Layer(kWeakRock, 0, 120);
  upper.q_bottom = 0.0;
  auto run = Make_Run({upper, Layer(kWeakRock, 120, 240)}, 120, 2);
  run->soil.i_FirstNode = 1;
  run->soil.i_LastNode = 3;
  Run_PY_Criterion(*run, 1);
  EXPECT_EQ(run->rc.status, 116);
  EXPECT_TRUE(Holds(run->rc.report.text,
                    "**** Input Data Error No. 16 ****\n\n"
                    "An error was detected when computing the p-y curve for weak rock.\n"
                    "Problem:   The input value for the compressive strength of a weak rock was \n"
                    "           input as negative or zero (0).\n\n"
                    "Solution:  Check the depth values for soil layering and soil shear strength \n"
                    "           values and correct the input data.\n\n"));
}

// ---- Weak-rock properties versus depth ----------------------------------------------------

// Layers 0..120 and 120..240 with RQD 40/0 and 60/80, k_rm 0.0001/0.0002 and 0.0003/0.0004.
std::unique_ptr<Run> Two_Rock_Layers(double rqd_upper_bottom = 0.0) {
  RockLayer upper = Layer(kWeakRock, 0, 120);
  upper.rqd_top = 40.0;
  upper.rqd_bottom = rqd_upper_bottom;
  upper.krm_top = 0.0001;
  upper.krm_bottom = 0.0002;
  upper.eir_top = 1000.0;
  upper.eir_bottom = 3000.0;
  RockLayer lower = Layer(kWeakRock, 120, 240);
  lower.rqd_top = 60.0;
  lower.rqd_bottom = 80.0;
  lower.krm_top = 0.0003;
  lower.krm_bottom = 0.0004;
  return Make_Run({upper, lower});
}

TEST(RockProperties, RqdAtDepthsAndInterfaces) {
  struct Case {
    double rqd_upper_bottom, x, L, rqd;
  };
  const Case cases[] = {
      {0.0, 60.0, 240.0, 20.0},   // half way between 40 and 0
      {0.0, 120.0, 240.0, 60.0},  // upper value not given: the lower one
      {20.0, 120.0, 240.0, 40.0}, // both given: the mean
      {20.0, 120.0, 120.0, 40.0}, // also at the pile tip
      {20.0, 240.0, 240.0, 80.0}, // bottom of the profile
  };
  for (const Case& k : cases) {
    auto run = Two_Rock_Layers(k.rqd_upper_bottom);
    run->nodes.L = k.L;
    EXPECT_DOUBLE_EQ(fn_RQD(*run, k.x), k.rqd) << "x = " << k.x;
    EXPECT_EQ(run->rc.status, 0);
  }
  // A lower value of 0 is not averaged in: the upper value.
  auto run = Two_Rock_Layers(30.0);
  run->data.soil.profile.P6[3] = 0.0;
  EXPECT_DOUBLE_EQ(fn_RQD(*run, 120.0), 30.0);
}

TEST(RockProperties, RqdErrors) {
  auto run = Two_Rock_Layers();
  EXPECT_EQ(fn_RQD(*run, 241.0), 0.0);
  EXPECT_EQ(run->rc.status, 131);
  EXPECT_TRUE(Holds(run->rc.messages.text,
                    "Problem:  The value for a pile station depth is   2.4100E+02\n"
                    "This depth is below the deepest extent of the input data for\n"
                    "RQD versus depth.\n"));
  run = Two_Rock_Layers();
  run->data.soil.profile.P6[4] = 150.0; // 60 to 150 in the lower layer
  EXPECT_EQ(fn_RQD(*run, 180.0), 0.0);
  EXPECT_EQ(run->rc.status, 149);
  EXPECT_TRUE(Holds(run->rc.report.text, "The interpolated value of RQD =   1.0500E+02 %\n\n"));
}

TEST(RockProperties, KrmAndInitialModulus) {
  auto run = Two_Rock_Layers();
  EXPECT_DOUBLE_EQ(fn_Krm(*run, 60.0), 0.00015);
  EXPECT_DOUBLE_EQ(fn_Krm(*run, 0.0), 0.0001);
  EXPECT_DOUBLE_EQ(fn_Krm(*run, 120.0), 0.0003); // the lower layer on the interface
  EXPECT_DOUBLE_EQ(fn_Krm(*run, 250.0), 0.0);
  run->nodes.L = 120.0;
  EXPECT_DOUBLE_EQ(fn_Krm(*run, 120.0), 0.0002); // at the pile tip, the upper layer
  EXPECT_DOUBLE_EQ(fn_Eir(*run, 1, 30.0), 1500.0);
  EXPECT_EQ(run->rc.status, 0);

  run->data.soil.layers[1].XLayerBottom = 0.0;
  EXPECT_EQ(fn_Eir(*run, 1, 0.0), 0.0);
  EXPECT_EQ(run->rc.status, 220);
  EXPECT_TRUE(
      Holds(run->rc.report.text,
            "**** Runtime Error No. 20 ****\n\n"
            "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
            "Solution: Correct the input data for elevations defining weak rock layer.\n\n"));
  EXPECT_EQ(run->rc.messages.text, "");
}

// ---- Massive rock -------------------------------------------------------------------------

// Soft clay 0..120 (strength 5) over massive rock 120..240 (strength column 0, intact rock 9000).
std::unique_ptr<Run> Clay_Over_Massive_Rock() {
  auto run = Make_Run({Layer(kSoftClay, 0, 120, 5.0), Layer(kMassRock, 120, 240, 0.0)});
  run->data.soil.profile.P3[1] = run->data.soil.profile.P3[2] = 0.01;
  run->data.soil.profile.P12[3] = run->data.soil.profile.P12[4] = 9000.0;
  return run;
}

TEST(MassiveRock, StrengthLookup) {
  auto run = Clay_Over_Massive_Rock();
  // Clay over rock on the interface: (2 u + w) / 2 = (10 + 0) / 2 from the strength column.
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(*run, 120.0), 5.0);
  EXPECT_TRUE(run->soil.b_AtNode);
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(*run, 60.0), 5.0);
  // On the interface at the pile tip: the intact rock strength of the upper point.
  run->nodes.L = 120.0;
  run->data.soil.profile.P12[2] = 7000.0;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_DepthX(*run, 120.0), 7000.0);
  EXPECT_EQ(run->rc.status, 0);
}

TEST(MassiveRock, StrengthBelowTheProfileWritesInputError5) {
  auto run = Clay_Over_Massive_Rock();
  fn_HB_qu_at_DepthX(*run, 252.0);
  EXPECT_EQ(run->rc.status, 105);
  EXPECT_TRUE(Holds(run->rc.report.text,
                    "An error was detected that is related to an incompatibility between \n"
                    "the input data defining pile embedment depth and values of uniaxial \n"
                    "compressive strength of rock versus depth.\n\n"
                    "Problem:  The value for a pile station depth is   2.5200E+02 in \n"
                    "This depth is below the deepest extent of the input curve for \n"
                    "uniaxial compressive strength versus depth at    240.000 in \n\n"
                    "Solution:  Please revise the input data by either extending the \n"));
  EXPECT_TRUE(Holds(run->rc.messages.text,
                    "An error was detected that is related to an incompatibility \n"
                    "between the input data defining pile embedment depth and rock \n"
                    "uniaxial compressive strength values versus depth.\n\n"));
  EXPECT_TRUE(Holds(run->rc.messages.text,
                    "Solution:  Please revise the input data by either extending \n"
                    "the maximum depth for uniaxial compressive strength or shorten the \n"
                    "pile to be entirely within the defined soil layers.\n\n"));
}

TEST(MassiveRock, SandOverSandIsAnUnsupportedInterface) {
  auto run = Make_Run({Layer(kSand, 0, 120, 0), Layer(kSand, 120, 240, 0)});
  fn_HB_qu_at_DepthX(*run, 120.0);
  EXPECT_EQ(run->rc.status, 230);
  EXPECT_TRUE(
      Holds_Line(run->rc.report.text,
                 " Error in fn_HB_qu_at_DepthX, please report this error and your data file "
                 "by email to kavro-support@example.com"));
}

TEST(MassiveRock, LayerWithANodeEndsTheRun) {
  auto run = Clay_Over_Massive_Rock();
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 99);
  const std::string why = "Problem:   Soil layer 2 uses the p-y criteria for massive rock "
                          "(Hoek-Brown).\n";
  EXPECT_TRUE(Holds(run->rc.report.text, why));
  EXPECT_TRUE(Holds(run->rc.messages.text, why));
}

// ---- Layers below rock --------------------------------------------------------------------

// Weak rock over soft clay: the clay is flagged as below rock and uses the true depth, so its
// equivalent top depth is never computed.
TEST(RockLayers, LayerBelowWeakRockIsFlagged) {
  auto run = Make_Run({Layer(kWeakRock, 0, 120), Layer(kSoftClay, 120, 240, 5.0)});
  run->data.soil.profile.P3[3] = run->data.soil.profile.P3[4] = 0.01;
  Compute_PY_Curves(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_FALSE(run->soil.b_BelowRock[1]);
  EXPECT_TRUE(run->soil.b_BelowRock[2]);
  EXPECT_EQ(run->soil.XEquivalentTop[2], kXEquivalentNotComputed);
}

// ---- End to end ---------------------------------------------------------------------------

// A pile in soft clay over massive rock: the run ends with status 99 and both files say why.
TEST(MassiveRock, RunEndsWithStatus99AndSaysWhy) {
  const std::string input = "KAVROP7\nTITLE\nmassive rock\n\n\n\n\nOPTIONS\nUnits USCS\n"
                            "UseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
                            "UsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\n"
                            "MaxIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-5\n"
                            "Increments 40\nPrintSummaryOnly NO\nPrintIncrement 5\n"
                            "PrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
                            "ComputePileBuckling NO\nSECTIONS\n1\n1\n11\n40.0\n2\n3600000\n"
                            "36.0\n36.0\n1017.88\n1017.88\n82448.0\n82448.0\nSOIL LAYERS\n2\n"
                            "1 0.0 10.0\n110 500 0.02\n110 600 0.02\n16 10.0 40.0\n"
                            "135 9000 35 60 0\n135 9000 35 60 0\nLOADING\n1\n1 1 20000 0 0 1\n"
                            "0\nEND\n";
  test::RunFolder folder;
  EXPECT_EQ(folder.Run_Input(input), 99);
  const std::string why = "**** Analysis Stopped: Massive Rock ****\n\n"
                          "Problem:   Soil layer 2 uses the p-y criteria for massive rock "
                          "(Hoek-Brown).\n";
  EXPECT_TRUE(Holds(folder.Report(), why)) << folder.Report();
  EXPECT_TRUE(Holds(folder.Messages(), why)) << folder.Messages();
  EXPECT_TRUE(Holds(folder.Messages(), "The analysis ended with run status 99."));
}

// The results row of the node at `depth` (the depth field as the report prints it).
std::string Results_Row(const std::string& report, const std::string& depth) {
  for (const std::string& line : Lines_Of(report)) {
    if (line.rfind(depth, 0) == 0) return line;
  }
  return "";
}

// The rock examples run to a normal end. Two nodes stay on the initial slope of their curves,
// so their springs Es h follow by hand:
// - weak rock over soft clay, node at 6 ft = 72 in (b = 36 in, h = 4.8 in): xr = 72 <= 3 b,
//   Kir = 100 + 400 * 72 / 108 = 366.667; Eir = 50000 + 72 * 30000 / 180 = 62000 psi;
//   Es h = Kir Eir h = 1.0912e8 lb/in;
// - vuggy limestone under soft clay, node on the interface at 3 m (h = 0.12 m): qu = (2 * 30 +
//   10000) / 2 = 5030 kPa, c = 2515, Ki = 2000 c = 5.03e6, Es h = 603600 kN/m.
TEST(RockExamples, RunToANormalEnd) {
  struct Case {
    const char* file;
    const char* depth;
    const char* spring;
  };
  const Case cases[] = {{"rock-weak-rock-over-soft-clay.inp", "     6.000 ", " 1.091E+08 "},
                        {"rock-vuggy-limestone.inp", "     3.000 ", "    603600. "}};
  for (const Case& k : cases) {
    test::RunFolder folder;
    const std::string input = test::Read_File(std::string(KAVRO_EXAMPLES_DIR) + "/" + k.file);
    EXPECT_EQ(folder.Run_Input(input), 0) << k.file << "\n" << folder.Report();
    EXPECT_TRUE(Holds(Results_Row(folder.Report(), k.depth), k.spring)) << k.file;
  }
}

} // namespace
} // namespace kavro
