// Tests of the stiff clay p-y criteria: curves against hand calculations, default values, the
// layer totals and equivalent depth of the layered-soil correction, warnings, input errors and
// the printed blocks. Values are in computation units (USCS: inches, pounds, psi, pci).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "output/unit_labels.h"
#include "run_folder.h"
#include "soil/py_curves.h"
#include "report_lines.h"

namespace kavro {
namespace {

enum StiffClayType : std::int32_t { kSoftClay = 1, kFreeWater = 2, kNoFreeWater = 3, kWithK = 4 };

// One layer of a fixture: top and bottom values of cohesion, epsilon-50, unit weight and k.
struct Layer {
  std::int32_t type = kNoFreeWater;
  double top = 0.0, bottom = 120.0;
  double c_top = 10.0, c_bottom = 10.0;
  double eps50 = 0.005;
  double gamma = 0.04;
  double k_top = 0.0, k_bottom = 0.0;
};

// A run with the given layers around a vertical pile of diameter 24 in and length L, with nodes
// every 60 in; a node on an interface belongs to the lower layer.
std::unique_ptr<Run> Make_Run(const std::vector<Layer>& layers, double L = 120.0,
                              std::int32_t units = kUnitsUSCS) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  const int increments = static_cast<int>(L / 60.0);
  run->data.options.i_NumPileIncrements = increments;
  Set_Unit_Labels(run->units, units);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = static_cast<std::int32_t>(layers.size());
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2 * soil.i_Number_of_Layers;
  soil.Xgs = layers.front().top;
  NodeArrays& nodes = run->nodes;
  nodes.n = increments + 1;
  nodes.L = L;
  nodes.h = 60.0;
  for (int k = 1; k <= nodes.n; ++k) nodes.s[k] = nodes.x[k] = (k - 1) * 60.0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& l = layers[i];
    const int j = static_cast<int>(i) + 1;
    soil.layers[j] = {l.type, l.top, l.bottom, l.k_top, l.k_bottom};
    const double depth[] = {l.top, l.bottom};
    const double c[] = {l.c_top, l.c_bottom};
    for (int e = 0; e < 2; ++e) {
      const int p = 2 * j - 1 + e;
      soil.profile.XP[p] = soil.unit_weights.Depth[p] = depth[e];
      soil.profile.CP[p] = c[e];
      soil.profile.P3[p] = l.eps50;
      soil.unit_weights.EffUnitWeight[p] = l.gamma;
    }
    const bool b_last = j == soil.i_Number_of_Layers;
    for (int m = nodes.n; m >= 1; --m) {
      if (nodes.x[m] >= l.top && (nodes.x[m] < l.bottom || (b_last && nodes.x[m] <= l.bottom))) {
        nodes.i_TopNodeInLayer[j] = m;
        if (nodes.i_BottomNodeInLayer[j] == 0) nodes.i_BottomNodeInLayer[j] = m;
      }
    }
  }
  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[2] = L;
  pile.Diameter[1] = pile.Diameter[2] = 24.0;
  return run;
}

// Secant modulus times deflection at node m after a pass with deflection y there.
double P_At(Run& run, int m, double y) {
  run.nodes.y[m] = y;
  Compute_PY_Curves(run, 2, true);
  return run.nodes.Es[m] * y;
}

