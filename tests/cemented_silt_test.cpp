// Tests of the cemented silt p-y criterion: the curve against a hand calculation, the default
// subgrade modulus, the slope factor of the cohesive part, the input and runtime errors and the
// printed block. Values are in computation units (USCS: inches, pounds, psi, pci).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "output/unit_labels.h"
#include "soil/py_curves.h"
#include "report_lines.h"

namespace kavro {
namespace {

constexpr std::int32_t kCementedSilt = 11;

// One cemented silt layer 0..120 in (uniform properties unless the top and bottom differ).
struct Silt {
  double c_top = 2.0, c_bottom = 2.0;
  double phi = 30.0; // degrees
  double gamma = 0.04;
  double eps50 = 0.01;
  double k_top = 100.0, k_bottom = 100.0;
};

// A vertical pile of diameter 24 in and length 120 in with nodes at 0, 60 and 120 in.
std::unique_ptr<Run> Make_Run(const Silt& s, std::int32_t units = kUnitsUSCS) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  run->data.options.i_NumPileIncrements = 2;
  Set_Unit_Labels(run->units, units);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = 1;
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2;
  soil.layers[1] = {kCementedSilt, 0.0, 120.0, s.k_top, s.k_bottom};
  const double c[] = {0.0, s.c_top, s.c_bottom};
  for (int p = 1; p <= 2; ++p) {
    soil.profile.XP[p] = soil.unit_weights.Depth[p] = p == 1 ? 0.0 : 120.0;
    soil.profile.CP[p] = c[p];
    soil.profile.P3[p] = s.eps50;
    soil.profile.P5[p] = s.phi;
    soil.unit_weights.EffUnitWeight[p] = s.gamma;
  }
  NodeArrays& nodes = run->nodes;
  nodes.n = 3;
  nodes.L = 120.0;
  nodes.h = 60.0;
  for (int k = 1; k <= 3; ++k) nodes.s[k] = nodes.x[k] = (k - 1) * 60.0;
  nodes.i_TopNodeInLayer[1] = 1;
  nodes.i_BottomNodeInLayer[1] = 3;
  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[2] = 120.0;
  pile.Diameter[1] = pile.Diameter[2] = 24.0;
  return run;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Modulus at node m after a pass with deflection y there.
double Es_At(Run& run, int m, double y) {
  run.nodes.y[m] = y;
  Compute_PY_Curves(run, 2, true);
  return run.nodes.Es[m];
}

// Print mode at one output depth with deflection y stored under its index.
void Print_Curve_At(Run& run, double depth, double y = 0.0) {
  run.soil.b_PrintMode = true;
  run.soil.i_FirstNode = run.soil.i_LastNode = 1;
  run.nodes.s[1] = depth;
  run.nodes.y[1] = y;
  ASSERT_TRUE(Run_PY_Criterion(run, 1));
}

using test::Lines_Of;
using test::Value_Line;
using test::Holds_Line;

// Node 2, x = xeq = 60 in, b = 24 in, c = 2 psi, phi = 30 degrees, gamma = 0.04 pci, k = 100 pci.
// alpha = 15, beta = 60 degrees; K0 = 0.4; Ka = tan^2(30) = 1/3:
//   pst = gamma x [K0 x tan(phi) sin(beta) / (cos(alpha) tan(beta - phi))     = 21.517811
//                  + tan(beta) / tan(beta - phi) (b + x tan(beta) tan(alpha))  = 155.53829
//                  + K0 x tan(beta) (tan(phi) sin(beta) - tan(alpha))          = 9.6461709
//                  - Ka b]                                                     = 8
//       = 2.4 * 178.70227 = 428.88546
//   psd = b gamma x [K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)] = 57.6 * 28.745128 = 1655.7194
//   ps = 428.88546
//   Nc = 3 + gamma x / c + J x / b = 3 + 1.2 + 1.25 = 5.45; pc = Nc c b = 261.6
//   z = x / b = 2.5: A = 1.23 (static), 0.98 (cyclic)
//   pu = A ps + pc = 789.12911; ym = b/60 = 0.4, pm = 1.5 (ps + pc) = 1035.7282; yu = 3b/80 = 0.9
//   kx = k x = 6000; m = (pu - pm) / (yu - ym) = -493.19815; n = pm / (m ym) = -5.2500612
//   C = pm / ym^(1/n) = 869.85844; yk = (C / kx)^(n / (n - 1)) = 0.19746423
//   y = yk / 2 = 0.098732117: kx y                   -> 592.39270
//   y = 0.2 (yk .. ym):      C y^(1/n) = 1181.9094 (below kx y = 1200)
//   y = 0.6 (ym .. yu):      pm + m (y - ym)         -> 937.08855
//   y = 1.0 (beyond yu):     pu                      -> 789.12911; cyclic 0.98 ps + pc = 681.90775
TEST(CementedSilt, CurveAtOneDepthByHand) {
  const bool b_Cyclic[] = {false, false, false, false, true};
  const double y[] = {0.098732117, 0.2, 0.6, 1.0, 1.0};
  const double p[] = {592.39270, 1181.9094, 937.08855, 789.12911, 681.90775};
  for (int i = 0; i < 5; ++i) {
    auto run = Make_Run(Silt{});
    run->data.options.b_CyclicLoading = b_Cyclic[i];
    const double Es = Es_At(*run, 2, y[i]);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    EXPECT_NEAR(Es * y[i], p[i], p[i] * 1e-6) << "y = " << y[i];
  }
}

// k from the defaults when the layer gives none: kc by c plus kphi by phi and unit weight. At no
// deflection the modulus is k xeq = 60 k.
TEST(CementedSilt, DefaultSubgradeModulus) {
  struct Case {
    std::int32_t units;
    bool b_Cyclic;
    double c, gamma, phi;
    double k;
  };
  const Case cases[] = {
      {kUnitsUSCS, false, 10.0, 0.04, 32.0, 500.0 + 60.0},
      {kUnitsUSCS, true, 30.0, 0.05, 40.0, 800.0 + 225.0},
      {kUnitsUSCS, false, static_cast<double>(13.88f), 0.05, 30.0, 1000.0 + 25.0}, // on bounds
      {kUnitsUSCS, false, 13.88, 0.04, 36.0, 500.0 + 60.0}, // 13.88 is below 13.88f
      {kUnitsSI, false, 100.0, 15.0, 35.0, 271447.2 + 24430.24},
      {kUnitsGeneral, false, 100.0, 15.0, 35.0, 0.0},
  };
  for (const Case& c : cases) {
    Silt s;
    s.c_top = s.c_bottom = c.c;
    s.gamma = c.gamma;
    s.phi = c.phi;
    s.k_top = s.k_bottom = 0.0;
    auto run = Make_Run(s, c.units);
    run->data.options.b_CyclicLoading = c.b_Cyclic;
    EXPECT_NEAR(Es_At(*run, 2, 0.0), 60.0 * c.k, 60.0 * c.k * 1e-7) << c.c << " " << c.phi;
  }
}

TEST(CementedSilt, BottomKOfZeroTakesTheTopValue) {
  Silt s;
  s.k_bottom = 0.0;
  auto run = Make_Run(s);
  EXPECT_EQ(Es_At(*run, 3, 0.0), 100.0 * 120.0);
  EXPECT_EQ(run->data.soil.layers[1].SubgradeKBottom, 100.0);
}

// Ground sloping 10 degrees: the cohesive part Nc c b = 261.6 takes F_down = 1 / (1 + tan 10)
// = 0.85010377 when the deflection points downhill (same sign), else F_up = cos 10 * 0.70710677 /
// cos 55 = 1.2140740; a deflection of zero counts as negative.
TEST(CementedSilt, SlopeFactorOfTheCohesivePart) {
  const double y[] = {1.0, 0.0, -1.0};
  const char* pc[] = {"     222.387 lbs/in ", "     317.602 lbs/in ", "     317.602 lbs/in "};
  for (int i = 0; i < 3; ++i) {
    auto run = Make_Run(Silt{});
    run->data.interaction.EffectiveSlope = Radians(10.0);
    Print_Curve_At(*run, 60.0, y[i]);
    EXPECT_TRUE(Holds_Line(run->rc.report.text, Value_Line("Pu,c", pc[i]))) << y[i];
  }
}

// ---- Errors -------------------------------------------------------------------------------

TEST(CementedSilt, ZeroCohesionBelowTheLayerTopIsInputError48) {
  Silt s;
  s.c_top = s.c_bottom = 0.0;
  auto run = Make_Run(s);
  Compute_PY_Curves(*run);
  EXPECT_EQ(run->rc.status, 148);
  const std::string text = "**** Input Data Error No. 48 ****\n\n"
                           "Problem: A negative or zero value of cohesion was input for \n"
                           "a soil defined as a silt.\n\n"
                           "Layer = 1, Depth =   60.00000000, c =  0.000E+00\n\n"
                           "Solution:  Please revise and correct the input data.  \n"
                           "Both cohesion and friction angle should be non-zero for silt soils.\n";
  EXPECT_EQ(run->rc.messages.text, text);
  EXPECT_EQ(run->rc.report.text.substr(0, text.size()), text);
  // The top node, at the layer top, passed with no cohesion and no resistance.
  EXPECT_EQ(run->nodes.Es[1], 0.0);
}

TEST(CementedSilt, SlopeAndFrictionErrors) {
  struct Case {
    double phi;
    double c_top;
    double slope; // degrees
    std::int32_t status;
    std::string text;
  };
  const Case cases[] = {
      {0.0, 2.0, 0.0, 110,
       "**** Input Data Error No. 10 ****\n\n"
       "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
       "Solution:  Please revise and correct the input data.  \n"
       "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n"},
      {30.0, 2.0, 35.0, 223,
       "**** Runtime Error No. 23 ****\n\n"
       "A runtime error occurred due to the ground slope angle being\n"
       "greater than the friction angle for silt for layer 1.\n\n"
       "Problem:  The angle of the ground slope can not be greater \n"
       "than the internal friction angle of silt.\n\n"
       "Solution:  Set the value for slope angle to be less than \n"
       "the angle of friction or convert the layer into an equivalent\n"
       "strength clay layer.\n\n"},
      {30.0, 0.0, 30.0, 111,
       "**** Input Data Error No. 11 ****\n\n"
       "An error was detected in the input data when computing a p-y.\n"
       "curve using the criteria for silt for layer 1.\n\n"
       "Problem:  The angle of the ground slope can not be greater \n"
       "than the internal friction angle of cohesionless silt.\n\n"
       "Solution:  Set the value for slope angle to be less than \n"
       "the angle of friction.\n\n"},
  };
  for (const Case& c : cases) {
    Silt s;
    s.phi = c.phi;
    s.c_top = c.c_top;
    auto run = Make_Run(s);
    run->data.interaction.EffectiveSlope = Radians(c.slope);
    Compute_PY_Curves(*run);
    EXPECT_EQ(run->rc.status, c.status);
    EXPECT_EQ(run->rc.messages.text, c.text);
    EXPECT_EQ(run->rc.report.text.substr(0, c.text.size()), c.text);
  }
}

// ---- Printed curve ------------------------------------------------------------------------

// The block at 60 in with a y-multiplier of 2: points at y' = (i - 1) ym / 12 up to ym, then yu,
// 1.05 yu, 1.10 yu and 1.15 yu; printed y = 2 y', so the 14th point is 2 yu = 1.8 in with pu,
// 789.12912 to eight digits: A is 1.23 in single precision (1.2300000191).
TEST(CementedSilt, PrintedBlock) {
  auto run = Make_Run(Silt{});
  run->data.options.i_NumPYMultipliers = 2;
  run->data.interaction.PYModifierTable[1] = {0.0, 1.0, 2.0};
  run->data.interaction.PYModifierTable[2] = {120.0, 1.0, 2.0};
  Print_Curve_At(*run, 60.0);
  ASSERT_EQ(run->rc.status, 0);
  const std::string& text = run->rc.report.text;
  const auto report = Lines_Of(text);
  EXPECT_EQ(report[2], "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  EXPECT_TRUE(Holds_Line(text, Value_Line("Equivalent Depth, x", "       5.000 ft")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Cohesion, c", "     288.000 psf ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("k (interp. from input)", "     100.000 pci  ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pu", "     261.600 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("Pc", "     428.885 lbs/in ")));
  EXPECT_TRUE(Holds_Line(text, Value_Line("yk", "     0.19746 in ")));
  EXPECT_NE(text.find(Value_Line("y-multiplier", "     2.00000") +
                      "\n\n\n        y, in              p, lb/in\n"
                      "----------------    -----------------\n"),
            std::string::npos)
      << text;
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104),
            "Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(0, 30), "  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(plot[14], "  1.8000000E+00  7.8912912E+02" + std::string(74, ' ') +
                          "Line 8(14): y, p, for cemented c-phi");
}

} // namespace
} // namespace kavro
