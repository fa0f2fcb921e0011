// Tests of the soil response: soil properties versus depth, the layered-soil correction, the p-y
// pass over the layers and the soft-clay criteria. Values are in computation units (USCS: inches,
// pounds, psi, pci).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "input/soil_types.h"
#include "output/unit_labels.h"
#include "soil/layered_soil.h"
#include "soil/pile_at_depth.h"
#include "soil/py_curves.h"
#include "soil/soil_properties.h"
#include "report_lines.h"

namespace kavro {
namespace {

// One soil layer of a fixture, with its top and bottom property values.
struct LayerSpec {
  std::int32_t type = 1;
  double top = 0.0, bottom = 0.0;
  double c_top = 0.0, c_bottom = 0.0;         // strength column
  double eps_top = 0.0, eps_bottom = 0.0;     // third column
  double gamma_top = 0.0, gamma_bottom = 0.0; // effective unit weight
};

// A USCS run with the given layers and a vertical pile of diameter b and length L, divided into
// `increments`; nodes are assigned to layers, a node on an interface going to the lower layer.
std::unique_ptr<Run> Make_Run(const std::vector<LayerSpec>& layers, double L, int increments,
                              double b = 24.0) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = kUnitsUSCS;
  run->data.options.i_NumPileIncrements = increments;
  Set_Unit_Labels(run->units, kUnitsUSCS);

  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = static_cast<std::int32_t>(layers.size());
  soil.profile.i_NumPoints = 2 * soil.i_Number_of_Layers;
  soil.unit_weights.i_NumPoints = soil.profile.i_NumPoints;
  soil.Xgs = layers.front().top;
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const LayerSpec& l = layers[k];
    const int j = static_cast<int>(k) + 1;
    soil.layers[j] = {l.type, l.top, l.bottom};
    const double depth[] = {l.top, l.bottom};
    const double c[] = {l.c_top, l.c_bottom};
    const double eps[] = {l.eps_top, l.eps_bottom};
    const double gamma[] = {l.gamma_top, l.gamma_bottom};
    for (int e = 0; e < 2; ++e) {
      const int i = 2 * j - 1 + e;
      soil.profile.XP[i] = soil.unit_weights.Depth[i] = depth[e];
      soil.profile.CP[i] = c[e];
      soil.profile.P3[i] = eps[e];
      soil.unit_weights.EffUnitWeight[i] = gamma[e];
    }
  }

  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[1] = 0.0;
  pile.Depth[2] = L;
  pile.Diameter[1] = pile.Diameter[2] = b;