// Print mode at one output depth in layer 1.
void Print_Curve_At(Run& run, double depth) {
  run.soil.b_PrintMode = true;
  run.soil.i_FirstNode = run.soil.i_LastNode = 1;
  run.nodes.s[1] = depth;
  ASSERT_TRUE(Run_PY_Criterion(run, 1));
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;

// ---- Curves -------------------------------------------------------------------------------

// Node 2 at x = 60 in in one layer 0..120 in; b = 24 in, c = 10 psi, gamma = 0.04 pci,
// eps50 = 0.005; layer 1, so xeq = 60 in.
//
// With free water, k = 500 pci:
//   z = xeq / b = 2.5; As = 0.0068981 z^3 - 0.0786111 z^2 + 0.2958796 z + 0.2345 = 0.59066244;
//   Ac = 0.3 (z > 1.5)
//   ca = average cohesion from the surface = 10
//   pct = 2 ca b + gamma b xeq + 2.83 ca xeq = 480 + 57.6 + 1698 = 2235.6; pcd = 11 c b = 2640;
//   pc = 2235.6; y50 = eps50 b = 0.12; Ki = k xeq = 30000; As y50 = 0.070879493
//   static: y = 0.001: 0.5 pc sqrt(y/y50) = 102.05 > Ki y = 30          -> 30
//           y = 0.05 (<= As y50): 0.5 pc sqrt(0.41667)                  -> 721.53680
//           y = 0.2 (<= 6 As y50 = 0.42528):
//             pc (0.5 sqrt(1.66667) - 0.055 (0.2 / 0.070879493 - 1)^1.25) -> 1182.8480
//           y = 1.0 (<= 18 As y50 = 1.2758):
//             0.5 pc sqrt(6 As) - 0.411 pc - 0.0625 pc (1.0 - 0.42528) / 0.12 -> 516.28374
//           y = 2.0: pr = pc (0.5 sqrt(6 As) - 0.411 - 0.75 As)          -> 195.11318
//   cyclic: yp = 4.1 As y50 = 0.29060592; 0.6 yp = 0.17436; 1.8 yp = 0.52309
//           y = 0.001: Ac pc (1 - |(y - 0.45 yp) / (0.45 yp)|^2.5)       -> 12.748048
//           y = 0.1:   same parabola                                     -> 652.66494
//           y = 0.5:   0.936 Ac pc - 0.085 pc (0.5 - 0.6 yp) / y50        -> 112.09488
//           y = 1.0:   0.936 Ac pc - 0.102 pc yp / y50                   -> 75.529676
// Without free water:
//   pct = 3 c b + gamma b xeq + 0.5 c xeq = 720 + 57.6 + 300 = 1077.6; pcd = 9 c b = 2160;
//   pu = 1077.6; y50 = 2.5 eps50 b = 0.3; 16 y50 = 4.8
//   static: y = 0.3: 0.5 pu (y/y50)^0.25 = 538.8; y = 4.8: 0.5 pu 16^0.25 = pu; y = 6: pu;
//           y = 1.2: 0.5 pu 4^0.25 = 761.97827
//   cyclic, N = 100 (L = 2): p = min(pu, 0.5 pu (y / (2.2 y50))^0.25):
//           y = 0.66 -> 538.8; y = 10 -> 538.8 (10 / 0.66)^0.25 = 1063.0204; y = 20 -> pu
//   cyclic, N = 1 (L = 0): the static curve, y = 1.2 -> 761.97827
// With k = 100 pci: Ki = k xeq = 6000: y = 0.01: min(230.22, 60) = 60; y = 0.3: 538.8.
// With k = 0: default 500 pci (6.94 <= c < 13.88 psi, static): Ki = 30000:
//           y = 0.001: min(129.47, 30) = 30; y = 0.01: min(230.22224, 300) = 230.22224
struct CurveCase {
  std::int32_t type;
  bool b_Cyclic;
  double N;
  double k;
  double y;
  double p;
};

TEST(StiffClay, CurvesAtOneDepthByHand) {
  const CurveCase cases[] = {
      {kFreeWater, false, 0, 500, 0.001, 30.0},
      {kFreeWater, false, 0, 500, 0.05, 721.53680},
      {kFreeWater, false, 0, 500, 0.2, 1182.8480},
      {kFreeWater, false, 0, 500, 1.0, 516.28374},
      {kFreeWater, false, 0, 500, 2.0, 195.11318},
      {kFreeWater, true, 0, 500, 0.001, 12.748048},
      {kFreeWater, true, 0, 500, 0.1, 652.66494},
      {kFreeWater, true, 0, 500, 0.5, 112.09488},
      {kFreeWater, true, 0, 500, 1.0, 75.529676},
      {kNoFreeWater, false, 0, 0, 0.3, 538.8},
      {kNoFreeWater, false, 0, 0, 4.8, 1077.6},
      {kNoFreeWater, false, 0, 0, 6.0, 1077.6},
      {kNoFreeWater, false, 0, 0, 1.2, 761.97827},
      {kNoFreeWater, true, 100, 0, 0.66, 538.8},
      {kNoFreeWater, true, 100, 0, 10.0, 1063.0204},
      {kNoFreeWater, true, 100, 0, 20.0, 1077.6},
      {kNoFreeWater, true, 1, 0, 1.2, 761.97827},
      {kWithK, false, 0, 100, 0.01, 60.0},
      {kWithK, false, 0, 100, 0.3, 538.8},
      {kWithK, true, 100, 100, 0.01, 60.0},
      {kWithK, false, 0, 0, 0.001, 30.0},
      {kWithK, false, 0, 0, 0.01, 230.22224},
  };
  for (const CurveCase& k : cases) {
    Layer layer;
    layer.type = k.type;
    layer.k_top = layer.k_bottom = k.k;
    auto run = Make_Run({layer});
    run->data.options.b_CyclicLoading = k.b_Cyclic;
    run->data.options.NumberOfCycles = k.N;
    const double p = P_At(*run, 2, k.y);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    EXPECT_NEAR(p, k.p, k.p * 1e-6)
        << "type " << k.type << " cyclic " << k.b_Cyclic << " y " << k.y;
  }
}

// At deflections too small for the curve: without free water the static secant at
// yt = 2.0E-5 b = 4.8E-4 in, 0.5 pu (y50 / yt)^0.75 / y50 = 538.8 * 625^0.75 / 0.3 = 224500 psi,
// scaled by pm / ym; with k and with free water the initial slope k xeq, not scaled.
TEST(StiffClay, ModulusAtSmallDeflections) {
  struct Case {
    std::int32_t type;
    double k;
    double y;
    double Es;
  };
  const Case cases[] = {
      {kNoFreeWater, 0.0, 1.0E-4, 0.5 * 224500.0},
      {kWithK, 100.0, 0.0, 6000.0},
      {kFreeWater, 500.0, 0.0, 30000.0},
  };
  for (const Case& c : cases) {
    Layer layer;
    layer.type = c.type;
    layer.k_top = layer.k_bottom = c.k;
    auto run = Make_Run({layer});
    run->data.options.i_NumPYMultipliers = 2;
    run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 1.0};
    run->data.interaction.PYModifierTable[2] = {120.0, 0.5, 1.0};
    P_At(*run, 2, c.y);
    EXPECT_NEAR(run->nodes.Es[2], c.Es, c.Es * 1e-6) << "type " << c.type;
  }
}

