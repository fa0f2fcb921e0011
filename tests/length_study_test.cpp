// Pile-head deflection versus pile length: trial lengths, head deflections of the shortened
// piles against the exact solution, the success test, the report and the plot records.
//
// The pile is the linear one of the stiffness tests: an elastic section without soil layers, so
// that the initial soil modulus (50000 lb/in^2 below the ground surface) acts as a linear
// subgrade. With EI = 2e13 lb-in^2 beta = 0.005 /in, and the 1200-inch pile (beta L = 6) shortens
// to a nearly rigid 60-inch pile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/length_study.h"
#include "engine/run.h"
#include "output/unit_labels.h"
#include "linear_pile.h"
#include "run_folder.h"

namespace kavro::test {

namespace {

constexpr double kEI = 2.0E13;
constexpr double kL0 = 1200.0; // 100 ft
constexpr double kSubgrade = 50000.0;
constexpr int kIncrements = 100;

std::unique_ptr<Run> Study_Pile(int type, double c1, double c2, double Q) {
  auto run = Linear_Pile_Run(kEI, kL0, kIncrements, c1, Q);
  run->data.loads.load[1] = {type, c1, c2, Q, true};
  return run;
}

// Length of trial t: the full length times 1 - 0.05 (t - 1), the factor in single precision.
double Trial_Length(int t) { return double(1.0f - 0.05f * float(t - 1)) * kL0; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

struct TrialsCase {
  const char* name;
  double Xgs;
  int points;
  double last_length_ft;
};

class LengthTrials : public ::testing::TestWithParam<TrialsCase> {};

// Every trial whose tip stays 5 % of the full length below the ground surface is analysed.
TEST_P(LengthTrials, LengthsAndSkippedTrials) {
  const TrialsCase& c = GetParam();
  auto run = Study_Pile(kShearAndMoment, 1000.0, 0.0, 0.0);
  run->data.soil.Xgs = c.Xgs;
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 1, results);
  ASSERT_EQ(run->rc.status, 0);
  ASSERT_EQ(results.i_NumLengthPoints, c.points);
  EXPECT_NEAR(results.point[2].PileLength / 12.0, 94.9999988, 1e-7);
  EXPECT_NEAR(results.point[c.points].PileLength / 12.0, c.last_length_ft, 1e-6);
  EXPECT_EQ(Count(run->rc.messages.text, "Computing lateral response of pile for load case number "
                                         "1, trial length "),
            c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthTrials,
    ::testing::Values(TrialsCase{"PileHeadAtGround", 0.0, 20, 5.0000012},
                      // 25 ft is below 20 ft + 5 % of 100 ft (in single precision).
                      TrialsCase{"GroundTwentyFeetDown", 240.0, 15, 30.0000012}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExactCase {
  const char* name;
  int type;
  double c1, c2, Q;
};

class LengthStudyExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(LengthStudyExact, HeadDeflectionOfEveryTrial) {
  const ExactCase& c = GetParam();
  auto run = Study_Pile(c.type, c.c1, c.c2, c.Q);
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 1, results);
  ASSERT_EQ(results.i_NumLengthPoints, 20);
  for (int t = 1; t <= 20; ++t) {
    const LengthStudyPoint& pt = results.point[t];
    EXPECT_EQ(pt.PileLength, Trial_Length(t));
    const double y =
        Exact_Linear_Pile_Head(kEI, kSubgrade, c.Q, pt.PileLength, c.type, c.c1, c.c2).y;
    // Relative error: (beta h)^2 along the pile, and (h / L)^2 = 1e-4 times a few where the
    // short pile's soil reactions resolve into a force and a couple at the head.
    const double bh = 0.005 * pt.PileLength / kIncrements;
    EXPECT_NEAR(pt.TopDeflection, y, (bh * bh + 3e-4) * std::fabs(y)) << "trial " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LengthStudyExact,
    ::testing::Values(ExactCase{"ShearAndMoment", kShearAndMoment, 1000.0, 5.0E4, 0.0},
                      ExactCase{"FixedHeadUnderThrust", kShearAndSlope, 1000.0, 0.0, 5.0E8},
                      ExactCase{"RotationalRestraint", kShearAndRotStiffness, 1000.0, 1.0E9, 0.0},
                      ExactCase{"DeflectionAndMoment", kDeflectionAndMoment, 0.1, 5.0E4, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Trials that converge beyond the deflection limit are not recorded; the shorter ones that
// follow deflect more and are not recorded either. Near beta L = 2.5 the head deflection of a
// free head passes through a shallow maximum, so the limit is set where the nearly rigid piles
// take over: above every deflection of trials 1 to 16, below those of trials 17 to 20.
TEST(LengthStudy, DeflectionLimitEndsTheRows) {
  auto run = Study_Pile(kShearAndMoment, 1000.0, 0.0, 0.0);
  double y[21];
  for (int t = 1; t <= 20; ++t) {
    y[t] = Exact_Linear_Pile_Head(kEI, kSubgrade, 0.0, Trial_Length(t), 1, 1000.0, 0.0).y;
  }
  const double limit = std::sqrt(y[16] * y[17]);
  for (int t = 1; t <= 16; ++t) ASSERT_LT(1.01 * y[t], limit) << t;
  for (int t = 17; t <= 20; ++t) ASSERT_GT(y[t], 1.01 * limit) << t;
  run->data.options.MaxAllowableDeflection = limit;
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 1, results);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(results.i_NumLengthPoints, 16);
  EXPECT_EQ(Count(run->rc.messages.text, ", trial length "), 20);
}

// The full length behaves as a long pile: largest moment 0.3224 V / beta below the head, largest
// shear V at the head. Lengths in feet in the report, in inches in the plot file.
TEST(LengthStudy, ReportAndPlotRecords) {
  auto run = Study_Pile(kShearAndMoment, 1000.0, 0.0, 0.0);
  run->data.loads.i_NumLoads = 3;
  run->data.options.b_PrintSummaryOnly = true;
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 1, results);
  ASSERT_EQ(results.i_NumLengthPoints, 20);
  EXPECT_NEAR(std::fabs(results.point[1].MaxMoment), 0.3224 * 1000.0 / 0.005, 0.01 * 64480.0);
  EXPECT_NEAR(results.point[1].MaxShear, 1000.0, 1e-6);

  const std::string& report = run->rc.report.text;
  EXPECT_NE(report.find("\n\n    Pile       Pile Head       Maximum       Maximum\n"
                        "   Length      Deflection      Moment         Shear \n"
                        "    feet         inches        in-lbs          lbs \n"
                        "------------  ------------  ------------  ------------\n"
                        "   100.0000"),
            std::string::npos)
      << report;
  EXPECT_EQ(Count(report, "\n"), 11 + 6 + 20); // heading and conditions, table heading, rows
  const std::string& plot = run->rc.plot.text;
  EXPECT_EQ(plot.find("   20" + std::string(99, ' ') +
                      "Line 11: Num. points on Ytop vs. pile length curve for load case 1\n"),
            0u);
  EXPECT_EQ(Count(plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"),
            20);
  EXPECT_NE(plot.find("\n  1.2000000E+03"), std::string::npos);
  // The model and the load table are as they were; later cases are reported in full.
  EXPECT_EQ(run->nodes.L, kL0);
  EXPECT_EQ(run->nodes.h, kL0 / kIncrements);
  EXPECT_EQ(run->data.loads.i_NumLoads, 3);
  EXPECT_FALSE(run->data.options.b_PrintSummaryOnly);
}

// The soft clay example analysed without its study, then studied: the full-length trial repeats
// load case 1, and the shortest pile that still carries the load deflects much more.
TEST(LengthStudy, SoftClayExample) {
  std::string input = Read_File(fs::path(KAVRO_EXAMPLES_DIR) / "length-study.inp");
  const std::string with_study = "\n1 1 20000 0 0 0\n";
  const auto at = input.find(with_study);
  ASSERT_NE(at, std::string::npos);
  input.replace(at, with_study.size(), "\n1 1 20000 0 0 1\n");
  RunFolder folder;
  Write_File(folder.dir / "pile.inp", input);
  auto run = std::make_unique<kavro::Run>();
  RunSetup setup;
  setup.names_path = (folder.dir / "NAMES.DAT").string();
  setup.report_names_path = (folder.dir / "M_vs_EI_report_names.txt").string();
  ASSERT_LE(Run_Engine(*run, setup), 0) << folder.Report();

  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 1, results);
  ASSERT_EQ(run->rc.status, 0);
  ASSERT_GE(results.i_NumLengthPoints, 3);
  const LoadCaseSummary& case1 = run->results.summary[1];
  const LengthStudyPoint& full = results.point[1];
  EXPECT_EQ(full.PileLength, 720.0);
  EXPECT_NEAR(full.TopDeflection, case1.TopDeflection, 1.0E-5);
  EXPECT_NEAR(full.MaxMoment, case1.MaxMoment, 1.0E-4 * std::fabs(case1.MaxMoment));
  const LengthStudyPoint& shortest = results.point[results.i_NumLengthPoints];
  EXPECT_GT(std::fabs(shortest.TopDeflection), 2.0 * std::fabs(full.TopDeflection));
}

// The example as the driver runs it: the study follows the results of load case 1, with as many
// Line 12 records as its Line 11 announces, and the run ends normally.
TEST(LengthStudy, ExampleRunEndToEnd) {
  RunFolder folder;
  EXPECT_LE(folder.Run_Input(Read_File(fs::path(KAVRO_EXAMPLES_DIR) / "length-study.inp")), 0);
  EXPECT_NE(folder.Report().find("Pile-head Deflection vs. Pile Length for Load Case 1\n"),
            std::string::npos);
  const std::string plot = folder.Plot();
  const auto line11 =
      plot.find("Line 11: Num. points on Ytop vs. pile length curve for load case 1");
  ASSERT_NE(line11, std::string::npos);
  const int points = std::atoi(plot.substr(plot.rfind('\n', line11) + 1, 5).c_str());
  EXPECT_GE(points, 3);
  EXPECT_EQ(Count(plot, "Line 12: pile length (in)"), points);
  EXPECT_EQ(Count(plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2"), 1);
}

struct NoSuccessCase {
  const char* name;
  std::int32_t units;
  int type;
  double c1, c2;
  std::string conditions;
};

class LengthStudyNoSuccess : public ::testing::TestWithParam<NoSuccessCase> {};

// Passes that never converge (a negative tolerance) fail the first trial and end the study.
TEST_P(LengthStudyNoSuccess, ConditionsAndNoResultLines) {
  const NoSuccessCase& c = GetParam();
  auto run = Study_Pile(c.type, c.c1, c.c2, 300.0);
  run->data.loads.load[3] = run->data.loads.load[1];
  run->data.options.IUNITS = c.units;
  Set_Unit_Labels(run->units, c.units);
  run->data.options.ConvergenceTolerance = -1.0;
  run->data.options.i_MaxIterations = 30;
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(*run, 3, results);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(results.i_NumLengthPoints, 0);
  const std::string dashes(80, '-');
  EXPECT_EQ(run->rc.report.text,
            "\n\n" + dashes + "\n" + std::string(12, ' ') +
                "Pile-head Deflection vs. Pile Length for Load Case 3\n" + dashes + "\n\n" +
                c.conditions +
                "\n\nNo computations for top deflection vs. pile length were successful for this "
                "load case.\n\nResults of last two iterations:\n\n");
  EXPECT_EQ(run->rc.plot.text, "    0" + std::string(99, ' ') +
                                   "Line 11: Num. points on Ytop vs. pile length curve for load "
                                   "case 3\n");
  EXPECT_EQ(Count(run->rc.messages.text, ", trial length "), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LengthStudyNoSuccess,
    ::testing::Values(NoSuccessCase{"ShearAndMoment", kUnitsUSCS, 1, 1000.0, 2000.0,
                                    "Boundary Condition Type 1, Shear and Moment\n\n"
                                    "Shear      =           1000. lbs\n"
                                    "Moment     =           2000. in-lbs\n"
                                    "Axial Load =            300. lbs\n"},
                      NoSuccessCase{"ShearAndSlope", kUnitsUSCS, 2, 1000.0, -0.002,
                                    "Boundary Condition Type 2, Shear and Slope\n\n"
                                    "Shear      =           1000. lbs\n"
                                    "Slope      =        -0.00200\n"
                                    "Axial Load =            300. lbs\n"},
                      NoSuccessCase{"ShearAndRotationalRestraint", kUnitsSI, 3, 1000.0, 1.0E8,
                                    "Boundary Condition Type 3, Shear and Rotational Restraint\n\n"
                                    "Shear      =           1000. kN\n"
                                    "Rot. Rest. =   1.0000000E+08 m-kN/Radian\n"
                                    "Axial Load =            300. kN\n"},
                      NoSuccessCase{"DeflectionAndMoment", kUnitsUSCS, 4, 0.25, 2000.0,
                                    "Boundary Condition Type 4, Deflection and Moment\n\n"
                                    "Deflection =         0.25000 in\n"
                                    "Moment     =           2000. in-lbs\n"
                                    "Axial Load =            300. lbs\n"},
                      NoSuccessCase{"DeflectionAndSlopeUSCS", kUnitsUSCS, 5, 0.25, -0.002,
                                    "Boundary Condition Type 5, Deflection and Slope\n\n"
                                    "Deflection =         0.25000 in\n"
                                    "Slope      =        -0.00200\n"
                                    "Axial Load =            300. lbs\n"},
                      NoSuccessCase{"DeflectionAndSlopeSI", kUnitsSI, 5, 0.25, -0.002,
                                    "Boundary Condition Type 5, Deflection and Slope\n\n"
                                    "Deflection =         0.25000 m\n"
                                    "Slope      =        -0.00200\n"
                                    "Axial Load =            300. kN\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kavro::test
