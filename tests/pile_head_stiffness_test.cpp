// Pile-head stiffness matrix: loading steps, stiffness terms of linear piles against exact
// solutions, the report and the failures of a step.
//
// A pile of one elastic section without soil layers keeps the initial soil modulus, 50000 lb/in^2
// below the ground surface, at every node: it is a beam on a linear subgrade,
// EI y'''' + Q y'' + k y = 0, whose head stiffnesses follow from the exact solution. The
// finite-difference error is of order (beta h)^2 with beta = (k / 4EI)^(1/4).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pile_head_stiffness.h"
#include "engine/run.h"
#include "output/load_case_results.h"
#include "output/unit_labels.h"
#include "linear_pile.h"
#include "run_folder.h"

namespace kavro::test {

// Head values of a pile of length L on a subgrade k with axial thrust Q and a free tip (zero
// moment and shear), for the head conditions of loading type 1 to 5. The solution is a sum of
// four exponentials exp(lambda x), lambda the roots of EI l^4 + Q l^2 + k = 0; roots growing with
// depth are taken from the tip so that no term overflows.
LinearPileHead Exact_Linear_Pile_Head(double EI, double k, double Q, double L, int type, double c1,
                                      double c2) {
  using cplx = std::complex<double>;
  const cplx disc = std::sqrt(cplx(Q * Q - 4.0 * EI * k));
  const cplx r1 = (-Q + disc) / (2.0 * EI), r2 = (-Q - disc) / (2.0 * EI);
  const std::array<cplx, 4> lam = {std::sqrt(r1), -std::sqrt(r1), std::sqrt(r2), -std::sqrt(r2)};
  // Deflection, slope, moment and shear of term i at depth x.
  auto terms = [&](int i, double x) {
    const cplx l = lam[i];
    const cplx e = std::exp(l * (x - (l.real() > 0.0 ? L : 0.0)));
    return std::array<cplx, 4>{e, l * e, EI * l * l * e, (EI * l * l * l + Q * l) * e};
  };
  cplx A[4][5];
  for (int i = 0; i < 4; ++i) {
    const auto head = terms(i, 0.0), tip = terms(i, L);
    const cplx y = head[0], s = head[1], m = head[2], v = head[3];
    const cplx rows[5][2] = {{v, m}, {v, s}, {v, m - c2 * s}, {y, m}, {y, s}};
    A[0][i] = rows[type - 1][0];
    A[1][i] = rows[type - 1][1];
    A[2][i] = tip[2];
    A[3][i] = tip[3];
  }
  A[0][4] = c1;
  A[1][4] = type == 3 ? 0.0 : c2;
  A[2][4] = A[3][4] = 0.0;
  for (int p = 0; p < 4; ++p) { // elimination with partial pivoting
    int best = p;
    for (int i = p + 1; i < 4; ++i) {
      if (std::abs(A[i][p]) > std::abs(A[best][p])) best = i;
    }
    for (int j = 0; j < 5; ++j) std::swap(A[p][j], A[best][j]);
    for (int i = p + 1; i < 4; ++i) {
      const cplx f = A[i][p] / A[p][p];
      for (int j = p; j < 5; ++j) A[i][j] -= f * A[p][j];
    }
  }
  cplx c[4];
  for (int i = 3; i >= 0; --i) {
    cplx sum = A[i][4];
    for (int j = i + 1; j < 4; ++j) sum -= A[i][j] * c[j];
    c[i] = sum / A[i][i];
  }
  cplx head[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto t = terms(i, 0.0);
    for (int q = 0; q < 4; ++q) head[q] += c[i] * t[q];
  }
  return {head[0].real(), head[1].real(), head[2].real(), head[3].real()};
}

// A vertical pile of one elastic section of stiffness EI and length L without soil layers, in
// USCS units, with one load case (shear V, moment 0, axial thrust Q) and the stiffness option.
std::unique_ptr<Run> Linear_Pile_Run(double EI, double L, int increments, double V, double Q) {
  auto run = Elastic_Pile_Input(EI, L, increments);
  run->data.options.MaxAllowableDeflection = 1.0E6;
  run->data.options.b_ComputeKmatrix = true;
  run->data.loads.i_NumLoads = 1;
  run->data.loads.load[1] = {kShearAndMoment, V, 0.0, Q, false};
  return run;
}

namespace {

constexpr double kSubgrade = 50000.0; // initial soil modulus, lb/in^2

double Beta(double EI) { return std::pow(kSubgrade / (4.0 * EI), 0.25); }

// The eight values of every "Line 15" record of the plot file.
std::vector<std::array<double, 8>> Line15_Records(const std::string& plot) {
  std::vector<std::array<double, 8>> records;
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Line 15:") == std::string::npos) continue;
    std::array<double, 8> v{};
    for (int f = 0; f < 8; ++f) v[f] = std::strtod(line.substr(15 * f, 15).c_str(), nullptr);
    records.push_back(v);
  }
  return records;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Loading steps --------------------------------------------------------------------------------

struct StepsCase {
  const char* name;
  std::int32_t method, distribution, units;
  double V1, M1; // load case 1 shear and moment
  std::vector<double> displaced, rotated;
  std::int32_t type_displaced, type_rotated;
};

class StiffnessSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(StiffnessSteps, SeriesAndLoadingTypes) {
  const StepsCase& c = GetParam();
  auto run = Linear_Pile_Run(1.0E10, 600.0, 100, c.V1, 250.0);
  run->data.options.IUNITS = c.units;
  run->data.loads.load[1].Condition2 = c.M1;
  StiffnessMatrixControl& sc = run->data.interaction.stiffness;
  const int K = static_cast<int>(c.displaced.size());
  sc = {c.method, K, c.distribution, 1.0, 0.01};
  run->results.summary[1].TopDeflection = 0.8;
  run->results.summary[1].TopRotation = -0.004;
  Set_Stiffness_Loading_Steps(*run);
  for (int j = 1; j <= K; ++j) {
    const PileHeadLoad& d = run->data.loads.load[j];
    const PileHeadLoad& r = run->data.loads.load[K + j];
    EXPECT_EQ(d.i_LoadingType, c.type_displaced) << j;
    EXPECT_NEAR(d.Condition1, c.displaced[j - 1], 1e-6 * std::fabs(c.displaced[j - 1])) << j;
    EXPECT_EQ(d.Condition2, 0.0);
    EXPECT_EQ(r.i_LoadingType, c.type_rotated) << j;
    EXPECT_EQ(r.Condition1, 0.0);
    EXPECT_NEAR(r.Condition2, c.rotated[j - 1], 1e-6 * std::fabs(c.rotated[j - 1])) << j;
    EXPECT_EQ(d.AxialThrust, 250.0);
    EXPECT_EQ(r.AxialThrust, 250.0);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StiffnessSteps,
    ::testing::Values(
        StepsCase{"InputMaximaArithmetic", 2, 1, kUnitsUSCS, 0.0, 0.0,
                  {0.25, 0.5, 0.75, 1.0}, {0.0025, 0.005, 0.0075, 0.01}, 5, 5},
        // 0.25 + 0.75 log10(j) / log10(4): 0.625 for j = 2, 0.8443609 for j = 3.
        StepsCase{"InputMaximaLogarithmic", 2, 0, kUnitsUSCS, 0.0, 0.0,
                  {0.25, 0.625, 0.8443609, 1.0}, {0.0025, 0.00625, 0.008443609, 0.01}, 5, 5},
        StepsCase{"MaximaOfLoadCase1", 1, 1, kUnitsUSCS, 0.0, 0.0, {0.4, 0.8}, {-0.002, -0.004},
                  5, 5},
        StepsCase{"LoadsOfLoadCase1", 0, 1, kUnitsUSCS, 3000.0, -600.0, {1500.0, 3000.0},
                  {-300.0, -600.0}, 2, 4},
        // No load in load case 1: 10 pounds and 1 inch-pound, or their single-precision values in
        // kN and kN-m.
        StepsCase{"ZeroLoadsUSCS", 0, 0, kUnitsUSCS, 0.0, 0.0, {5.0, 10.0}, {0.5, 1.0}, 2, 4},
        StepsCase{"ZeroLoadsSI", 0, 1, kUnitsSI, 0.0, 0.0, {double(0.0444822f)},
                  {double(0.0001129848f)}, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(StiffnessSteps, UnknownDistributionLeavesTheConditions) {
  auto run = Linear_Pile_Run(1.0E10, 600.0, 100, 1000.0, 250.0);
  run->data.interaction.stiffness = {2, 1, 7, 1.0, 0.01};
  Set_Stiffness_Loading_Steps(*run);
  const PileHeadLoad& step2 = run->data.loads.load[2];
  EXPECT_EQ(step2.i_LoadingType, 0);
  EXPECT_EQ(step2.AxialThrust, 250.0);
  EXPECT_EQ(run->data.loads.load[1].Condition1, 1000.0);
}

// Stiffness of linear piles --------------------------------------------------------------------

// A long pile (beta L = 32) with a free tip: K22 = 4 EI beta^3, K23 = K32 = 2 EI beta^2,
// K33 = 2 EI beta, for imposed loads (method 0) and imposed movements (method 2).
class LongPileStiffness : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(LongPileStiffness, MatchesClosedForms) {
  const double EI = 1.0E12, L = 3000.0;
  auto run = Linear_Pile_Run(EI, L, 500, 20000.0, 0.0);
  run->data.interaction.stiffness = {GetParam(), 2, 0, 0.5, 0.002};
  Compute_Pile_Head_Stiffness(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  const double b = Beta(EI);
  const double bh = b * L / 500.0;
  const double tol = bh * bh; // relative; the largest error is about half of it
  const auto records = Line15_Records(run->rc.plot.text);
  ASSERT_EQ(records.size(), 2u);
  for (const auto& v : records) {
    EXPECT_NEAR(v[2], 4.0 * EI * b * b * b, tol * 4.0 * EI * b * b * b); // K22
    EXPECT_NEAR(v[3], 2.0 * EI * b * b, tol * 2.0 * EI * b * b);         // K23
    EXPECT_NEAR(v[4], 2.0 * EI * b * b, tol * 2.0 * EI * b * b);         // K32
    EXPECT_NEAR(v[5], 2.0 * EI * b, tol * 2.0 * EI * b);                 // K33
  }
  EXPECT_EQ(Count(run->rc.messages.text, "Computing pile response for pile-head stiffness case "),
            4);
  EXPECT_NE(run->rc.plot.text.find("    2" + std::string(99, ' ') +
                                   "Line 14: Number of stiffness matrix K-values"),
            std::string::npos);
  // The run goes on with its own load table and summary-only reports.
  EXPECT_EQ(run->data.loads.i_NumLoads, 1);
  EXPECT_EQ(run->data.loads.load[1].i_LoadingType, kShearAndMoment);
  EXPECT_EQ(run->data.loads.load[1].Condition1, 20000.0);
  EXPECT_TRUE(run->data.options.b_PrintSummaryOnly);
  EXPECT_TRUE(run->results.b_StiffnessInProgress);
}

INSTANTIATE_TEST_SUITE_P(Methods, LongPileStiffness, ::testing::Values(0, 2));

// The steps keep the distributed loads of the last analysed case. A uniform load w lifts the
// whole pile by w / k, so a displaced step of y0 acts on the head as a displacement y0 - w / k.
TEST(PileHeadStiffness, KeepsTheDistributedLoadOfTheLastCase) {
  const double EI = 1.0E12, L = 3000.0, w = 5000.0, y0 = 0.5;
  auto run = Linear_Pile_Run(EI, L, 500, 20000.0, 0.0);
  run->data.interaction.stiffness = {2, 1, 0, y0, 0.002};
  for (int k = 1; k <= 501; ++k) run->nodes.Qs[k] = w;
  Compute_Pile_Head_Stiffness(*run);
  ASSERT_EQ(run->rc.status, 0);
  const double b = Beta(EI), bh = b * L / 500.0;
  const double K22 = 4.0 * EI * b * b * b * (y0 - w / kSubgrade) / y0;
  const auto records = Line15_Records(run->rc.plot.text);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NEAR(records[0][2], K22, bh * bh * K22);
}

// A short pile (beta L = 2) under axial thrust: the tip and the thrust both count.
class ShortPileStiffness : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ShortPileStiffness, MatchesExactSolution) {
  const double EI = 1.0E10, L = 60.0, Q = 1.0E7;
  auto run = Linear_Pile_Run(EI, L, 100, 5000.0, Q);
  run->data.interaction.stiffness = {GetParam(), 1, 1, 0.1, 0.001};
  Compute_Pile_Head_Stiffness(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  const LinearPileHead d = Exact_Linear_Pile_Head(EI, kSubgrade, Q, L, 5, 1.0, 0.0);
  const LinearPileHead r = Exact_Linear_Pile_Head(EI, kSubgrade, Q, L, 5, 0.0, 1.0);
  const auto records = Line15_Records(run->rc.plot.text);
  ASSERT_EQ(records.size(), 1u);
  const auto& v = records[0];
  const double tol = 1e-3; // (beta h)^2 = 4e-4; the thrust changes the terms by 5 to 27 %
  EXPECT_NEAR(v[2], std::fabs(d.shear), tol * std::fabs(d.shear));   // K22
  EXPECT_NEAR(v[3], std::fabs(r.shear), tol * std::fabs(r.shear));   // K23
  EXPECT_NEAR(v[4], std::fabs(d.moment), tol * std::fabs(d.moment)); // K32
  EXPECT_NEAR(v[5], std::fabs(r.moment), tol * std::fabs(r.moment)); // K33
}

INSTANTIATE_TEST_SUITE_P(Methods, ShortPileStiffness, ::testing::Values(0, 2));

TEST(PileHeadStiffness, NoPointsWritesNothing) {
  auto run = Linear_Pile_Run(1.0E10, 600.0, 100, 1000.0, 0.0);
  run->data.interaction.stiffness = {2, 0, 0, 1.0, 0.01};
  Compute_Pile_Head_Stiffness(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(run->rc.report.text, "");
  EXPECT_EQ(run->rc.plot.text, "");
  EXPECT_EQ(run->rc.messages.text, "");
  EXPECT_TRUE(run->data.options.b_PrintSummaryOnly);
}

// Report ---------------------------------------------------------------------------------------

// One displaced and one rotated step with hand-set reactions: K22 = 1000 / 0.5, K32 = 2000 / 0.5,
// K23 = 300 / 0.01, K33 = 5000 / 0.01.
TEST(PileHeadStiffness, ReportAndPlotRecords) {
  auto run = Linear_Pile_Run(1.0E10, 600.0, 100, 1000.0, 0.0);
  run->data.interaction.stiffness = {2, 1, 0, 0.5, 0.01};
  run->results.StiffnessStep[1] = {0.5, 0.0, 1000.0, -2000.0};
  run->results.StiffnessStep[2] = {0.0, 0.01, -300.0, 5000.0};
  Write_Stiffness_Matrix_Report(*run);
  const std::string dashes80(80, '-'), dashes49(49, '-'), pad19(19, ' ');
  const std::string cols =
      "  -----------  -----------  -----------  -----------  -----------  -----------\n";
  EXPECT_EQ(run->rc.report.text,
            "\n\n" + dashes80 + "\n" + pad19 +
                "    Computed Pile-head Stiffness Matrix Values   \n" + pad19 +
                "         K22, K23, K32, K33 for Pile Head        \n" + dashes80 +
                "\n\nComputation Method Used for Pile-head Stiffnesses\n" + dashes49 +
                "\n\n  Computations Based on Input Maximum Displacements\n\n"
                "\n  The K22 and K32 stiffnesses are computed using the zero rotation and shear \n"
                "  pile-head condition. \n"
                "\n  K22 = abs(Shear Reaction/Top y)\n  K32 = abs(Moment Reaction/Top y)\n\n"
                "    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K22          K32    \n"
                "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    \n"
                "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. \n" +
                cols +
                "     0.500000      0.00000  1000.000000  2000.000000  2000.000000  4000.000000\n"
                "\n  The K23 and K33 stiffnesses are computed using the zero displacment and "
                "moment \n"
                "  pile-head condition. \n"
                "\n  K23 = abs(Shear Reaction/Top Rotation) \n"
                "  K33 = abs(Moment Reaction/Top Rotation)\n\n"
                "    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K23          K33    \n"
                "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  \n"
                "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad \n" +
                cols +
                "      0.00000     0.010000   300.000000  5000.000000       30000.      500000.\n"
                "\n");
  EXPECT_EQ(run->rc.plot.text,
            "    1" + std::string(99, ' ') +
                "Line 14: Number of stiffness matrix K-values computed\n"
                "  1.0000000E+03  5.0000000E+03  2.0000000E+03  3.0000000E+04  4.0000000E+03"
                "  5.0000000E+05  5.0000000E-01  1.0000000E-02"
                "  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n");
}

TEST(PileHeadStiffness, ReportUnitsSI) {
  auto run = Linear_Pile_Run(1.0E10, 600.0, 100, 1000.0, 0.0);
  run->data.options.IUNITS = kUnitsSI;
  run->data.interaction.stiffness = {0, 1, 0, 0.5, 0.01};
  Write_Stiffness_Matrix_Report(*run);
  const std::string& report = run->rc.report.text;
  for (const char* line :
       {"\n  Computations Based on Loads Defined in Load Case 1\n\n",
        "\n     meters       radians       kN          kN-m         kN/m         kN-m/m  \n",
        "\n   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  \n"
        "     meters       radians       kN           kN-m        kN/rad      kN-m/rad \n"}) {
    EXPECT_NE(report.find(line), std::string::npos) << line;
  }
}

// Failures -------------------------------------------------------------------------------------

struct FailureCase {
  const char* name;
  bool nan_stiffness; // a bending stiffness that is not a number
  double tolerance;   // below 0: the passes never converge
  double max_deflection;
  std::int32_t max_iterations;
  std::int32_t status;
  std::string block;
  std::int32_t num_loads_after;
};

class StiffnessFailure : public ::testing::TestWithParam<FailureCase> {};

// One displaced step of 0.5 inch and one rotated step.
TEST_P(StiffnessFailure, ReportsAndEnds) {
  const FailureCase& c = GetParam();
  auto run = Linear_Pile_Run(c.nan_stiffness ? std::nan("") : 1.0E10, 600.0, 100, 1000.0, 0.0);
  AnalysisOptions& opt = run->data.options;
  opt.ConvergenceTolerance = c.tolerance;
  opt.MaxAllowableDeflection = c.max_deflection;
  opt.i_MaxIterations = c.max_iterations;
  run->data.interaction.stiffness = {2, 1, 0, 0.5, 0.01};
  Compute_Pile_Head_Stiffness(*run);
  EXPECT_EQ(run->rc.status, c.status);
  EXPECT_EQ(run->rc.report.text, c.block);
  EXPECT_EQ(run->rc.plot.text, "");
  EXPECT_EQ(run->data.loads.i_NumLoads, c.num_loads_after);
  EXPECT_EQ(run->data.loads.load[1].Condition1, 1000.0);
}

const std::string kErrorHead = "\n\n\nA computational error occurred when computing the pile-head "
                               "stiffness matrix\n\nLoading step = 1\n";
const std::string kLimitText = "The analysis has reached the iterations limit. Please increase "
                               "the maximum iterations allowed and repeat the analysis.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StiffnessFailure,
    ::testing::Values(
        FailureCase{"NotANumber", true, 1.0E-5, 100.0, 30, 228,
                    "**** Runtime Error No. 28 ****\n\n"
                    "Either top deflection or maximum change in deflection is not a number \n"
                    "after iteration 1 in the pile-head stiffness computation.\n",
                    2},
        // The run goes on without a stiffness report.
        FailureCase{"ExcessDeflection", false, -1.0, 0.1, 30, 0,
                    kErrorHead + "Iteration Count = 11\n\n"
                                 "Shear Force =          0.500\nMoment      =          0.000\n\n",
                    1},
        FailureCase{"ExcessDeflectionAtLastPass", false, -1.0, 0.1, 11, 245,
                    kErrorHead + "Iteration Count = 11\n\n" + kLimitText, 2},
        FailureCase{"PassesExhausted", false, -1.0, 100.0, 30, 245,
                    kErrorHead + "Iteration Count = 31\n\n" + kLimitText, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// End to end -----------------------------------------------------------------------------------

// The example in soft clay: a converged nonlinear analysis whose stiffnesses fall as the head
// moves more, and a run that ends normally.
TEST(PileHeadStiffness, ExampleInSoftClay) {
  RunFolder folder;
  const std::int32_t result =
      folder.Run_Input(Read_File(fs::path(KAVRO_EXAMPLES_DIR) / "stiffness-matrix.inp"));
  EXPECT_LE(result, 0) << folder.Report();
  const std::string report = folder.Report();
  EXPECT_NE(report.find("    Computed Pile-head Stiffness Matrix Values   "), std::string::npos);
  const auto records = Line15_Records(folder.Plot());
  ASSERT_EQ(records.size(), 5u);
  for (std::size_t j = 1; j < records.size(); ++j) {
    EXPECT_LT(records[j][2], records[j - 1][2]) << j; // K22 softens with deflection
    EXPECT_LT(records[j][5], records[j - 1][5]) << j; // K33 softens with rotation
  }
}

} // namespace
} // namespace kavro::test