// Default k when the top value is not given (Es = k xeq at no deflection, xeq = 60 in; the layer
// reaches down to 240 in):
// with free water a zero top takes the default even with a bottom value, by the first set of
// bounds; with k only an exact zero does, by the second set.
TEST(StiffClay, DefaultSubgradeModulus) {
  struct Case {
    std::int32_t type;
    std::int32_t units;
    bool b_Cyclic;
    double c, k_top, k_bottom;
    double k;
  };
  const Case cases[] = {
      {kFreeWater, kUnitsUSCS, false, 10.0, 0.0, 800.0, 500.0},
      {kFreeWater, kUnitsUSCS, true, 10.0, 0.0, 0.0, 200.0},
      {kFreeWater, kUnitsUSCS, false, 13.885, 0.0, 0.0, 500.0},  // below 13.888889
      {kWithK, kUnitsUSCS, false, 13.885, 0.0, 0.0, 1000.0},     // above 13.88
      {kFreeWater, kUnitsSI, false, 100.0, 0.0, 0.0, 271447.12}, // 95.76052 <= c < 191.52104
      {kWithK, kUnitsSI, true, 100.0, 0.0, 0.0, 108578.9},       // 95.7854 <= c < 191.5708
      {kWithK, kUnitsUSCS, false, 10.0, -5.0, 0.0, -5.0},        // only zero asks for a default
      {kWithK, kUnitsGeneral, false, 10.0, 0.0, 0.0, 0.0},       // no default in general units
      {kWithK, kUnitsUSCS, false, 10.0, 100.0, 300.0, 150.0},    // top to bottom at x / L = 1/4
  };
  for (const Case& c : cases) {
    Layer layer;
    layer.type = c.type;
    layer.c_top = layer.c_bottom = c.c;
    layer.k_top = c.k_top;
    layer.k_bottom = c.k_bottom;
    layer.bottom = 240.0;
    auto run = Make_Run({layer}, 240.0, c.units);
    run->data.options.b_CyclicLoading = c.b_Cyclic;
    P_At(*run, 2, 0.0);
    EXPECT_NEAR(run->nodes.Es[2], c.k * 60.0, std::fabs(c.k) * 60.0 * 1e-7)
        << "type " << c.type << " c " << c.c;
  }
}