  NodeArrays& nodes = run->nodes;
  nodes.n = increments + 1;
  nodes.L = L;
  nodes.h = L / increments;
  for (int k = 1; k <= nodes.n; ++k) nodes.s[k] = nodes.x[k] = (k - 1) * nodes.h;
  int last = 0;
  for (int j = 1; j <= soil.i_Number_of_Layers; ++j) {
    for (int m = 1; m <= nodes.n; ++m) {
      const SoilLayer& layer = soil.layers[j];
      const bool b_last_layer = j == soil.i_Number_of_Layers;
      if (nodes.x[m] >= layer.XLayerTop &&
          (nodes.x[m] < layer.XLayerBottom || (b_last_layer && nodes.x[m] <= layer.XLayerBottom))) {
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

// A soft clay layer of uniform properties: c = 5 psi, eps50 = 0.01, gamma = 0.04 pci.
LayerSpec Soft_Clay(double top, double bottom, double c = 5.0) {
  return {1, top, bottom, c, c, 0.01, 0.01, 0.04, 0.04};
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;

// ---- Soil properties versus depth ---------------------------------------------------------

// Layers 1 soft clay (c 5), 2 weak rock (strength 200), 3 and 4 sand; unit weight 0.04 pci in
// layer 1, 0.06 to 0.08 pci in layer 2.
std::unique_ptr<Run> Interface_Run() {
  return Make_Run({{1, 0, 60, 5, 5, 0.01, 0.0, 0.04, 0.04},
                   {8, 60, 120, 200, 200, 0.02, 0.03, 0.06, 0.08},
                   {5, 120, 240, 0, 0, 0.05, 0, 0.07, 0.07},
                   {5, 240, 360, 0, 0, 0, 0, 0.07, 0.07}},
                  360, 6);
}

struct StrengthCase {
  double x;
  double c;
  std::int32_t status;
};

TEST(SoilProperties, StrengthAtDepthsAndInterfaces) {
  const StrengthCase cases[] = {
      {30.0, 5.0, 0},           // inside the clay layer
      {60.0, 105.0, 0},         // clay over rock: clay value plus half the rock value
      {120.0, 200.0, 0},        // rock over sand: the rock value
      {360.0, 0.0, 0},          // bottom of the last layer
      {360.0 + 1.0E-6, 0.0, 0}, // still within the tolerance of the last depth
      {240.0, 0.0, 230},        // sand over sand: no rule, Runtime Error 30
      {360.01, 0.0, 105},       // below the profile: Input Data Error 5
  };
  for (const StrengthCase& k : cases) {
    auto run = Interface_Run();
    EXPECT_DOUBLE_EQ(fn_c(*run, k.x), k.c) << "x = " << k.x;
    EXPECT_EQ(run->rc.status, k.status) << "x = " << k.x;
  }
}

TEST(SoilProperties, StrengthBetweenTwoClaysIsTheMean) {
  auto run = Make_Run({Soft_Clay(0, 60, 5.0), Soft_Clay(60, 240, 10.0)}, 240, 4);
  EXPECT_DOUBLE_EQ(fn_c(*run, 60.0), 7.5);
  EXPECT_TRUE(run->soil.b_AtNode);
  EXPECT_DOUBLE_EQ(fn_c(*run, 59.0), 5.0);
  EXPECT_FALSE(run->soil.b_AtNode);
}

TEST(SoilProperties, StrengthBelowTheProfileWritesInputError5) {
  auto run = Interface_Run();
  fn_c(*run, 372.0);
  EXPECT_EQ(run->rc.status, 105);
  const std::string expected = "Problem:  The value for a pile station depth is   3.7200E+02 in \n"
                               "This depth is below the deepest extent of the input curve for \n"
                               "shear strength of soil versus depth at    360.000 in \n";
  EXPECT_NE(run->rc.report.text.find(expected), std::string::npos) << run->rc.report.text;
  EXPECT_NE(run->rc.messages.text.find(expected), std::string::npos);
}

TEST(SoilProperties, Epsilon50AtInterfaceAndTip) {
  auto run = Interface_Run();
  // At 60 the upper layer has no epsilon-50: the lower layer's value.
  EXPECT_DOUBLE_EQ(fn_Eps50(*run, 60.0), 0.02);
  // Half way down the rock layer: linear between 0.02 and 0.03.
  EXPECT_DOUBLE_EQ(fn_Eps50(*run, 90.0), 0.025);
  // On the interface at 120 both are given, but the pile ends there: the upper value.
  run->nodes.L = 120.0;
  EXPECT_DOUBLE_EQ(fn_Eps50(*run, 120.0), 0.03);
  run->nodes.L = 360.0;
  EXPECT_DOUBLE_EQ(fn_Eps50(*run, 120.0), 0.04); // mean of 0.03 and 0.05
  EXPECT_DOUBLE_EQ(fn_Eps50(*run, 400.0), 0.0);
}

TEST(SoilProperties, AverageUnitWeightAcrossAnInterface) {
  auto run = Interface_Run();
  // 0..60 at 0.04 and 60..90 rising from 0.06 to 0.07: (2.4 + 1.95) / 90.
  EXPECT_NEAR(fn_AvgEffUnitWeight(*run, 90.0), 4.35 / 90.0, 1e-15);
  // Exactly at the interface: only the first layer counts.
  EXPECT_NEAR(fn_AvgEffUnitWeight(*run, 60.0), 0.04, 1e-15);
  EXPECT_EQ(fn_AvgEffUnitWeight(*run, -1.0), 0.0);
  // At the bottom of the profile the area ends there: (2.4 + 4.2 + 8.4 + 8.4) / 360.
  EXPECT_NEAR(fn_AvgEffUnitWeight(*run, 360.0), 23.4 / 360.0, 1e-15);
  EXPECT_EQ(run->rc.status, 0);
  fn_AvgEffUnitWeight(*run, 361.0);
  EXPECT_EQ(run->rc.status, 115);
}

TEST(SoilProperties, UnitWeightAtTheSurfaceIsTheFirstPositiveValue) {
  auto run = Make_Run({{1, 0, 60, 5, 5, 0.01, 0.01, 0.0, 0.05}}, 60, 2);
  EXPECT_DOUBLE_EQ(fn_AvgEffUnitWeight(*run, 0.0), 0.05);
}

TEST(SoilProperties, MultiplierTableWithAStep) {
  auto run = Make_Run({Soft_Clay(0, 360)}, 360, 6);
  run->data.options.i_NumPYMultipliers = 4;
  auto& t = run->data.interaction.PYModifierTable;
  t[1] = {0.0, 1.0, 2.0};
  t[2] = {120.0, 1.0, 2.0};
  t[3] = {120.0, 0.5, 1.0};
  t[4] = {240.0, 0.5, 1.0};
  const double s[] = {60.0, 119.0, 120.0, 180.0, 240.0, 250.0};
  const double pm[] = {1.0, 1.0, 0.5, 0.5, 0.5, 1.0};
  const double ym[] = {2.0, 2.0, 1.0, 1.0, 1.0, 1.0};
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(fn_pMultiplier(*run, s[k]), pm[k]) << "s = " << s[k];
    EXPECT_DOUBLE_EQ(fn_yMultiplier(*run, s[k]), ym[k]) << "s = " << s[k];
  }
}

TEST(SoilProperties, SandTableInterpolatesAndHoldsItsLastValue) {
  // Between z = 0.5 (2.48) and 1 (2.11), in single precision.
  EXPECT_NEAR(fn_Table_Lookup(kSandAStatic, 0.75), (2.48 + 2.11) / 2.0, 1e-6);
  EXPECT_DOUBLE_EQ(fn_Table_Lookup(kSandBCyclic, 10.0), static_cast<double>(0.55f));
}

TEST(PileAtDepth, DistributedLoadOverTributaryLengths) {
  ProblemData pd;
  DistributedLoad& q = pd.loads.distributed;
  q.i_NumDistLoadPoints = 2;
  q.depth[1] = 0.0;
  q.depth[2] = 120.0;
  q.intensity[1] = q.intensity[2] = 3.0;
  // Uniform over the whole pile: the intensity at the head, inside and at the tip.
  for (double s : {0.0, 60.0, 120.0})
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_At(pd, s, 60.0, 120.0), 3.0);
  // Load from 90 down, rising from 0 to 6 at 120: the node at 60 (30..90) carries none; the tip
  // node's half increment 90..120 carries 0.5 * 6 * 30 = 90, over h/2 = 30 that is 3.
  q.depth[1] = 90.0;
  q.intensity[1] = 0.0;
  q.intensity[2] = 6.0;
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_At(pd, 60.0, 60.0, 120.0), 0.0);
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_At(pd, 120.0, 60.0, 120.0), 3.0);
}

TEST(PileAtDepth, DiameterIsLinearBetweenProfilePoints) {
  ProblemData pd;
  PropertyProfilePoints& p = pd.sections.PilePropertyProfile;
  p.i_NumPropertyPoints = 4;
  p.Depth = {0, 0, 120, 120, 240};
  p.Diameter = {0, 36, 24, 24, 24};
  EXPECT_DOUBLE_EQ(fn_Pile_Diameter_At(pd, 60.0), 30.0);
  EXPECT_DOUBLE_EQ(fn_Pile_Diameter_At(pd, 120.0), 24.0);
  EXPECT_DOUBLE_EQ(fn_Pile_Diameter_At(pd, 300.0), 24.0);
}

// ---- Layered-soil correction --------------------------------------------------------------

// Soft clay below a layer that provides F: c = 7.5 psi, gamma = 0.04 pci, b = 24 in, J = 0.5.
//   Xr    = 6 b c / (J c + b gamma) = 1080 / 4.71 = 229.29936
//   F(Xr) = ((3 c + J Xr gamma) b + 0.25 Xr c) Xr = 247643.31
//   F below F(Xr): zeq solves (0.25 c + 0.5 b gamma) z^2 + 3 b c z = F,
//     q = 2.355, 3 b c = 540; F = 21600: zeq = (sqrt(540^2 + 4 F q) - 540) / (2 q) = 34.737480
//   F above F(Xr): zeq = Xr + (F - F(Xr)) / (9 c b); F = 300000: 229.29936 + 32.318943 = 261.61831
TEST(LayeredSoil, SoftClayEquivalentDepthOnBothSidesOfXr) {
  const double F[] = {0.0, 21600.0, 300000.0};
  const double zeq[] = {0.0, 34.737480, 261.61831};
  for (int k = 0; k < 3; ++k) {
    auto run = Make_Run({Soft_Clay(0, 60), Soft_Clay(60, 240, 10.0)}, 240, 4);
    run->soil.Fu_Layer1[1] = F[k];
    Compute_Equivalent_Depth(*run, 2, {24.0, 7.5, 0.04, 7.5, 0.5, 0.0, 0.0, 0.0});
    EXPECT_NEAR(run->soil.XEquivalentTop[2], zeq[k], 1e-5) << "F = " << F[k];
  }
}

// Cyclic: F(Xr) = (1.5 Xr b c + c Xr^2 / 6 + Xr^2 b gamma / 3) 0.72
//              = (61910.828 + 65722.747 + 16825.023) 0.72 = 104010.19
// F = 300000 lies beyond: zeq = Xr + (F - F(Xr)) / (0.72 * 9 c b) = 229.29936 + 195989.81 / 1166.4
//                             = 397.32903
TEST(LayeredSoil, CyclicSoftClayUsesTheReducedDeepResistance) {
  auto run = Make_Run({Soft_Clay(0, 60), Soft_Clay(60, 240, 10.0)}, 240, 4);
  run->data.options.b_CyclicLoading = true;
  run->soil.Fu_Layer1[1] = 300000.0;
  Compute_Equivalent_Depth(*run, 2, {24.0, 7.5, 0.04, 7.5, 0.5, 0.0, 0.0, 0.0});
  EXPECT_NEAR(run->soil.XEquivalentTop[2], 397.32903, 1e-4);
}

TEST(LayeredSoil, SmallTotalIsReplacedByTheSecondColumn) {
  SoilState st;
  st.Fu_Layer1[1] = 0.005;
  st.Fu_Layer2[1] = 40.0;
  st.Fu_Layer1[2] = 60.0;
  EXPECT_DOUBLE_EQ(Resistance_Of_Layers_Above(st, 3), 100.0);
  EXPECT_DOUBLE_EQ(st.Fu_Layer1[1], 40.0);
}

TEST(LayeredSoil, SandWithNothingAboveStartsAtTheSurface) {
  auto run = Make_Run({Soft_Clay(0, 60), {5, 60, 240, 0, 0, 0, 0, 0.04, 0.04}}, 240, 4);
  run->soil.Fu_Layer1[1] = 0.0;
  Compute_Equivalent_Depth(*run, 2, {24.0, 0.0, 0.04, 0.0, 0.0, 0.6, 0.3, 60.0});
  EXPECT_DOUBLE_EQ(run->soil.XEquivalentTop[2], 0.0);
}

// The p-y pass builds the total of layer 1 and layer 2 takes its equivalent top from it.
// Layer 1 (0..60, c = 5) holds node 1 only (x = 0): xeq = 0, Np = 3, pu = 3 c b = 360 lb/in; as
// the last node of its layer it adds pu L / increments = 360 * 240 / 4 = 21600 lb.
// Layer 2 starts at node 2 (x = 60, on the interface): c = (5 + 10) / 2 = 7.5, gamma = 0.04,
// and the soft clay case above gives zeq = 34.737480 for F = 21600.
TEST(LayeredSoil, PassComputesTheEquivalentTopOfTheLowerLayer) {
  auto run = Make_Run({Soft_Clay(0, 60), Soft_Clay(60, 240, 10.0)}, 240, 4);
  Compute_PY_Curves(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_NEAR(run->soil.Fu_Layer1[1], 21600.0, 1e-9);
  EXPECT_NEAR(run->soil.XEquivalentTop[2], 34.737480, 1e-5);
  EXPECT_EQ(run->soil.XEquivalentTop[1], kXEquivalentNotComputed);
}

// ---- Soft clay ----------------------------------------------------------------------------

// One soft clay layer 0..120 in, c = 5 psi, gamma = 0.04 pci, eps50 = 0.01, b = 24 in; node 2 at
// x = 60 in. By hand:
//   Np  = 3 + gamma x / c + J x / b = 3 + 0.48 + 1.25 = 4.73 (below 9)
//   pu  = Np c b = 4.73 * 5 * 24 = 567.6 lb/in
//   y50 = 2.5 eps50 b = 0.6 in
//   Xr  = max(2.5 b, 6 b c / (gamma b + J c)) = max(60, 720 / 3.46) = 208.09249 in
// Static:
//   y = 1.2 in = 2 y50: p = 0.5 pu (y / y50)^(1/3) = 283.8 * 1.2599210 = 357.56560, Es = p / y
//   y = 6 in > 8 y50:   p = pu = 567.6, Es = 94.6
// Cyclic (x = 60 < Xr):
//   pu_c  = 0.72112477 pu = 409.31042; pu_cr = pu_c x / Xr = 409.31042 * 60 / 208.09249 = 118.01784
//   y = 3.6 in = 6 y50: p = pu_c + (pu_cr - pu_c) (y - 3 y50) / (12 y50)
//                         = 409.31042 - 291.29258 * 1.8 / 7.2 = 336.48727
//   y = 12 in > 15 y50: p = pu_cr = 118.01784
struct SoftClayCase {
  bool b_Cyclic;
  double y;
  double p;
};

TEST(SoftClay, ModulusAtOneDepthByHand) {
  const SoftClayCase cases[] = {
      {false, 1.2, 357.56560}, {false, 6.0, 567.6}, {true, 3.6, 336.48727},
      {true, 12.0, 118.01784}, {true, 0.6, 283.8}, // up to 3 y50 the cyclic curve is the static one
  };
  for (const SoftClayCase& k : cases) {
    auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
    run->data.options.b_CyclicLoading = k.b_Cyclic;
    run->nodes.y[2] = k.y;
    Compute_PY_Curves(*run, 2, true);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    EXPECT_NEAR(run->nodes.Es[2] * k.y, k.p, 2e-5) << "y = " << k.y;
  }
}

TEST(SoftClay, NegativeDeflectionAndSoilMovementUseTheRelativeDeflection) {
  auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
  run->nodes.y[2] = -1.0;
  run->nodes.ys[2] = 0.2; // relative deflection 1.2 in: the static case above
  run->data.interaction.i_NumSoilMovePoints = 2;
  // A uniform distributed load of 2 lb/in along the whole pile.
  DistributedLoad& q = run->data.loads.distributed;
  q.i_NumDistLoadPoints = 2;
  q.depth[2] = 120.0;
  q.intensity[1] = q.intensity[2] = 2.0;
  Compute_PY_Curves(*run, 2, true);
  const double Es = 357.56560 / 1.2;
  EXPECT_NEAR(run->nodes.Es[2], Es, 2e-5);
  // Soil-movement load: ys Es plus the distributed load of the node.
  EXPECT_NEAR(run->nodes.Qs[2], 0.2 * Es + 2.0, 1e-5);
}

TEST(SoftClay, NodeMovingWithTheSoilGetsTheLimitingModulus) {
  auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
  run->nodes.y[2] = run->nodes.ys[2] = 0.3;
  Compute_PY_Curves(*run, 2, true);
  EXPECT_EQ(run->nodes.Es[2], 1000000.0);
  EXPECT_EQ(run->nodes.Qs[2], 0.0); // no soil-movement data: Qs untouched
}

TEST(SoftClay, PMultiplierScalesTheModulus) {
  auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
  run->data.options.i_NumPYMultipliers = 2;
  run->data.interaction.PYModifierTable[1] = {0.0, 0.5, 1.0};
  run->data.interaction.PYModifierTable[2] = {120.0, 0.5, 1.0};
  run->nodes.y[2] = 1.2;
  Compute_PY_Curves(*run, 2, true);
  EXPECT_NEAR(run->nodes.Es[2] * 1.2, 0.5 * 357.56560, 2e-5);
}

// Soft clay with J from the input, same layer and node as above:
//   J = 0.25 at y = 1.2 in: Np = 3 + 0.48 + 0.25 * 60 / 24 = 4.105, pu = 4.105 * 5 * 24 = 492.6,
//                           p = 0.5 pu 2^(1/3) = 246.3 * 1.2599210 = 310.31855
//   J = 0.5 at y = 0: Es = 0.010772172 pu / (3.0E-5 y50) = 0.010772172 * 567.6 / 1.8E-5 = 339682.49
TEST(SoftClay, UserJSetsResistanceAndLimitingModulus) {
  const double J[] = {0.25, 0.5};
  const double y[] = {1.2, 0.0};
  const double Es[] = {310.31855 / 1.2, 339682.49};
  for (int k = 0; k < 2; ++k) {
    auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
    run->data.soil.layers[1].i_SoilLayer_py_Type = 15;
    run->data.soil.profile.P4[1] = run->data.soil.profile.P4[2] = J[k];
    run->nodes.y[2] = y[k];
    Compute_PY_Curves(*run, 2, true);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    EXPECT_NEAR(run->nodes.Es[2], Es[k], Es[k] * 1e-7) << "J = " << J[k];
  }
}

TEST(SoftClay, ZeroCohesionBelowTheFirstNodeIsInputError12) {
  auto run = Make_Run({{1, 0, 120, 5, 0, 0.01, 0.01, 0.04, 0.04}}, 120, 2);
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 112);
  EXPECT_TRUE(Holds_Line(run->rc.report.text,
                         "Layer no. = 1, Node no. = 3, Top node in layer = 1, Elevation =    "
                         "120.000, c(x) =      0.000, Pile length =    120.000"));
  EXPECT_TRUE(Holds_Line(run->rc.report.text, ", ITOP = 1, IBOT = 3"));
  EXPECT_TRUE(Holds_Line(run->rc.messages.text,
                         "Problem:  A negative or zero value of cohesion was input for a soft "
                         "clay soil."));
}

TEST(SoftClay, HighCohesionRecordsWarning3041) {
  auto run = Make_Run({Soft_Clay(0, 120, 10.0)}, 120, 2);
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(run->rc.warnings.count[3041], 3);
}

TEST(SoftClay, DefaultEpsilon50InGeneralUnitsStopsTheRun) {
  auto run = Make_Run({{1, 0, 120, 5, 5, 0, 0, 0.04, 0.04}}, 120, 2);
  run->data.options.IUNITS = kUnitsGeneral;
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 237);
}

