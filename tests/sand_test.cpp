// Tests of the sand p-y criteria: the curves at one depth against hand calculations, the layer
// totals of the layering correction, the default subgrade modulus, the printed curve blocks and
// every warning and error of the criteria. Values are in computation units (USCS: inches, pounds,
// psi, pci; SI: metres, kN).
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
#include "soil/sand.h"
#include "report_lines.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr std::int32_t kReese = 5, kAPI = 6, kLiquefied = 7;

// One sand layer of a fixture: friction angle (degrees) at its top and bottom, a uniform
// effective unit weight and the subgrade modulus at top and bottom (0: the default).
struct SandLayer {
  std::int32_t type = kReese;
  double top = 0.0, bottom = 0.0;
  double phi_top = 35.0, phi_bottom = 35.0;
  double gamma = 0.04;
  double k_top = 100.0, k_bottom = 100.0;
};

// A vertical pile of diameter b and length L in `increments`, nodes assigned to layers (a node on
// an interface goes to the lower layer).
std::unique_ptr<Run> Sand_Run(const std::vector<SandLayer>& layers, double L, int increments,
                              double b = 24.0, std::int32_t units = kUnitsUSCS) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  run->data.options.i_NumPileIncrements = increments;
  Set_Unit_Labels(run->units, units);

  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = static_cast<std::int32_t>(layers.size());
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2 * soil.i_Number_of_Layers;
  soil.Xgs = layers.front().top;
  for (std::size_t n = 0; n < layers.size(); ++n) {
    const SandLayer& l = layers[n];
    const int j = static_cast<int>(n) + 1;
    soil.layers[j] = {l.type, l.top, l.bottom, l.k_top, l.k_bottom};
    const double depth[] = {l.top, l.bottom};
    const double phi[] = {l.phi_top, l.phi_bottom};
    for (int e = 0; e < 2; ++e) {
      const int i = 2 * j - 1 + e;
      soil.profile.XP[i] = soil.unit_weights.Depth[i] = depth[e];
      soil.profile.P5[i] = phi[e];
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
  int last = 0; // the layer above, which ends one node above the next layer's first
  for (int j = 1; j <= soil.i_Number_of_Layers; ++j) {
    const SoilLayer& layer = soil.layers[j];
    const bool b_Last = j == soil.i_Number_of_Layers;
    for (int m = 1; m <= nodes.n; ++m) {
      if (nodes.x[m] >= layer.XLayerTop &&
          (nodes.x[m] < layer.XLayerBottom || (b_Last && nodes.x[m] <= layer.XLayerBottom))) {
        nodes.i_TopNodeInLayer[j] = m;
        if (last > 0) nodes.i_BottomNodeInLayer[last] = m - 1;
        last = j;
        break;
      }
    }
  }
  if (last > 0) nodes.i_BottomNodeInLayer[last] = nodes.n;
  return run;
}

// The secant modulus of node 2 (x = 60 in) at relative deflection y, on a pass after the first.
double Modulus_At_Node_2(Run& run, double y) {
  run.nodes.y[2] = y;
  Compute_PY_Curves(run, 2, true);
  EXPECT_EQ(run.rc.status, 0) << run.rc.report.text;
  return run.nodes.Es[2];
}

// Print mode: the curve of layer j at one output depth.
void Print_Curve(Run& run, int j, double depth) {
  run.soil.b_PrintMode = true;
  run.soil.i_FirstNode = run.soil.i_LastNode = 1;
  run.nodes.s[1] = depth;
  ASSERT_TRUE(Run_PY_Criterion(run, j));
  ASSERT_EQ(run.rc.status, 0) << run.rc.report.text;
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;
using test::Holds;

// ---- Reese sand -----------------------------------------------------------------------------

// Reese sand, phi = 35 deg, gamma = 0.04 pci, k = 100 pci, b = 24 in, x = xeq = xg = 60 in.
//   alpha = 17.5 deg, beta = 62.5 deg, K0 = 0.4, Ka = tan^2(27.5 deg) = 0.27099005,
//   Kp = tan^2(62.5 deg) = 3.6901723
//   pst = gamma x [K0 x tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//         + tan(beta) / tan(beta - phi) (b + x tan(beta) tan(alpha))
//         + K0 x tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
//       = 2.4 [16.022745 + 3.6928457 * 45.227917 + 21.357186 - 6.503761] = 624.68934 lb/in
//   psd = Ka b gamma x (tan^8(beta) - 1) + K0 b gamma x tan(phi) tan^4(beta) = 3098.5029
//   ps = pst; x / b = 2.5: A = 1.23, B = 0.86 static (0.98, 0.77 cyclic)
//   static: yu = 3b/80 = 0.9, pu = A ps = 768.36790; ym = b/60 = 0.4, pm = B ps = 537.23284
//     m = (pu - pm) / (yu - ym) = 462.27012, n = pm / (m ym) = 2.9054054,
//     C = pm / ym^(1/n) = 736.42403, kx = k x = 6000, yk = (C/kx)^(n/(n-1)) = 0.040817932
//     y = 0.02 < yk: p = kx y = 120
//     y = 0.1 on the parabola: p = C y^(1/n) = 333.38182
//     y = 0.5 on the straight part: p = pm + m (y - ym) = 583.45985
//     y = 1.0 > yu: p = pu = 768.36790
//   cyclic: pu = 612.19557, pm = 481.01078, m = 262.36957, n = 4.5833324, C = 587.45973
//     y = 0.1: p = C y^(1/n) = 355.46450; y = 1.0: p = pu
// Effective slope 10 deg: a = 10 deg, Ka_s = cos a (cos a - r) / (cos a + r) with
// r = sqrt(cos^2 a - cos^2 phi): Ka_s = 0.28175087. With y > 0 on a positive slope
// D = 1 + tan a tan beta = 1.3387210, else D = 1 - tan a tan beta = 0.66127902;
// r = tan a tan beta / D, F1 = 4 r^3 - 3 r^2 + 1 (0.87273634 and 0.75045536);
//   pst = gamma x [K0 x tan(phi) sin(beta) / (cos(alpha) tan(beta - phi)) F1
//         + tan(beta) / tan(beta - phi) (b + x tan(beta) tan(alpha) / D) / D
//         + K0 x tan(beta) (tan(phi) sin(beta) - tan(alpha)) F1 - Ka_s b]
//       = 414.54904 (D > 1) or 1120.6807 (D < 1); pm = 0.86 pst, pu = 1.23 pst, m in proportion,
//   y = 0.5 on the straight part: p = 0.934 pst = 387.18881 or 1046.71575
struct CurveCase {
  bool b_Cyclic;
  double slope_deg;
  double y;
  double p;
};

TEST(ReeseSand, ResistanceAtOneDepthByHand) {
  const CurveCase cases[] = {
      {false, 0.0, 0.02, 120.0},       {false, 0.0, 0.1, 333.38182},
      {false, 0.0, 0.5, 583.45985},    {false, 0.0, 1.0, 768.36790},
      {true, 0.0, 0.1, 355.46450},     {true, 0.0, 1.0, 612.19557},
      {false, 10.0, 0.5, 387.18881},   {false, 10.0, -0.5, 1046.71575},
      {false, -10.0, -0.5, 387.18881}, // the mirror image of the first sloping case
  };
  for (const CurveCase& k : cases) {
    auto run = Sand_Run({{kReese, 0, 120}}, 120, 2);
    run->data.options.b_CyclicLoading = k.b_Cyclic;
    run->data.interaction.EffectiveSlope = k.slope_deg * kPi / 180.0;
    EXPECT_NEAR(Modulus_At_Node_2(*run, k.y) * std::fabs(k.y), k.p, 2e-5)
        << "y = " << k.y << ", slope " << k.slope_deg;
  }
}

TEST(ReeseSand, NodeWithoutRelativeDeflectionTakesTheInitialSlope) {
  auto run = Sand_Run({{kReese, 0, 120}}, 120, 2);
  run->data.options.i_NumPYMultipliers = 2;
  run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 1.0};
  run->data.interaction.PYModifierTable[2] = {120.0, 0.5, 1.0};
  run->nodes.ys[2] = 0.3;
  // kx = 100 * 60, without the p-multiplier.
  EXPECT_DOUBLE_EQ(Modulus_At_Node_2(*run, 0.3), 6000.0);
}

// Layer 1 (0..120) holds nodes 1 (x = 0, pu = 0) and 2 (x = 60, pu = 768.36790 above); its total
// is the trapezoid between them plus the rest of the layer below node 2:
// (0 + pu) 60 / 2 + (120 - 60) pu = 90 pu = 69153.111.
TEST(ReeseSand, LayerTotalForTheLayeringCorrection) {
  auto run = Sand_Run({{kReese, 0, 120}, {kReese, 120, 240}}, 240, 4);
  Compute_PY_Curves(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_NEAR(run->soil.Fu_Layer1[1], 69153.111, 1e-3);
  EXPECT_GT(run->soil.XEquivalentTop[2], 0.0);
}

// ---- API sand -------------------------------------------------------------------------------

// Same soil and node as the Reese case: the API coefficients give the same wedge and flow,
//   C1 = tan(beta) [K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) - tan(alpha)) + tan(alpha) Kp]
//      = 2.9704475, C2 = Kp - Ka = 3.4191823, C3 = Kp^2 (Kp + K0 tan(phi)) - Ka = 53.793453
//   pus = (C1 x + C2 b) gamma x = 624.68934, pud = C3 b gamma x = 3098.5029, pu = pus
//   static A = 3 - 0.8 x / b = 1 (single-precision 0.8: 0.99999997); cyclic A = 0.9
//   Ki = k x = 6000; p = A pu tanh(Ki y / (A pu)):
//     y = 0.05: 278.88304; y = 0.2: 598.44982; y = 1: 624.68932; cyclic y = 0.2: 546.69696
TEST(ApiSand, ResistanceAtOneDepthByHand) {
  const CurveCase cases[] = {
      {false, 0.0, 0.05, 278.88304},
      {false, 0.0, 0.2, 598.44982},
      {false, 0.0, 1.0, 624.68932},
      {true, 0.0, 0.2, 546.69696},
  };
  for (const CurveCase& k : cases) {
    auto run = Sand_Run({{kAPI, 0, 120}}, 120, 2);
    run->data.options.b_CyclicLoading = k.b_Cyclic;
    EXPECT_NEAR(Modulus_At_Node_2(*run, k.y) * k.y, k.p, 2e-5) << "y = " << k.y;
  }
  auto run = Sand_Run({{kAPI, 0, 120}}, 120, 2);
  EXPECT_DOUBLE_EQ(Modulus_At_Node_2(*run, 0.0), 6000.0); // Ki
}

// ---- Liquefied sand -------------------------------------------------------------------------

// SI, layer 1, z = xg = 2 m: A = 3.0E-7 * 3^6.05 = 2.3104946E-4, B = 2.8 * 3^0.11 = 3.1596673,
// C = 2.85 * 3^-0.41 = 1.8164570; at 150 mm a 0.3 m pile would carry A (150 B)^C = 16.75 > 15,
// so the cap is 15 kN/m, reached at yl = exp(ln(15 / A) / C - ln B) = 141.15 mm.
//   b = 0.3 m: Pd = b / 0.3 = 1 (0.99999996 with 0.3 in single precision);
//     y = 0.05 m: p = Pd A (B 50)^C = 2.2771312; y = 0.2 m: p = 15 Pd = 14.999999
//   b = 0.6 m: Pd = 3.81 ln 0.6 + 5.6 = 3.6537543; y = 0.05 m: p = 8.3200781
// USCS, b = 12 in (0.3048 m): Pd = 3.81 ln 0.3048 + 5.6 = 1.0733410; x = 60 in, z = 1.524 m:
// A = 8.1238500E-5, B = 3.1001867, C = 1.9497917, A (150 B)^C = 12.906 < 15 (no cap);
//   y = 2 in = 50.8 mm: p = Pd A (B 50.8)^C 5.710147 = 9.5792106 lb/in
struct LiquefiedCase {
  std::int32_t units;
  double b, x, y, p;
};

TEST(LiquefiedSand, ResistanceAtOneDepthByHand) {
  const LiquefiedCase cases[] = {
      {kUnitsSI, 0.3, 2.0, 0.05, 2.2771312}, {kUnitsSI, 0.3, 2.0, 0.2, 14.999999},
      {kUnitsSI, 0.6, 2.0, 0.05, 8.3200781}, {kUnitsUSCS, 12.0, 60.0, 2.0, 9.5792106},
      {kUnitsSI, 0.3, 2.0, 0.0, 0.0}, // no relative deflection: no modulus
  };
  for (const LiquefiedCase& k : cases) {
    auto run = Sand_Run({{kLiquefied, 0, 2 * k.x}}, 2 * k.x, 2, k.b, k.units);
    run->nodes.y[2] = k.y;
    Compute_PY_Curves(*run, 2, true);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    EXPECT_NEAR(run->nodes.Es[2] * k.y, k.p, 1e-6) << "b = " << k.b << ", y = " << k.y;
  }
}

// Both columns of the layer total hold the same value: pu at nodes 1 (x = 0, z = 0) and 2
// (x = 2 m). At z = 0: A = 3.0E-7, B = 2.8, C = 2.85, A (150 B)^C = 8.9821743 < 15; at 2 m the
// cap of 15 (times Pd = 0.99999996). Total: (8.9821739 + 14.999999) * 2 / 2 + (4 - 2) * 14.999999
// = 53.982172.
TEST(LiquefiedSand, LayerTotalIsCopiedToTheSecondColumn) {
  auto run = Sand_Run({{kLiquefied, 0, 4}, {kLiquefied, 4, 8}}, 8, 4, 0.3, kUnitsSI);
  Compute_PY_Curves(*run);
  ASSERT_EQ(run->rc.status, 0);
  EXPECT_NEAR(run->soil.Fu_Layer1[1], 53.982172, 1e-5);
  EXPECT_EQ(run->soil.Fu_Layer2[1], run->soil.Fu_Layer1[1]);
  EXPECT_EQ(run->data.options.NumberOfCycles, 1.0); // 0 cycles (static) becomes 1
}

// ---- Default subgrade modulus ---------------------------------------------------------------

struct DefaultKCase {
  std::int32_t units;
  double phi, gamma, k;
};

TEST(SandSubgradeModulus, DefaultByFrictionAngleAndUnitWeight) {
  const DefaultKCase cases[] = {
      {kUnitsUSCS, 40.0, 0.04, 160.54744}, // 1.2098290E-7 * 40^5.694468
      {kUnitsUSCS, 40.1, 0.04, 160.54745}, // the cap
      {kUnitsSI, 30.0, 12.225, 8468.9396}, // 3.2840464E-5 * 30^5.694468
      {kUnitsSI, 30.0, 15.0, 12432.780},   // 4.1417488E-6 * 30^6.416118
      {kUnitsSI, 45.0, 12.0, 43580.148},   // the caps
      {kUnitsSI, 45.0, 15.0, 78739.008},
  };
  for (const DefaultKCase& k : cases) {
    auto run = std::make_unique<kavro::Run>();
    run->data.options.IUNITS = k.units;
    EXPECT_NEAR(fn_Default_Sand_K(*run, k.phi, k.gamma), k.k, k.k * 1e-7) << "phi = " << k.phi;
  }
}

TEST(SandSubgradeModulus, GeneralUnitsHaveNoDefaultRuntimeError13) {
  auto run = Sand_Run({{kAPI, 0, 120, 35, 35, 0.04, 0, 0}}, 120, 2);
  run->data.options.IUNITS = kUnitsGeneral;
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 213);
  const std::string expected =
      "\n\n**** Runtime Error No. 13 ****\n\n"
      "Problem:  General units have been selected for use in computations in      \n"
      "combination with default values of k for a layer classified as API sand    \n"
      "criteria. This combination of data cannot be used because Kavro cannot     \n"
      "compute default values of subgrade modulus in general units.               \n\n"
      "Solution:  You must select either US customary for SI units for the        \n"
      "units of computation to use a default value for subgrade subgrade modulus  \n"
      "for the API sand criteria or enter an appropriate proper value by entering \n"
      "a non-zero for k.\n";
  EXPECT_TRUE(Holds(run->rc.report.text, expected)) << run->rc.report.text;
  EXPECT_TRUE(Holds(run->rc.messages.text, expected));
}

// ---- Warnings and errors --------------------------------------------------------------------

TEST(SandChecks, FrictionAngleOutsideTheUsualRangeWarns) {
  auto reese = Sand_Run({{kReese, 0, 120, 50, 50}}, 120, 2);
  Compute_PY_Curves(*reese);
  EXPECT_EQ(reese->rc.status, 0);
  EXPECT_EQ(reese->rc.warnings.count[302], 3);
  EXPECT_TRUE(Holds(reese->rc.messages.text,
                    "\n**** Warning ****\n\n"
                    "An unreasonable value for friction angle was input for a Reese sand layer. \n"
                    "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
                    "The input data should be checked for correctness.\n\n"
                    "The input value for friction angle was used in computations.\n"));

  auto api = Sand_Run({{kAPI, 0, 120, 19, 19}}, 120, 2);
  Compute_PY_Curves(*api);
  EXPECT_EQ(api->rc.status, 0);
  EXPECT_EQ(api->rc.warnings.count[303], 3);
  EXPECT_TRUE(api->rc.messages.text.empty());
}

TEST(SandChecks, ZeroFrictionAngleIsAnInputError) {
  // Reese: at any node, message in the run message file only.
  auto reese = Sand_Run({{kReese, 0, 120, 0, 0}}, 120, 2);
  Compute_PY_Curves(*reese);
  EXPECT_EQ(reese->rc.status, 108);
  EXPECT_TRUE(Holds(reese->rc.messages.text,
                    "**** Input Data Error No. 8 ****\n\n"
                    "An error was detected in the input data for friction angle.\n"
                    "Problem:  Zero was input for the friction angle for a sand when computing \n"
                    "          a p-y curve using the Reese et al. criteria.\n\n"
                    "Solution: Check values of soil strength values and revise the input data.\n"));
  EXPECT_FALSE(Holds(reese->rc.report.text, "Input Data Error No. 8"));

  // API: not at the first node of the layer; here phi falls to 0 at node 3.
  auto api = Sand_Run({{kAPI, 0, 120, 30, 0}}, 120, 2);
  Compute_PY_Curves(*api);
  EXPECT_EQ(api->rc.status, 101);
  EXPECT_TRUE(Holds(api->rc.report.text,
                    "**** Input Data Error No. 1 ****\n\n"
                    "An error was detected in the input data when computing a p-y.\n"
                    "curve using the API sand criteria for layer 1.\n\n"
                    "Problem:  A zero was input for the friction angle for sand.\n\n"
                    "Solution:  Check the friction angle values and revise the \n"
                    "data to correct this problem.\n\n"));
  EXPECT_GT(api->nodes.Es[2], 0.0); // node 2 (phi = 15) was done
}

TEST(SandChecks, SlopeAsSteepAsTheFrictionAngleIsAnInputError) {
  auto reese = Sand_Run({{kReese, 0, 120, 30, 30}}, 120, 2);
  reese->data.interaction.EffectiveSlope = 30.0 * kPi / 180.0;
  Compute_PY_Curves(*reese);
  EXPECT_EQ(reese->rc.status, 109);
  const std::string expected =
      "**** Input Data Error No. 9 ****\n\n"
      "An error was found in the input data when computing a p-y curve using \n"
      "the Reese sand criteria for layer 1.\n\n"
      "Problem:  The angle of the ground slope can not be greater than the \n"
      "internal friction angle of the sand.\n\n"
      "Solution:  Set the value for slope angle to be less than the angle of friction.\n";
  EXPECT_TRUE(Holds(reese->rc.report.text, expected)) << reese->rc.report.text;
  EXPECT_TRUE(Holds(reese->rc.messages.text, expected));

  auto api = Sand_Run({{kAPI, 0, 120, 30, 30}}, 120, 2);
  api->data.interaction.EffectiveSlope = -30.0 * kPi / 180.0;
  Compute_PY_Curves(*api);
  EXPECT_EQ(api->rc.status, 102);
  EXPECT_TRUE(Holds(api->rc.report.text,
                    "**** Input Data Error No. 2 ****\n\n"
                    "An error was detected in the input data when computing a p-y.\n"
                    "curve using the API criteria for sand for layer 1.\n\n"
                    "Problem:  The angle of the ground slope can not be greater \n"
                    "than the internal friction angle of the sand.\n\n"
                    "Solution:  Set the value for slope angle to be less than \n"
                    "the angle of friction.\n"));
}

TEST(SandChecks, ModulusThatIsNotANumberIsARuntimeError) {
  // No unit weight: the curve's exponent n = 0/0 at node 2, p on the parabola is not a number.
  auto computed = Sand_Run({{kReese, 0, 120, 35, 35, 0.0}}, 120, 2);
  computed->nodes.y[2] = 0.2;
  Compute_PY_Curves(*computed, 2, true);
  EXPECT_EQ(computed->rc.status, 231);
  EXPECT_TRUE(Holds_Line(computed->rc.report.text,
                         "The computed value of soil modulus computed in Reese Sand is "
                         "not-a-number for node number 2"));
  // A subgrade modulus that is not a number: the initial slope of node 1.
  auto initial = Sand_Run({{kReese, 0, 120, 35, 35, 0.04, 100.0, std::nan("")}}, 120, 2);
  Compute_PY_Curves(*initial, 2, true);
  EXPECT_EQ(initial->rc.status, 232);
  EXPECT_TRUE(Holds_Line(initial->rc.report.text, "**** Runtime Error No. 32 ****"));
  EXPECT_TRUE(Holds_Line(initial->rc.report.text,
                         "The default value of soil modulus computed in Reese Sand is "
                         "not-a-number for node number 1"));
}

// ---- Printed curves -------------------------------------------------------------------------

// The Reese curve at 60 in (the hand calculation above): normal shape, the point at yk lies on
// the initial line and is marked; the last point is 1.05 yu on the flat part.
TEST(ReeseSand, PrintedCurveBlock) {
  auto run = Sand_Run({{kReese, 0, 120}}, 120, 2);
  Print_Curve(*run, 1, 60.0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[2],
            "p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Equivalent Depth (see note)", "       5.000 ft")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Avg. Eff. Unit Weight", "    69.12000 pcf")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Ps = Pst (shallow controls)", "     624.689 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("A (static)", "      1.2300")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Yk = [c/(kx)]^(n/(n-1))", "      0.0408 in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Es,lim", "    6000.000 lbs/in **2")));
  EXPECT_TRUE(Holds_Line(text, "This p-y curve is computed using the equivalent depth."));
  EXPECT_TRUE(Holds_Line(
      text, "This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu."));
  EXPECT_TRUE(
      Holds_Line(text, std::string(9, ' ') + "y, in " + std::string(10, ' ') + "p, lbs/in "));
  int marked = 0;
  for (const std::string& l : report) marked += l.ends_with("   *") ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(Holds_Line(text, "* p value(s) computed using p = k * Eff x * y "));
  EXPECT_EQ(report.back(), ""); // k was given
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                         "Line 7:  p-y curve depth in sand, no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17],
            "  9.4500000E-01  7.6836790E+02" + std::string(74, ' ') + "Line 8(17): y, p, for sand");
}