TEST(StiffClay, BottomKNotGivenTakesTheTopValue) {
  Layer layer;
  layer.type = kWithK;
  layer.k_top = 100.0;
  auto run = Make_Run({layer});
  P_At(*run, 3, 0.0);
  EXPECT_EQ(run->data.soil.layers[1].SubgradeKBottom, 100.0);
  EXPECT_NEAR(run->nodes.Es[3], 100.0 * 120.0, 1e-9);
}

// Epsilon-50 by cohesion when not given: c = 6.942 psi lies above 6.94 but below 6.9444447.
TEST(StiffClay, DefaultEpsilon50) {
  struct Case {
    std::int32_t type;
    double c;
    const char* eps50;
  };
  const Case cases[] = {
      {kFreeWater, 6.942, "     0.01100"},
      {kNoFreeWater, 6.942, "     0.00700"},
      {kWithK, 30.0, "     0.00400"},
      {kNoFreeWater, 3.0, "     0.01100"},
  };
  for (const Case& c : cases) {
    Layer layer;
    layer.type = c.type;
    layer.c_top = layer.c_bottom = c.c;
    layer.eps50 = 0.0;
    auto run = Make_Run({layer});
    Print_Curve_At(*run, 60.0);
    const char* label = c.type == kFreeWater ? "Epsilon50" : "Epsilon-50";
    EXPECT_TRUE(Holds_Line(run->rc.report.text, Value_Line(label, c.eps50))) << c.type;
  }
}

TEST(StiffClay, NumberOfCyclesIsRaisedForTheLogarithm) {
  const double N[] = {0.0, 0.5, 0.0, 0.5};
  const std::int32_t type[] = {kNoFreeWater, kNoFreeWater, kWithK, kWithK};
  const double after[] = {1.0, 1.0, 1.0, 0.5};
  for (int i = 0; i < 4; ++i) {
    Layer layer;
    layer.type = type[i];
    auto run = Make_Run({layer});
    run->data.options.NumberOfCycles = N[i];
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->data.options.NumberOfCycles, after[i]) << i;
  }
}

// ---- Layered soil -------------------------------------------------------------------------

// Layer totals over nodes at x = 0, 60, 120 in (h = 60 in, the last node at the layer bottom):
// without free water pu = 720, 1077.6 and 720 + 0.96 x + 5 x = 1435.2 at x = 120:
//   (720 + 1077.6) 30 + (1077.6 + 1435.2) 30 = 129312 lb;
// with free water the residual resistance pr = pc (0.5 sqrt(6 As) - 0.411 - 0.75 As):
//   x = 0: As = 0.2345, pc = 480, pr = 2.9808740; x = 60: 195.11318;
//   x = 120: As = 0.6, pc = min(3991.2, 2640) = 2640, pr = 231.48391
//   (2.9808740 + 195.11318) 30 + (195.11318 + 231.48391) 30 = 18740.734 lb.
TEST(StiffClay, LayerTotalsForTheLayersBelow) {
  const std::int32_t type[] = {kNoFreeWater, kFreeWater};
  const double total[] = {129312.0, 18740.734};
  for (int i = 0; i < 2; ++i) {
    Layer layer;
    layer.type = type[i];
    layer.k_top = 500.0;
    auto run = Make_Run({layer});
    Compute_PY_Curves(*run);
    ASSERT_EQ(run->rc.status, 0);
    EXPECT_NEAR(run->soil.Fu_Layer1[1], total[i], total[i] * 1e-6) << type[i];
  }
}

