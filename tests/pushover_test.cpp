// Pushover analysis.
//
// A pile with no soil layer keeps the initial soil modulus k = 50000 lb/in^2 at every node, so it
// is a linear beam-column on an elastic subgrade, EI y'''' + Q y'' + k y = 0, whose long-pile
// solution y = Re[C exp(lambda x)] (lambda the decaying root of EI l^4 + Q l^2 + k = 0) gives the
// head shear of an imposed head deflection in closed form. The finite-difference error is of
// order (beta h)^2 with beta = (k / 4EI)^(1/4).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <string>

#include "engine/pushover.h"
#include "engine/run.h"
#include "output/unit_labels.h"
#include "run_folder.h"
#include "solver/pile_model.h"
#include "linear_pile.h"

namespace kavro {
namespace {

using cplx = std::complex<double>;

constexpr double kSubgrade = 50000.0; // initial soil modulus of every node below the ground
constexpr double kEI = 1.0E11;        // lb-in^2
constexpr double kLength = 1500.0;    // in; beta L = 28, a long pile
constexpr int kIncrements = 500;

// A vertical elastic pile of one section, USCS, pushover requested, no soil layer.
std::unique_ptr<Run> Linear_Pile() {
  auto run = test::Elastic_Pile_Input(kEI, kLength, kIncrements, 24.0);
  run->data.options.b_ComputePushover = true;
  run->data.loads.i_NumLoads = 1;
  run->data.loads.load[1] = {kShearAndMoment, 1000.0, 0.0, 0.0, false};
  Build_Pile_Nodes(*run);
  return run;
}

void Set_Pushover(Run& run, int fixity, int distribution, int N, double Dmin, double Dmax,
                  double Q = 0.0) {
  PushoverControl& pc = run.data.interaction.pushover;
  pc.i_PushoverFixity = fixity;
  pc.i_PushoverDistribution = distribution;
  pc.i_NumPushoverPoints = N;
  pc.PushoverMinDeflection = Dmin;
  pc.PushoverMaxDeflection = Dmax;
  pc.PushoverAxialThrust = Q;
}

// Long pile with head deflection y0 and zero head moment (free) or zero head slope (fixed).
struct ExactPile {
  cplx lambda, C;
  double moment(double x) const {
    return (C * kEI * lambda * lambda * std::exp(lambda * x)).real();
  }
};

ExactPile Exact_Pile(double Q, double y0, bool fixed_head) {
  const cplx lam2 = cplx(-Q, std::sqrt(4.0 * kEI * kSubgrade - Q * Q)) / (2.0 * kEI);
  cplx lam = std::sqrt(lam2);
  if (lam.real() > 0.0) lam = -lam;
  // Re C = y0, and Re[C z] = 0 for z = lambda (slope) or lambda^2 (moment).
  const cplx z = fixed_head ? lam : lam2;
  return {lam, cplx(y0, y0 * z.real() / z.imag())};
}

double Exact_Head_Shear(double Q, double y0, bool fixed_head) {
  const ExactPile e = Exact_Pile(Q, y0, fixed_head);
  const cplx l = e.lambda;
  return (e.C * (kEI * l * l * l + Q * l)).real();
}

double Beta_h(const Run& run) { return std::pow(kSubgrade / (4.0 * kEI), 0.25) * run.nodes.h; }

struct LinearCase {
  const char* name;
  int fixity;
  double Q;
};

class LinearPushover : public ::testing::TestWithParam<LinearCase> {};

// Arithmetic steps 0.1, 0.3, 0.5 in: each converged step imposes its deflection exactly, needs
// the closed-form head shear, and the shear per unit deflection is the same for every step.
TEST_P(LinearPushover, HeadShearIsLinearInDeflection) {
  const LinearCase& c = GetParam();
  auto run = Linear_Pile();
  Set_Pushover(*run, c.fixity, 1, 3, 0.1, 0.5, c.Q);
  PushoverResults res;
  Run_Pushover_Analysis(*run, res);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;

  const int free_steps = c.fixity == 1 ? 0 : 3;
  const int fixed_steps = c.fixity == 0 ? 0 : 3;
  EXPECT_EQ(res.i_NumFreeHeadSteps, free_steps);
  EXPECT_EQ(res.i_NumFixedHeadSteps, fixed_steps);
  const double tol = 0.5 * std::pow(Beta_h(*run), 2);
  const double h = run->nodes.h;
  const double D[] = {0.1, 0.3, 0.5};
  for (int i = 1; i <= free_steps + fixed_steps; ++i) {
    const PushoverPoint& pt = res.point[i];
    const bool fixed = i > free_steps;
    const double y0 = D[(i - 1) % 3];
    EXPECT_EQ(pt.i_LoadingType, fixed ? kDeflectionAndSlope : kDeflectionAndMoment);
    EXPECT_DOUBLE_EQ(pt.TopDeflection, y0) << "step " << i;
    const double V = Exact_Head_Shear(c.Q, y0, fixed);
    EXPECT_NEAR(pt.TopShear, V, tol * std::fabs(V)) << "step " << i;
    EXPECT_NEAR(pt.TopShear / y0, res.point[fixed ? free_steps + 1 : 1].TopShear / 0.1,
                1e-9 * std::fabs(V / y0));
    // The head carries the largest shear.
    EXPECT_DOUBLE_EQ(pt.MaxShear, std::fabs(pt.TopShear));
    EXPECT_EQ(pt.DepthMaxShear, 0.0);
    // Largest moment: the exact moment at the nodes, where the finite differences put it.
    const ExactPile e = Exact_Pile(c.Q, y0, fixed);
    double M_exact = 0.0, depth_exact = 0.0;
    for (int k = 1; k <= run->nodes.n; ++k) {
      const double x = run->nodes.s[k];
      if (std::fabs(e.moment(x)) > M_exact) M_exact = std::fabs(e.moment(x)), depth_exact = x;
    }
    EXPECT_NEAR(pt.MaxMoment, M_exact, tol * M_exact) << "step " << i;
    EXPECT_NEAR(pt.DepthMaxMoment, depth_exact, h * 1.01) << "step " << i;
  }
  // The pushover steps borrowed the load table: count and load case 1 are back.
  EXPECT_EQ(run->data.loads.i_NumLoads, 1);
  EXPECT_EQ(run->data.loads.load[1].i_LoadingType, kShearAndMoment);
  EXPECT_EQ(run->data.loads.load[1].Condition1, 1000.0);
  EXPECT_TRUE(run->data.options.b_PrintSummaryOnly);
}

INSTANTIATE_TEST_SUITE_P(Fixities, LinearPushover,
                         ::testing::Values(LinearCase{"FreeHead", 0, 0.0},
                                           LinearCase{"FixedHead", 1, 0.0},
                                           LinearCase{"BothHeads", 2, 0.0},
                                           LinearCase{"BothHeadsUnderThrust", 2, 2.0E7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Report and plot records of free-head and fixed-head steps of 0.1 in. The free-head moment
// peaks at pi / (4 beta) = 41.8 in, so at the node at 42 in: 3.5 ft in the report, inches in the
// plot file. The fixed head carries both maxima at the head.
TEST(Pushover, ReportAndPlotRecords) {
  auto run = Linear_Pile();
  Set_Pushover(*run, 2, 1, 1, 0.1, 0.5, 0.0);
  PushoverResults res;
  Run_Pushover_Analysis(*run, res);
  ASSERT_EQ(run->rc.status, 0);
  const std::string dashes(80, '-');
  const std::string heading =
      "\n\n" + dashes + "\n                          Results of Push-over Analysis\n" + dashes +
      "\n\n\n"
      "Computation Methods Used for Push-over Analyses:\n"
      " - Computations Use Free-head and Fixed-head Conditions\n"
      " - Computations use an arithmetic distribution of pile-head deflections\n\n"
      "Number of push-over steps                              =            1\n"
      "Minimum pushover deflection                            =      0.10000 in\n"
      "Maximum pushover deflection                            =      0.50000 in\n"
      "Axial thrust force for pushover analysis               =       0.0000 lbs\n\n\n"
      "  Pushover      Pile-head      Pile-head       Pile-head     Max. Moment    Max. Shear  "
      "    Depth to       Depth to  \n"
      "   Point         Fixity        Deflection     Shear Force      in Pile        in Pile    "
      "  Max. Moment    Max. Shear \n"
      "   Number       Condition          in             lbs      in-lb (abs)       lbs (abs)  "
      "      ft             ft\n"
      "------------   ------------   ------------   ------------   ------------   ------------   "
      "------------   ------------\n";
  const std::string& report = run->rc.report.text;
  ASSERT_EQ(report.substr(0, heading.size()), heading);
  const std::string row1 = "      1         Free-head          0.10000";
  const std::string row2 = "      2         Fixed-head         0.10000";
  EXPECT_EQ(report.substr(heading.size(), row1.size()), row1);
  const std::size_t second = report.find('\n', heading.size()) + 1;
  EXPECT_EQ(report.substr(second, row2.size()), row2);
  EXPECT_NE(report.find("        3.50000         0.0000\n" + row2), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 31), "         0.0000         0.0000\n");

  const std::string& plot = run->rc.plot.text;
  EXPECT_EQ(plot.substr(0, 16), "    1    1    2 ");
  EXPECT_NE(plot.find("Line 16: # free-head pushover steps computed, # fixed-head pushover steps "
                      "computed, pushover BC type\n    1    4  1.0000000E-01"),
            std::string::npos);
  EXPECT_NE(plot.find("  4.2000000E+01  0.0000000E+00    Line 17: point#, BC#, Top Y, Top M, "
                      "Mmax, Vmax, X Mmax, X Vmax\n    2    5  1.0000000E-01"),
            std::string::npos);
  EXPECT_EQ(run->rc.messages.text, "Computing pile response for pushover case 1\n"
                                   "Computing pile response for pushover case 2\n");
}

// With no deflection every node carries zero moment and shear: the deepest node, the tip, wins.
TEST(Pushover, ZeroDeflectionPutsMaximaAtTheTip) {
  auto run = Linear_Pile();
  Set_Pushover(*run, 0, 2, 1, 0.0, 0.0);
  PushoverResults res;
  Run_Pushover_Analysis(*run, res);
  ASSERT_EQ(res.i_NumFreeHeadSteps, 1);
  EXPECT_EQ(res.point[1].MaxMoment, 0.0);
  EXPECT_EQ(res.point[1].DepthMaxMoment, kLength);
  EXPECT_EQ(res.point[1].DepthMaxShear, kLength);
}

// A pipe pile in soft clay, excess deflection limit 1 in: the step of 0.05 in converges, the step
// of 2 in does not within ten passes and ends the analysis at pass 11. The report keeps the row
// of the first step and the run ends normally.
TEST(Pushover, StepBeyondDeflectionLimitEndsAnalysis) {
  const std::string input = R"(KAVROP7
TITLE
Pipe pile in soft clay, pushover steps of 0.05 and 2 in




OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     0
MaxIterations 100
MaxDeflection 1.0
Tolerance 1.0E-5
Increments 100
PrintSummaryOnly YES
PrintIncrement 5
PrintPYCurves NO
ComputeInteraction NO
ComputePushover YES
ComputePileBuckling NO
SECTIONS
1
1
11
60.0
3
29000000
24.0
24.0
0.5
0.5
36.91
36.91
2549.4
2549.4
SOIL LAYERS
1
1 0.0 60.0
110 500 0.02
110 600 0.02
LOADING
1
1 1 20000 0 0 1
0
PILE PUSHOVER ANALYSIS DATA
0
2
2
0.05
2.0
0
END
)";
  test::RunFolder folder;
  EXPECT_EQ(folder.Run_Input(input), 0);
  const std::string report = folder.Report();
  EXPECT_NE(report.find("\n\n\nError in computing pile pushover analysis\ni_Pushover_Analysis = 2\n"
                        "Iteration Count = 11\n\nShear Force =          2.000\n"),
            std::string::npos);
  const std::size_t table = report.find("------------   ------------   ------------");
  ASSERT_NE(table, std::string::npos);
  const std::size_t row = report.find('\n', table) + 1;
  const std::string first = "      1         Free-head          0.05000";
  EXPECT_EQ(report.substr(row, first.size()), first);
  EXPECT_EQ(report.substr(report.find('\n', row) + 1, 2), "\nT");
  const std::string plot = folder.Plot();
  EXPECT_NE(plot.find("\n    1    0    0 "), std::string::npos);
  EXPECT_EQ(plot.find("\n    2    4 "), std::string::npos);
  const std::string messages = folder.Messages();
  EXPECT_NE(messages.find("Computing pile response for pushover case 2\n\nThe analysis ended "),
            std::string::npos);
}

// Closed forms at Q = 0 (Hetenyi): V = 2 EI beta^3 y0 free, 4 EI beta^3 y0 fixed, and the fixed
// head carries the largest moment 2 EI beta^2 y0.
TEST(Pushover, FreeAndFixedHeadStiffnessesWithoutThrust) {
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  EXPECT_NEAR(Exact_Head_Shear(0.0, 1.0, false), 2.0 * kEI * std::pow(beta, 3), 1e-6);
  EXPECT_NEAR(Exact_Head_Shear(0.0, 1.0, true), 4.0 * kEI * std::pow(beta, 3), 1e-6);
  EXPECT_NEAR(std::fabs(Exact_Pile(0.0, 1.0, true).moment(0.0)), 2.0 * kEI * beta * beta, 1e-6);
}

struct FailureCase {
  const char* name;
  double deflection; // of the single user-defined step
  double tolerance, limit;
  int max_iterations;
  std::int32_t status;
  const char* report_start;
  std::int32_t num_loads; // load count left behind (restored unless the run stops)
  const char* plot;
};

class PushoverFailure : public ::testing::TestWithParam<FailureCase> {};

// A negative tolerance is never met, so the step runs until the excess deflection limit (after
// pass 10) or the iteration limit ends it; neither stops the run. A head deflection that is not
// a number stops the run after the first pass, without a pushover report.
TEST_P(PushoverFailure, EndsWithItsMessage) {
  const FailureCase& c = GetParam();
  auto run = Linear_Pile();
  Set_Pushover(*run, 0, 2, 2, 0.0, 0.0);
  run->data.interaction.pushover.PushoverDeflections[1] = c.deflection;
  run->data.interaction.pushover.PushoverDeflections[2] = 0.2;
  run->data.options.ConvergenceTolerance = c.tolerance;
  run->data.options.MaxAllowableDeflection = c.limit;
  run->data.options.i_MaxIterations = c.max_iterations;
  PushoverResults res;
  Run_Pushover_Analysis(*run, res);
  EXPECT_EQ(run->rc.status, c.status);
  const std::string start = c.report_start;
  EXPECT_EQ(run->rc.report.text.substr(0, start.size()), start);
  EXPECT_EQ(run->data.loads.i_NumLoads, c.num_loads);
  EXPECT_EQ(run->rc.plot.text.substr(0, 15), c.plot);
  EXPECT_EQ(run->rc.messages.text, "Computing pile response for pushover case 1\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PushoverFailure,
    ::testing::Values(
        FailureCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1.0E-5, 100.0, 100, 228,
                    "**** Runtime Error No. 28 ****\n\nEither top deflection or maximum change in "
                    "deflection is not a number after iteration 1 for pushover analysis\n",
                    2, ""},
        FailureCase{"ExcessDeflection", 0.1, -1.0, 0.05, 100, 0,
                    "\n\n\nError in computing pile pushover analysis\ni_Pushover_Analysis = 1\n"
                    "Iteration Count = 11\n\nShear Force =          0.100\n"
                    "Moment      =          0.000\n\n\n\n----",
                    1, "    0    0    0"},
        FailureCase{"PassesExhausted", 0.1, -1.0, 100.0, 30, 0,
                    "\n\n\nError in computing pile pushover analysis\ni_Pushover_Analysis = 1\n"
                    "Iteration Count = 31\n\nShear Force =          0.100\n"
                    "Moment      =          0.000\n\n\n\n----",
                    1, "    0    0    0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeflectionCase {
  const char* name;
  int distribution, N;
  double Dmin, Dmax;
  int j;
  double expected;
};

class PushoverDeflection : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(PushoverDeflection, FollowsDistribution) {
  const DeflectionCase& c = GetParam();
  PushoverControl pc;
  pc.i_PushoverDistribution = c.distribution;
  pc.i_NumPushoverPoints = c.N;
  pc.PushoverMinDeflection = c.Dmin;
  pc.PushoverMaxDeflection = c.Dmax;
  const double user[] = {0.2, 0.05, 0.7, 0.4};
  for (int j = 1; j <= 4; ++j) pc.PushoverDeflections[j] = user[j - 1];
  EXPECT_DOUBLE_EQ(fn_Pushover_Deflection(pc, c.j), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PushoverDeflection,
    ::testing::Values(DeflectionCase{"LogFirst", 0, 10, 0.01, 1.0, 1, 0.01},
                      DeflectionCase{"LogSecond", 0, 10, 0.01, 1.0, 2,
                                     0.01 + 0.99 * std::log10(2.0)},
                      DeflectionCase{"LogLast", 0, 10, 0.01, 1.0, 10, 1.0},
                      DeflectionCase{"ArithmeticMiddle", 1, 3, 0.1, 0.5, 2, 0.3},
                      DeflectionCase{"ArithmeticSinglePoint", 1, 1, 0.1, 0.5, 1, 0.1},
                      DeflectionCase{"UserInInputOrder", 2, 4, 0.0, 0.0, 2, 0.05},
                      DeflectionCase{"UserLast", 2, 4, 0.0, 0.0, 4, 0.4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kavro