// Print mode at one output depth of 60 in (5 ft): the lines that carry the layout of the block.
TEST(SoftClay, PrintedCurveBlock) {
  auto run = Make_Run({Soft_Clay(0, 120)}, 120, 2);
  run->soil.b_PrintMode = true;
  run->soil.i_FirstNode = run->soil.i_LastNode = 1;
  run->nodes.s[1] = 60.0;
  ASSERT_TRUE(Run_PY_Criterion(*run, 1));
  ASSERT_EQ(run->rc.status, 0);
  const auto report = Lines_Of(run->rc.report.text);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "");
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2],
            "p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions");
  EXPECT_EQ(report[3], "");
  const std::string& text = run->rc.report.text;
  EXPECT_TRUE(Holds_Line(text, Value_Line("Depth below pile head", "       5.000 ft")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Cohesion, c", "     720.000 psf")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Epsilon50 parameter", "     0.01000")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("pu_static", "     567.600 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, std::string(5, ' ') + "y, in " + std::string(13, ' ') + "p, lb/in"));
  // Last point: 8.5 y50 = 5.1 in on the flat part, p = pu.
  EXPECT_EQ(report.back(), "     5.10000" + std::string(9, ' ') + "   567.60000");
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                         "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17], "  5.1000000E+00  5.6760000E+02" + std::string(74, ' ') +
                          "Line 8(17): y, p, for soft clay");
  // Print mode leaves the node moduli alone.
  EXPECT_EQ(run->nodes.Es[1], 0.0);
}