// Soft clay (c = 5 psi) over stiff clay without free water (c = 10 psi), interface at 60 in.
// Layer 1 holds node 1 only (x = 0): pu = 3 c b = 360 lb/in, and as the last node of its layer it
// adds pu L / increments = 360 * 60 = 21600 lb, the resistance above layer 2.
// Layer 2 starts at node 2 (x = 60): c = ca = (5 + 10) / 2 = 7.5 on the interface, gamma = 0.04:
//   Xr = (9 c - 3 ca) b / (0.5 ca + gamma b) = 1080 / 4.71 = 229.29936
//   F(Xr) = (3 b ca + 0.25 ca Xr) Xr + 0.5 gamma b Xr^2 = 247643 > F = 21600, so
//   zeq = (sqrt((3 b ca)^2 + 4 F q) - 3 b ca) / (2 q), q = 0.25 ca + 0.5 gamma b = 2.355:
//       = (sqrt(540^2 + 203472) - 540) / 4.71 = 34.737480
// Node 3 (x = 120, c = 10): xeq = 120 - 60 + 34.737480 = 94.737480,
//   pu = 3 c b + gamma b xeq + 0.5 c xeq = 720 + 90.947981 + 473.68740 = 1284.6354 (< 9 c b);
//   at y = 6 in > 16 y50 = 4.8 in, p = pu.
TEST(StiffClay, LowerLayerUsesTheEquivalentDepth) {
  Layer soft{kSoftClay, 0.0, 60.0, 5.0, 5.0, 0.01};
  Layer stiff{kNoFreeWater, 60.0, 240.0};
  auto run = Make_Run({soft, stiff}, 240.0);
  run->nodes.y[3] = 6.0;
  Compute_PY_Curves(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_NEAR(run->soil.Fu_Layer1[1], 21600.0, 1e-9);
  EXPECT_NEAR(run->soil.XEquivalentTop[2], 34.737480, 1e-5);
  EXPECT_NEAR(run->nodes.Es[3] * 6.0, 1284.6354, 1e-3);
}

// The layered example: soft clay 0..10 ft (c 500 to 600 psf, 110 pcf) over stiff clay without free
// water 10..60 ft (c 2000 to 3000 psf, 120 pcf), b = 24 in, 100 increments of 7.2 in.
// Layer 1 holds the nodes x = 0 .. 115.2 in; its total is the trapezoidal sum of the soft-clay
// pu = Np c b, Np = 3 + gamma x / c + x / 48, c = (500 + x / 1.2) / 144 psi, gamma = 110 / 1728
// pci, plus pu(115.2) * 7.2 at its last node: F = 59829.12 lb. Layer 2 starts at x = 122.4 in: c =
// ca = 2004 / 144 = 13.916667 psi, gamma = (110 * 120 + 120 * 2.4) / 122.4 / 1728 = 0.063770879
// pci; Xr = 6 ca b / (0.5 ca + gamma b) = 236.07 in, F(Xr) = 473094 lb > F, so zeq = (sqrt((3 b
// ca)^2 + 4 F q) - 3 b ca) / (2 q) with q = 0.25 ca + 0.5 gamma b: 49.380591 in. At 15 ft: xeq =
// 180 - 120 + 49.380591 = 109.38059 in = 9.115 ft; at 30 ft, 24.115 ft.
TEST(StiffClay, LayeredExampleReportsTheEquivalentDepths) {
  test::RunFolder folder;
  const std::int32_t result = folder.Run_Input(
      test::Read_File(std::string(KAVRO_EXAMPLES_DIR) + "/stiff-clay-soft-over-stiff.inp"));
  EXPECT_LE(result, 0) << folder.Report();
  const std::string report = folder.Report();
  EXPECT_TRUE(Holds_Line(report, Value_Line("Equivalent Depth", "       9.115 ft")));
  EXPECT_TRUE(Holds_Line(report, Value_Line("Equivalent Depth", "      24.115 ft")));
}

// ---- Warnings and errors ------------------------------------------------------------------

TEST(StiffClay, CohesionOutsideTheUsualRangeRecordsAWarning) {
  struct Case {
    std::int32_t type;
    std::int32_t units;
    double c;
    int warning;
  };
  const Case cases[] = {
      {kFreeWater, kUnitsUSCS, 3.0, 3051},   {kFreeWater, kUnitsUSCS, 56.0, 3052},
      {kFreeWater, kUnitsSI, 23.94, 3053},   {kFreeWater, kUnitsSI, 383.043, 3054},
      {kNoFreeWater, kUnitsUSCS, 3.0, 3061}, {kNoFreeWater, kUnitsUSCS, 56.0, 3062},
      {kNoFreeWater, kUnitsSI, 23.94, 3063}, {kNoFreeWater, kUnitsSI, 383.05, 3064},
      {kWithK, kUnitsUSCS, 3.0, 3261},       {kWithK, kUnitsUSCS, 56.0, 3262},
      {kWithK, kUnitsSI, 23.9, 3263},        {kWithK, kUnitsSI, 383.05, 3264},
  };
  for (const Case& c : cases) {
    Layer layer;
    layer.type = c.type;
    layer.c_top = layer.c_bottom = c.c;
    layer.k_top = 100.0;
    auto run = Make_Run({layer}, 120.0, c.units);
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->rc.warnings.count[c.warning], 3) << c.warning;
  }
  // Inside the range: the free-water bound 383.04205 lies above 383.042; without free water
  // 23.94 is 23.940001 in single precision, so 23.94 itself lies below it (case above).
  for (const std::int32_t type : {kFreeWater, kNoFreeWater}) {
    Layer layer;
    layer.type = type;
    layer.c_top = layer.c_bottom = type == kFreeWater ? 383.042 : 23.9401;
    auto run = Make_Run({layer}, 120.0, kUnitsSI);
    Compute_PY_Curves(*run);
    EXPECT_EQ(Run_Result(run->rc), 0) << type;
  }
}

