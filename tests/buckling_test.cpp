// Buckling analysis.
//
// A pile with no soil layer keeps the initial soil modulus k = 50000 lb/in^2 at every node: a
// linear beam-column on an elastic subgrade, EI y'''' + P y'' + k y = 0. Its long-pile solution
// y = Re[C exp(lambda x)] gives the head deflection under shear for any thrust below buckling; a
// free head buckles at P = sqrt(k EI), a head held against rotation at 2 sqrt(k EI).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "engine/buckling.h"
#include "engine/run.h"
#include "output/unit_labels.h"
#include "solver/pile_model.h"
#include "linear_pile.h"

namespace kavro {
namespace {

using cplx = std::complex<double>;

constexpr double kSubgrade = 50000.0; // initial soil modulus of every node below the ground
constexpr double kEI = 1.0E11;        // lb-in^2
constexpr double kLength = 1500.0;    // in; beta L = 28, a long pile
constexpr double kShear = 1.0E4;      // lb

// A USCS run with buckling requested and one load case; with `pile` a vertical elastic pile of
// one section and no soil layer.
std::unique_ptr<Run> Buckling_Run(bool pile) {
  auto run = pile ? test::Elastic_Pile_Input(kEI, kLength, 500, 24.0) : std::make_unique<Run>();
  AnalysisOptions& opt = run->data.options;
  opt.IUNITS = kUnitsUSCS;
  opt.i_Analysis_Type = kAnalysisLateral;
  opt.i_NumPileIncrements = 500;
  opt.i_MaxIterations = 100;
  opt.ConvergenceTolerance = 1.0E-5;
  opt.MaxAllowableDeflection = 100.0;
  opt.b_ComputePileBuckling = true;
  Set_Unit_Labels(run->units, kUnitsUSCS);
  run->data.loads.i_NumLoads = 1;
  run->data.loads.load[1] = {kShearAndMoment, 2000.0, 0.0, 0.0, false};
  run->data.interaction.buckling.BucklingShear = kShear;
  if (pile) Build_Pile_Nodes(*run);
  return run;
}

// Head deflection of the long pile under shear V with zero moment (free) or zero slope (fixed).
double Exact_Head_Deflection(double P, bool fixed_head) {
  const cplx lam2 = cplx(-P, std::sqrt(4.0 * kEI * kSubgrade - P * P)) / (2.0 * kEI);
  cplx lam = std::sqrt(lam2);
  if (lam.real() > 0.0) lam = -lam;
  // Re[C z1] = V and Re[C z2] = 0, with C = u + i v; y(0) = u.
  const cplx z1 = kEI * lam * lam * lam + P * lam;
  const cplx z2 = fixed_head ? lam : lam2;
  const double det = -z1.real() * z2.imag() + z1.imag() * z2.real();
  return -kShear * z2.imag() / det;
}

// Least squares of Y = (y - y1) / P on X = y - y1 over the loaded trials: 1 / slope.
double Hyperbola_Asymptote(const std::vector<double>& P, const std::vector<double>& y) {
  const std::size_t n = P.size() - 1;
  double mx = 0.0, my = 0.0;
  for (std::size_t j = 1; j <= n; ++j) mx += (y[j] - y[0]) / n, my += (y[j] - y[0]) / P[j] / n;
  double sxy = 0.0, sxx = 0.0;
  for (std::size_t j = 1; j <= n; ++j) {
    const double X = y[j] - y[0];
    sxy += (X - mx) * (X / P[j] - my);
    sxx += (X - mx) * (X - mx);
  }
  return sxx / sxy;
}

TEST(Buckling, TrialThrustsRiseInEqualSteps) {
  auto run = Buckling_Run(true);
  BucklingControl& bc = run->data.interaction.buckling;
  bc.i_NumBucklingLoads = 5;
  bc.BucklingMaxLoad = 1000.0;
  BucklingResults res;
  Run_Buckling_Analysis(*run, res);
  ASSERT_EQ(run->rc.status, 0);
  ASSERT_EQ(res.i_NumBucklingPoints, 5);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(res.point[j].AxialThrust, 250.0 * (j - 1));
  // The trials borrowed the load table: count and load case 1 are back.
  EXPECT_EQ(run->data.loads.i_NumLoads, 1);
  EXPECT_EQ(run->data.loads.load[1].Condition1, 2000.0);
  EXPECT_EQ(run->data.loads.load[1].AxialThrust, 0.0);
}

struct TrialCase {
  const char* name;
  double tolerance, limit;
  int trials_run, successes;
};

class BucklingTrials : public ::testing::TestWithParam<TrialCase> {};

// The linear pile converges with no change of deflection from the second pass on. A converged
// trial that is no success (change not strictly below the tolerance, or head beyond the excess
// deflection limit) is skipped and the trials go on; a trial that never converges ends them.
TEST_P(BucklingTrials, OnlySuccessesAreRecorded) {
  const TrialCase& c = GetParam();
  auto run = Buckling_Run(true);
  run->data.options.ConvergenceTolerance = c.tolerance;
  run->data.options.MaxAllowableDeflection = c.limit;
  run->data.options.i_MaxIterations = 30;
  BucklingControl& bc = run->data.interaction.buckling;
  bc.i_NumBucklingLoads = 3;
  bc.BucklingMaxLoad = 1.0E6;
  BucklingResults res;
  Run_Buckling_Analysis(*run, res);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(res.i_NumBucklingPoints, c.successes);
  std::string messages;
  for (int i = 1; i <= c.trials_run; ++i) {
    messages += "Computing lateral response of pile buckling trial " + std::to_string(i) + "\n";
  }
  EXPECT_EQ(run->rc.messages.text, messages);
  EXPECT_EQ(run->rc.report.text.find("No computations for pile buckling were successful.") !=
                std::string::npos,
            c.successes == 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BucklingTrials,
                         ::testing::Values(TrialCase{"AllSucceed", 1.0E-5, 100.0, 3, 3},
                                           TrialCase{"ChangeAtTolerance", 0.0, 100.0, 3, 0},
                                           TrialCase{"BeyondDeflectionLimit", 1.0E-5, 1.0E-6, 3, 0},
                                           TrialCase{"NeverConverges", -1.0, 100.0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CapacityCase {
  const char* name;
  int fixity;
  double critical; // buckling load over sqrt(k EI)
  double fit_bias; // asymptote of the exact deflections' hyperbola over the buckling load
};

// Relative tolerances for beta h = 0.056, (beta h)^2 = 0.0032: the deflection error grows near
// buckling (to 2.5 (beta h)^2 at 0.9 Pcr for a free head); the fit averages it out.
constexpr double kDeflectionTolerance = 0.015;
constexpr double kFitTolerance = 0.002;

class LinearPileCapacity : public ::testing::TestWithParam<CapacityCase> {};

// Eleven trials up to 0.9 of the buckling load. The hyperbola is exact for a deflection that
// grows as 1 / (1 - P / Pcr); a long free-head pile grows a little slower near buckling, so its
// fit lies 0.5 % above Pcr, and a head held against rotation grows as 1 / sqrt(1 - P / Pcr), so
// its fit lies 13 % above. The analysis must reproduce the fit of the exact deflections.
TEST_P(LinearPileCapacity, FitMatchesExactDeflections) {
  const CapacityCase& c = GetParam();
  const double Pcr = c.critical * std::sqrt(kSubgrade * kEI);
  const double Pmax = 0.9 * Pcr;
  auto run = Buckling_Run(true);
  BucklingControl& bc = run->data.interaction.buckling;
  bc.i_BucklingFixity = c.fixity;
  bc.i_NumBucklingLoads = 11;
  bc.BucklingMaxLoad = Pmax;
  BucklingResults res;
  Run_Buckling_Analysis(*run, res);
  ASSERT_EQ(run->rc.status, 0);
  ASSERT_EQ(res.i_NumBucklingPoints, 11);

  std::vector<double> P, y;
  for (int j = 1; j <= 11; ++j) {
    P.push_back(res.point[j].AxialThrust);
    y.push_back(Exact_Head_Deflection(P.back(), c.fixity == 1));
    EXPECT_NEAR(res.point[j].TopDeflection, y.back(), kDeflectionTolerance * y.back())
        << "trial " << j;
  }
  const double exact_fit = Hyperbola_Asymptote(P, y);
  EXPECT_NEAR(exact_fit / Pcr, c.fit_bias, 0.001);
  EXPECT_NEAR(res.FittedCapacity, exact_fit, kFitTolerance * exact_fit);
  EXPECT_GT(res.BucklingRSquared, 0.999);
  // The last trial reached the maximum load, which then bounds the capacity.
  EXPECT_EQ(res.BucklingCapacity, Pmax);
}

INSTANTIATE_TEST_SUITE_P(Fixities, LinearPileCapacity,
                         ::testing::Values(CapacityCase{"FreeHead", 0, 1.0, 1.005},
                                           CapacityCase{"FixedHead", 1, 2.0, 1.135}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Report, fit and limits, on successes written by hand: head deflections on the hyperbola
// y = y1 Pa / (Pa - P) with y1 = 0.16 in and asymptote Pa = 1600 lbs, so that the fit is exact
// with a = 1 / 1600 = 0.000625 and b = y1 / Pa = 0.0001; thrusts 0, 250, 500, ...; Pmax = 1000.

std::unique_ptr<Run> Report_Run(int successes, int flipped, BucklingResults& res) {
  auto run = Buckling_Run(false);
  run->data.interaction.buckling.BucklingMaxLoad = 1000.0;
  run->data.loads.load[1] = {kShearAndMoment, kShear, 0.0, 0.0, false};
  res = {};
  res.i_NumBucklingPoints = successes;
  for (int j = 1; j <= successes; ++j) {
    const double P = 250.0 * (j - 1);
    res.point[j].AxialThrust = P;
    res.point[j].TopDeflection = (j == flipped ? -0.16 : 0.16) * 1600.0 / (1600.0 - P);
  }
  return run;
}

// A report label continued at column 56.
std::string At56(const std::string& label) { return label + std::string(55 - label.size(), ' '); }

struct FitCase {
  const char* name;
  int successes, flipped;
  const char *capacity, *last_thrust;
  bool structural_limit, peak_limit;
  const char *a, *b, *y1, *r2;
  int points; // points of the fit after a change of sign
  std::string line17;
};

class BucklingFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(BucklingFit, ReportsFitAndLimits) {
  const FitCase& c = GetParam();
  BucklingResults res;
  auto run = Report_Run(c.successes, c.flipped, res);
  Write_Buckling_Report(*run, res);
  std::string block =
      "Pile buckling capacity estimated from hyperbolic curve = " + std::string(c.capacity) +
      " lbs\n" + At56("Maximum axial thrust from analysis") + "= " + c.last_thrust + " lbs\n";
  if (c.structural_limit) {
    block +=
        "\nAxial Buckling capacity is limited by the axial structural capacity of the pile.\n\n";
  }
  if (c.peak_limit) {
    block +=
        "\nAxial Buckling capacity is limited by the peak axial thrust reached in the buckling "
        "analysis.\n\n";
  }
  block += At56("Fitting parameter a (slope)") + "= " + c.a + " lbs\n" +
           At56("Fitting parameter b (intercept)") + "= " + c.b + " lbs\n" +
           At56("Lateral pile deflection at zero axial thrust, y(1)") + "= " + c.y1 + " in\n" +
           At56("R Squared") + "= " + c.r2 + "\n\n";
  const std::string fit_heading = "\n\nHyperbolic Fit of Pile Buckling Behavior: Thrust Force = "
                                  "[y - y(1)]/(b + a[y - y(1)]\n\n";
  EXPECT_NE(run->rc.report.text.find(fit_heading + block + "Note: The axial buckling"),
            std::string::npos)
      << run->rc.report.text;
  EXPECT_EQ(res.i_NumBucklingPoints, c.points);
  const std::string& plot = run->rc.plot.text;
  EXPECT_EQ(plot.substr(0, c.line17.size()), c.line17);
  std::size_t line18 = 0;
  for (std::size_t at = plot.find("Line 18"); at != std::string::npos;
       at = plot.find("Line 18", at + 1)) {
    ++line18;
  }
  EXPECT_EQ(line18, static_cast<std::size_t>(c.points));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BucklingFit,
    ::testing::Values(
        // Every trial succeeds: the fit sees 1600, the maximum load (= last thrust) limits it.
        FitCase{"AsymptoteBeyondMaximumLoad", 5, 0, "  1600.00000", "  1000.00000", true, true,
                "   0.0006250", "   0.0001000", "     0.16000", "     1.00000", 5,
                "    5  1.0000000E+03  6.2500000E-04  1.0000000E-04"},
        // Trials failed from the fourth on: the last thrust analysed limits the capacity.
        FitCase{"TrialsFailedFromTheFourth", 3, 0, "  1600.00000", "   500.00000", false, true,
                "   0.0006250", "   0.0001000", "     0.16000", "     1.00000", 3,
                "    3  5.0000000E+02  6.2500000E-04  1.0000000E-04"},
        // The fourth deflection turns: the fit and the plot records stop at the third trial.
        FitCase{"OppositeSignEndsFit", 5, 4, "  1600.00000", "   500.00000", false, true,
                "   0.0006250", "   0.0001000", "     0.16000", "     1.00000", 3,
                "    3  5.0000000E+02  6.2500000E-04  1.0000000E-04"},
        // Two successes make no fit.
        FitCase{"TwoSuccesses", 2, 0, "      0.0000", "   250.00000", false, true, "      0.0000",
                "      0.0000", "     0.16000", "      0.0000", 2,
                "    2  2.5000000E+02  0.0000000E+00  0.0000000E+00"},
        FitCase{"NoSuccess", 0, 0, "      0.0000", "      0.0000", false, true, "      0.0000",
                "      0.0000", "      0.0000", "      0.0000", 0,
                "    0" + std::string(99, ' ') +
                    "Line 11: Num. points on Ytop vs. pile length curve for load case 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table lists every success, also those beyond a change of sign, after the pile-head
// condition of the first trial. A shear of exactly 10000 would overflow its field (five
// decimals up to 10000): -12000 is written without decimals.
TEST(Buckling, ReportTable) {
  BucklingResults res;
  auto run = Report_Run(5, 4, res);
  res.point[2].MaxMoment = 1234.5;
  res.point[2].MaxShear = -12000.0;
  Write_Buckling_Report(*run, res);
  const std::string dashes(80, '-');
  const std::string expected =
      "\n\n" + dashes + "\n                         Results of Pile Buckling Analysis\n" + dashes +
      "\n\nMaximum Compression Loading for Pile Buckling Analysis =   1000.00000 lbs\n\n"
      "Pile-head Condition 0, Shear Force and Moment\n\n"
      "Shear      =          10000. lbs\n"
      "Moment     =              0. in-lbs\n\n\n"
      "   Trial          Axial        Pile Head        Maximum        Maximum  \n"
      "   Thrust         Thrust       Deflection       Moment          Shear   \n"
      "   Number           lbs          inches         in-lbs           lbs    \n"
      "------------   ------------   ------------   ------------   ------------\n"
      "       1             0.0000        0.16000         0.0000         0.0000\n"
      "       2          250.00000        0.18963     1234.50000        -12000.\n"
      "       3          500.00000        0.23273         0.0000         0.0000\n"
      "       4          750.00000       -0.30118         0.0000         0.0000\n"
      "       5         1000.00000        0.42667         0.0000         0.0000\n";
  EXPECT_EQ(run->rc.report.text.substr(0, expected.size()), expected);
}

// A nonlinear first section: the largest moment of the table by signed comparison (300, not
// -500) against its moment capacity of 1000.
TEST(Buckling, MomentAgainstCapacityOfNonlinearSection) {
  BucklingResults res;
  auto run = Report_Run(3, 0, res);
  run->data.sections.i_NumSections = 1;
  run->data.sections.PileSection[1].i_SectionType = kDrilledShaft;
  run->mct.curve[1][1].Mn = 1000.0;
  res.point[1].MaxMoment = -500.0;
  res.point[2].MaxMoment = 300.0;
  res.point[3].MaxMoment = 200.0;
  Write_Buckling_Report(*run, res);
  EXPECT_NE(
      run->rc.report.text.find(
          "\nMaximum moment is 30.00% of the plastic moment capacity of pile section 1\n\n\n\n"
          "Hyperbolic Fit"),
      std::string::npos);
}

struct CapacityLimitCase {
  const char* name;
  std::int32_t section_type;
  double Pmax;
  bool warned;
  const char* maximum_line;
};

class MaximumLoadLimit : public ::testing::TestWithParam<CapacityLimitCase> {};

// Section 1 carries 500 kips in compression (the section analysis works in kips).
TEST_P(MaximumLoadLimit, ReducedToCompressionCapacity) {
  const CapacityLimitCase& c = GetParam();
  auto run = Buckling_Run(false);
  run->data.sections.i_NumSections = 1;
  run->data.sections.PileSection[1].i_SectionType = c.section_type;
  run->data.sections.PileSection[1].AxialCapacityCompression = 500.0;
  run->data.interaction.buckling.BucklingMaxLoad = c.Pmax;
  BucklingResults res;
  Run_Buckling_Analysis(*run, res);
  ASSERT_EQ(run->rc.status, 0);
  const std::string warning =
      "\n\n\nWARNING:  The maximum compression loading specified for the pile buckling \n"
      "          analysis exceeds the structural capacity of the pile. The maximum \n"
      "          compression loading has been reduced to the axial compression \n"
      "          capacity of the pile.\n\n";
  const std::string heading = "\n\n" + std::string(80, '-') + "\n";
  const std::string start = (c.warned ? warning : "") + heading;
  EXPECT_EQ(run->rc.report.text.substr(0, start.size()), start);
  EXPECT_NE(run->rc.report.text.find(c.maximum_line), std::string::npos);
  EXPECT_EQ(run->rc.warnings.count[356], c.warned ? 1 : 0);
  EXPECT_EQ(Run_Result(run->rc), c.warned ? -356 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MaximumLoadLimit,
    ::testing::Values(
        CapacityLimitCase{
            "AboveCapacity", kDrilledShaft, 1.0E6, true,
            "Maximum Compression Loading for Pile Buckling Analysis =      500000. lbs"},
        CapacityLimitCase{
            "AtCapacity", kDrilledShaft, 5.0E5, false,
            "Maximum Compression Loading for Pile Buckling Analysis =      500000. lbs"},
        CapacityLimitCase{
            "ElasticSection", kElasticSection, 1.0E6, false,
            "Maximum Compression Loading for Pile Buckling Analysis =     1000000. lbs"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kavro