TEST(SoftClay, DefaultEpsilon50ByCohesion) {
  const double c[] = {5.0, static_cast<double>(6.9444447f), 2.0, 30.0};
  const char* eps50[] = {"     0.01000", "     0.00500", "     0.02000", "     0.00400"};
  for (int k = 0; k < 4; ++k) {
    auto run = Make_Run({{1, 0, 120, c[k], c[k], 0, 0, 0.04, 0.04}}, 120, 2);
    run->soil.b_PrintMode = true;
    run->soil.i_FirstNode = run->soil.i_LastNode = 1;
    run->nodes.s[1] = 60.0;
    Run_PY_Criterion(*run, 1);
    EXPECT_TRUE(Holds_Line(run->rc.report.text, Value_Line("Epsilon50 parameter", eps50[k])))
        << "c = " << c[k];
  }
}

// ---- The pass over the layers -------------------------------------------------------------

// Layer 2 (90..100 in) lies between nodes 2 (x = 60) and 3 (x = 120).
std::unique_ptr<Run> Thin_Layer_Run() {
  return Make_Run({Soft_Clay(0, 90), Soft_Clay(90, 100), Soft_Clay(100, 240)}, 240, 4);
}

TEST(PyPass, LayerWithoutNodeIsRuntimeError29) {
  auto run = Thin_Layer_Run();
  ASSERT_EQ(run->nodes.i_TopNodeInLayer[2], 0);
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 229);
  const std::string expected =
      "\n"
      "\n"
      "**** Runtime Error No. 29 ****\n"
      "\n"
      "PROBLEM:  The thickness of layer 2 was too thin to contain a nodal point.\n"
      "          This layer lacks a nodal point and this prevents the correct computation of p-y "
      "curves for the layer . \n"
      "          The thickness of layer 2 is    10.000 in  and the pile increment length is    "
      "60.000 in \n"
      "          The current number of pile increments is 4.\n"
      "          The estimated minimum number of increments needed to get at least one nodal "
      "point in the layer is 24.\n"
      "\n"
      "SOLUTION: Increase the number of pile increments. Up to 500 pile increments are allowed in "
      "Kavro.\n"
      "          If this error occurs with the maximum number of pile increments, you will need "
      "to combine the thinnest\n"
      "          soil layer with an adjacent layer.\n"
      "\n"
      "\n";
  EXPECT_EQ(run->rc.report.text, expected);
  EXPECT_NE(run->rc.messages.text.find("computation of the layer's p-y curves. \n"),
            std::string::npos);
  // Layer 1 was done before the check, layer 3 was not.
  EXPECT_GT(run->nodes.Es[2], 0.0);
  EXPECT_EQ(run->nodes.Es[3], 0.0);
}