TEST(StiffClay, WarningSummaryExplainsTheLowCohesion) {
  Layer layer;
  layer.type = kWithK;
  layer.c_top = layer.c_bottom = 3.0;
  auto run = Make_Run({layer});
  Compute_PY_Curves(*run);
  Write_Warning_Summary(run->rc);
  EXPECT_NE(run->rc.report.text.find(
                "The following warning was reported 3 times\n\n\n**** Warning ****\n\n"
                "An unreasonable input value for shear strength has been specified for a layer.\n"
                "defined using the stiff clay without free water criteria using k.\n"
                "The input value is less than 500 psf (3.47 psi).\n"
                "   You should check your input data for correctness.\n"),
            std::string::npos)
      << run->rc.report.text;
}

TEST(StiffClay, ZeroCohesionBelowTheFirstNodeStopsTheRun) {
  const std::string error13 = "**** Input Data Error No. 13 ****\n\n"
                              "An error was detected in the input data.\n"
                              "Problem:  Zero was input for cohesion of stiff clay without free "
                              "water.\n\n";
  struct Case {
    std::int32_t type;
    std::int32_t status;
    std::string text;
  };
  const Case cases[] = {
      {kFreeWater, 114,
       "**** Input Data Error No. 14 ****\n\n"
       "An error was detected in the input data used to compute p-y curves in \n"
       "stiff clay with free water.\n\n"
       "Problem:  Zero was input for the cohesion of a stiff clay. \n\n"
       "Solution:  Check and compare the values of shear strength and revise the \n"
       "input so that the strength values are correct for the soil types specified.\n\n"},
      {kNoFreeWater, 113,
       error13 + "Solution:  Please check the values of soil shear strength and revise the input "
                 "data.\n\n"},
      {kWithK, 113,
       error13 + "Solution:  Please check the values of soil shear strength and revise \n"
                 "the input data.\n\n"},
  };
  for (const Case& c : cases) {
    Layer layer;
    layer.type = c.type;
    layer.c_top = 0.0; // allowed at the first node, not below it
    layer.c_bottom = 0.0;
    auto run = Make_Run({layer});
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->rc.status, c.status);
    EXPECT_EQ(run->rc.messages.text, c.text);
    EXPECT_EQ(run->rc.report.text.substr(0, c.text.size()), c.text);
    EXPECT_EQ(run->nodes.Es[2], 0.0); // stopped at node 2
  }
}

// ---- Printed curves -----------------------------------------------------------------------

const std::string kRule = "----------------    -----------------\n";