// At the ground surface the curve has no resistance and yk = 0: two zero points first.
TEST(ReeseSand, PrintedCurveAtTheGroundSurface) {
  auto run = Sand_Run({{kReese, 0, 120}}, 120, 2);
  Print_Curve(*run, 1, 0.0);
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_TRUE(plot[1].starts_with("  0.0000000E+00  0.0000000E+00"));
  EXPECT_TRUE(plot[2].starts_with("  0.0000000E+00  0.0000000E+00"));
}

// API curve at 60 in with the default k (75.053354 pci at 35 deg): points every
// d = (pi/16) A pu / Ki, so the last one, 16 d, has p = A pu tanh(pi) = 622.36053.
TEST(ApiSand, PrintedCurveBlockWithDefaultK) {
  auto run = Sand_Run({{kAPI, 0, 120, 35, 35, 0.04, 0, 0}}, 120, 2);
  Print_Curve(*run, 1, 60.0);
  const std::string& text = run->rc.report.text;
  EXPECT_TRUE(Holds_Line(text, "p-y Curve Computed Using API Sand Criteria for Static Loading"));
  EXPECT_TRUE(Holds_Line(text, Value_Line("k", "      75.053 pci  ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pu", "     624.689 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, "    y, inches           p, lb/inch   "));
  EXPECT_TRUE(Holds_Line(text, "         0.0000            0.000"));
  EXPECT_TRUE(Holds_Line(text, "         0.4358          622.361"));
  EXPECT_TRUE(Holds(
      text, "\n\nThe above p-y curve was computed using the internal default value of k.\n\n"));
}

// Liquefied sand in SI at 2 m, b = 0.3 m: capped curve, points at j yl / 15 up to yl, then
// 1.05 yl (yl = 0.14115112 m); the point at yl carries the cap, 15 Pd = 14.999999.
TEST(LiquefiedSand, PrintedCurveBlock) {
  auto run = Sand_Run({{kLiquefied, 0, 4}}, 4, 2, 0.3, kUnitsSI);
  Print_Curve(*run, 1, 2.0);
  const std::string& text = run->rc.report.text;
  EXPECT_TRUE(Holds(text, "\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n"));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Upper limit Pu", "      15.000 kN /m  ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Yu ", "     0.14115 m  ")));
  EXPECT_FALSE(Holds(text, "Normalized depth")); // layer 1: the true depth
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[16], "  1.4115112E-01  1.4999999E+01" + std::string(74, ' ') +
                          "Line 8(16): y, p, for liquefied sand");
  EXPECT_TRUE(plot[1].ends_with("Line 8( 1): y, p, for liquefied sand"));
}

// ---- A whole run ----------------------------------------------------------------------------

// The sand example (Reese sand over API sand with the default k, elastic pipe) ends normally.
TEST(SandExample, RunsToANormalEnd) {
  test::RunFolder folder;
  const std::int32_t result =
      folder.Run_Input(test::Read_File(std::string(KAVRO_EXAMPLES_DIR) + "/sand-elastic-pipe.inp"));
  EXPECT_EQ(result, 0) << folder.Report();
  EXPECT_TRUE(Holds(folder.Report(), "The analysis ended normally."));
}

} // namespace
} // namespace kavro