TEST(PyPass, LayerWithoutNodeIsAcceptedBelowRockOrTheTipOrAfterThePassOne) {
  {
    auto run = Thin_Layer_Run();
    run->soil.b_BelowRock[2] = true;
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->rc.status, 0);
  }
  {
    auto run = Thin_Layer_Run();
    Compute_PY_Curves(*run, 2, true);
    EXPECT_EQ(run->rc.status, 0);
  }
  {
    // A last layer that starts at the tip holds no node and is not needed.
    auto run = Make_Run({Soft_Clay(0, 250), Soft_Clay(250, 300)}, 240, 4);
    ASSERT_EQ(run->nodes.i_TopNodeInLayer[2], 0);
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->rc.status, 0);
  }
}

TEST(PyPass, FrozenSoilIsSkipped) {
  auto run = Make_Run({{17, 0, 120}}, 120, 2);
  run->nodes.Es[2] = 123.0;
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(run->nodes.Es[2], 123.0);
}

TEST(PyPass, ModuliThatAreNotNumbersAreZeroedBeforeThePasses) {
  auto run = Make_Run({{17, 0, 120}}, 120, 2);
  run->nodes.Es[1] = std::nan("");
  run->nodes.Es[3] = std::nan("");
  Compute_PY_Curves(*run, 1, true);
  EXPECT_TRUE(std::isnan(run->nodes.Es[1]));
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->nodes.Es[1], 0.0);
  EXPECT_EQ(run->nodes.Es[3], 0.0);
}

} // namespace
} // namespace kavro