// Free water, static, at 60 in: the parameters above; the 14th point is 10 As y50 = 0.70879493 in
// on the falling line: 0.5 pc sqrt(6 As) - 0.411 pc - 0.0625 pc (10 - 6) As; with the single-
// precision constants 2.83 -> 2.8299999 (pc = 2235.59995) and 0.411 -> 0.41100001, 855.35560.
TEST(StiffClay, PrintedBlockWithFreeWater) {
  Layer layer;
  layer.type = kFreeWater;
  layer.k_top = 500.0;
  auto run = Make_Run({layer});
  Print_Curve_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[2], "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  EXPECT_TRUE(Holds_Line(text, Value_Line("c (at curve depth)", "      10.000 lbs/in **2")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Undrained cohesion, c", "  1440.00000 psf")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("As", "       0.591")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("pc", "    2235.600 lb/in")));
  EXPECT_NE(text.find("        y, in              p, lb/in\n" + kRule), std::string::npos);
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  p-y curve depth in stiff clay with free water, no. "
                                 "p-y points on curve no. 1");
  EXPECT_EQ(plot[14], "  7.0879493E-01  8.5535560E+02" + std::string(74, ' ') +
                          "Line 8(14): y, p, for static stiff clay with free water");
}

// Cyclic: fixed-width rows; the 14th point is yp = 0.29060592 in on the first falling line:
// p = 0.936 Ac pc - 0.085 pc (yp - 0.6 yp) / y50 = 627.75648 - 184.07560 = 443.68088.
TEST(StiffClay, PrintedRowsOfTheCyclicCurveWithFreeWater) {
  Layer layer;
  layer.type = kFreeWater;
  layer.k_top = 500.0;
  auto run = Make_Run({layer});
  run->data.options.b_CyclicLoading = true;
  run->data.options.NumberOfCycles = 100.0;
  Print_Curve_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  EXPECT_TRUE(Holds_Line(text, Value_Line("Number of Cycles of Loading", "        100.")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("c (at curve depth)", "      10.000 psi ")));
  const auto report = Lines_Of(text);
  ASSERT_GE(report.size(), 17u);
  EXPECT_EQ(report[report.size() - 4], "         0.2906          443.681");
  EXPECT_EQ(Lines_Of(run->rc.plot.text)[17].substr(104),
            "Line 8(17): y, p, for cyclic stiff clay with free water");
}

// Without free water, cyclic with N = 100: the end point Ye = 18.75 (9.6 * 2 + 16) y50 / 15
// = 44 y50 = 13.2 in, where p = pu = 1077.6.
TEST(StiffClay, PrintedBlockWithoutFreeWater) {
  Layer layer;
  auto run = Make_Run({layer});
  run->data.options.b_CyclicLoading = true;
  run->data.options.NumberOfCycles = 100.0;
  Print_Curve_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  EXPECT_EQ(Lines_Of(text)[2],
            "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pile Batter Angle", "       0.000 degrees")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Undrained cohesion, c", "    10.00000 lbs/in **2")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pu", "    1077.600 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Number of cycles of loading", "        100.")));
  EXPECT_NE(text.find("\n\n        y, in            p, lb/in\n" + kRule), std::string::npos);
  EXPECT_EQ(Lines_Of(text).back(), "    13.20000" + std::string(9, ' ') + "  1077.60000");
  EXPECT_EQ(Lines_Of(run->rc.plot.text)[0].substr(104),
            "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1");
}

TEST(StiffClay, PrintedBlockWithK) {
  Layer layer;
  layer.type = kWithK;
  layer.k_top = 100.0;
  auto run = Make_Run({layer});
  run->data.options.b_CyclicLoading = true;
  run->data.options.NumberOfCycles = 10.0;
  Print_Curve_At(*run, 60.0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  EXPECT_EQ(report[3], "with Option of Defining Initial k");
  EXPECT_EQ(report[4], "");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Undrained cohesion, c", "    10.00000 lbs/in**2")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("k", "        100. pci  ")));
  EXPECT_EQ(text.find("Slope"), std::string::npos);
  EXPECT_NE(text.find(Value_Line("Number of Cycles of Loading", "         10.") +
                      "\n\n        y, in             p, lb/in\n" + kRule),
            std::string::npos)
      << text;
  EXPECT_EQ(Lines_Of(run->rc.plot.text)[1].substr(104), "Line 8(1): y, p, for stiff clay with k");
}

} // namespace
} // namespace kavro
