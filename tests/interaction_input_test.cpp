// Soil-interaction and special-analysis blocks: reading, checks against the pile, unit conversion.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "input/interaction_reader.h"
#include "input_test_support.h"

namespace kavro {
namespace {

using BlockReader = void (*)(InputReader&, ProblemData&, RunControl&);
using OptionsSetup = void (*)(AnalysisOptions&);

// Each setup runs on freshly reset options before the block is read, and sets only the unit system
// or switch that the block reader depends on.
void No_Options(AnalysisOptions&) {}
void Soil_Movement_SI(AnalysisOptions& o) {
  o.IUNITS = kUnitsSI;
  o.b_UseSoilMovement = true;
}
void Soil_Movement_USCS(AnalysisOptions& o) {
  o.IUNITS = kUnitsUSCS;
  o.b_UseSoilMovement = true;
}
void Print_PY_Curves(AnalysisOptions& o) { o.b_PrintPYCurves = true; }
// Presets a count of 1, which the count read from the block replaces.
void PY_Modifiers_On(AnalysisOptions& o) { o.i_NumPYMultipliers = 1; }
void Kmatrix_On(AnalysisOptions& o) { o.b_ComputeKmatrix = true; }
void Pushover_On(AnalysisOptions& o) { o.b_ComputePushover = true; }
void Buckling_On(AnalysisOptions& o) { o.b_ComputePileBuckling = true; }

// The input model is several megabytes: one is allocated for the whole file, and every run
// starts from fresh options and interaction data (the only parts these readers touch).
ProblemData& Fresh_Data() {
  // The model is static, so it is allocated once. Each call resets its options and interaction
  // data, which means every Outcome points at the same ProblemData. Creating a new Outcome
  // therefore resets the data that any earlier Outcome still sees.
  static const std::unique_ptr<ProblemData> pd = std::make_unique<ProblemData>();
  pd->options = AnalysisOptions{};
  pd->interaction = InteractionInput{};
  return *pd;
}

// One run of a block reader over a text.
struct Outcome {
  // The default initialiser calls Fresh_Data, so each Outcome begins from reset options and
  // interaction data.
  ProblemData* pd = &Fresh_Data();
  RunControl rc;
  int lines_read = 0;
};

// The options are set before reading because the readers branch on them. lines_read is taken from
// the reader's line counter once the block is done.
std::unique_ptr<Outcome> Run_Block(BlockReader reader, OptionsSetup setup, std::string text) {
  auto out = std::make_unique<Outcome>();
  setup(out->pd->options);
  InputReader in = test::Reader_From_Text(std::move(text));
  reader(in, *out->pd, out->rc);
  out->lines_read = in.line_number;
  return out;
}

// ---------------------------------------------------------------------------------------------
// Each block reads its values and consumes exactly its own lines (the line "END" after each
// block must stay unread).

struct ReadCase {
  const char* name;
  BlockReader reader;
  OptionsSetup setup;
  const char* text;
  // lines counts only the block's own lines; the "END" after them must stay unread.
  int lines;            // lines of the block
  // The exact text the run message file must hold after the block; an empty string means the block
  // writes nothing.
  const char* messages; // run message file
  std::function<void(const ProblemData&)> check;
};

TEST(InteractionInput, BlocksReadTheirValues) {
  const ReadCase cases[] = {
      {"batter and slope", Read_Batter_And_Slope, No_Options, "10.0\n5\nEND\n", 2,
       "Reading pile batter and ground slope angles\n",
       [](const ProblemData& pd) {
         // The 10 and 5 degrees read are kept in radians, as π/18 and π/36. The effective slope
         // expected for this pair is 5 degrees.
         EXPECT_EQ(pd.interaction.GroundSlopeAngle, 0.17453292519943295);
         EXPECT_EQ(pd.interaction.PileBatterAngle, 0.08726646259971647);
         EXPECT_EQ(pd.interaction.EffectiveSlope, 0.08726646259971647);
       }},
      {"tip shear without points", Read_Tip_Shear, No_Options, "0\nEND\n", 1, "",
       [](const ProblemData& pd) { EXPECT_EQ(pd.interaction.i_NumTipShearPoints, 0); }},
      {"tip shear curve", Read_Tip_Shear, No_Options,
       "3\n1 0 0\n2, 0.1, 500\n3 0.25\n 650.5\nEND\n", 5, "Reading tip shear data\n",
       [](const ProblemData& pd) {
         const InteractionInput& ia = pd.interaction;
         // Points are indexed from 1. The line "2, 0.1, 500" shows that commas may separate
         // values. "3 0.25" followed by " 650.5" shows that a point's values may continue on the
         // next line, which is why three points take five lines.
         ASSERT_EQ(ia.i_NumTipShearPoints, 3);
         EXPECT_EQ(ia.TipShearCurve[2].displacement, 0.1);
         EXPECT_EQ(ia.TipShearCurve[2].shear, 500.0);
         EXPECT_EQ(ia.TipShearCurve[3].displacement, 0.25);
         EXPECT_EQ(ia.TipShearCurve[3].shear, 650.5);
       }},
      {"soil movements in millimetres", Read_Soil_Movements, Soil_Movement_SI,
       "2\n1 0.0 25\n2 10.0 0\nEND\n", 3, "Reading soil movement data\n",
       [](const ProblemData& pd) {
         const InteractionInput& ia = pd.interaction;
         ASSERT_EQ(ia.i_NumSoilMovePoints, 2);
         // SI soil movements are read in millimetres and stored divided by 1000, so 25 becomes
         // 0.025. The depth of 10.0 is left as read.
         EXPECT_EQ(ia.SoilMovementProfile[1].movement, 0.025);
         EXPECT_EQ(ia.SoilMovementProfile[2].depth, 10.0);
         EXPECT_EQ(ia.SoilMovementProfile[2].movement, 0.0);
       }},
      {"soil movements in inches", Read_Soil_Movements, Soil_Movement_USCS,
       "2\n1 0.0 1.5\n2 30.0 0\nEND\n", 3, "Reading soil movement data\n",
       [](const ProblemData& pd) {
         // In USCS both values stay as read, 1.5 and 30. Depths are scaled later, by
         // Convert_Interaction_Units.
         EXPECT_EQ(pd.interaction.SoilMovementProfile[1].movement, 1.5);
         EXPECT_EQ(pd.interaction.SoilMovementProfile[2].depth, 30.0);
       }},
      {"soil movements switched off", Read_Soil_Movements, No_Options, "END\n", 0, "",
       [](const ProblemData& pd) { EXPECT_EQ(pd.interaction.i_NumSoilMovePoints, 0); }},
      {"p-y multipliers replace the preset count", Read_PY_Multipliers, PY_Modifiers_On,
       "2\n1 0.0 0.5 1.0\n2 20.0 0.8 1.2\nEND\n", 3, "Reading p-y multiplier data\n",
       [](const ProblemData& pd) {
         // The block's own count of 2 replaces the preset 1.
         ASSERT_EQ(pd.options.i_NumPYMultipliers, 2);
         const PYModifierRow& row = pd.interaction.PYModifierTable[2];
         EXPECT_EQ(row.depth, 20.0);
         EXPECT_EQ(row.p_multiplier, 0.8);
         EXPECT_EQ(row.y_multiplier, 1.2);
       }},
      {"p-y multipliers without rows", Read_PY_Multipliers, PY_Modifiers_On, "0\nEND\n", 1, "",
       [](const ProblemData& pd) { EXPECT_EQ(pd.options.i_NumPYMultipliers, 0); }},
      {"p-y output depths sorted, repeats dropped", Read_PY_Output_Depths, Print_PY_Curves,
       "4\n1 20\n2 10\n3 20.0000005\n4 5\nEND\n", 5,
       "Reading p-y output depths and optional y-values data\n",
       [](const ProblemData& pd) {
         const InteractionInput& ia = pd.interaction;
         // Four depths give three. They are sorted ascending, and 20.0000005 is dropped as a
         // repeat of 20, leaving the first 20 as exactly 20.0. Without y-values, i_NumYValues
         // stays 0.
         ASSERT_EQ(ia.i_NumPYOutputDepths, 3);
         EXPECT_EQ(ia.PyOutputDepth[1].depth, 5.0);
         EXPECT_EQ(ia.PyOutputDepth[2].depth, 10.0);
         EXPECT_EQ(ia.PyOutputDepth[3].depth, 20.0);
         EXPECT_EQ(ia.PyOutputDepth[3].i_NumYValues, 0);
       }},
      {"p-y output depths switched off", Read_PY_Output_Depths, No_Options, "END\n", 0, "",
       [](const ProblemData& pd) { EXPECT_EQ(pd.interaction.i_NumPYOutputDepths, 0); }},
      {"stiffness with input maxima", Read_Stiffness_Data, Kmatrix_On, "2\n4\n1\n1.0\n0.01\nEND\n",
       5, "",
       [](const ProblemData& pd) {
         const StiffnessMatrixControl& sc = pd.interaction.stiffness;
         // Method 2 reads both maxima after the distribution, making five lines. Method 0, in the
         // next case, stops after three lines and leaves the maximum displacement at 0.
         EXPECT_EQ(sc.i_KmatrixMethod, 2);
         EXPECT_EQ(sc.i_NumKmatrixPoints, 4);
         EXPECT_EQ(sc.i_KmatrixDistribution, 1);
         EXPECT_EQ(sc.KmatrixMaxDisplacement, 1.0);
         EXPECT_EQ(sc.KmatrixMaxRotation, 0.01);
       }},
      {"stiffness from load case 1", Read_Stiffness_Data, Kmatrix_On, "0\n100\n0\nEND\n", 3, "",
       [](const ProblemData& pd) {
         EXPECT_EQ(pd.interaction.stiffness.i_NumKmatrixPoints, 100);
         EXPECT_EQ(pd.interaction.stiffness.KmatrixMaxDisplacement, 0.0);
       }},
      {"stiffness switched off", Read_Stiffness_Data, No_Options, "END\n", 0, "",
       [](const ProblemData&) {}},
      {"pushover with user deflections", Read_Pushover_Data, Pushover_On,
       "2\n2\n3\n0.1\n0.2\n0.3\n50.0\nEND\n", 7, "",
       [](const ProblemData& pd) {
         const PushoverControl& pc = pd.interaction.pushover;
         // The second line, 2, selects user deflections. The count 3 is followed by three
         // deflections and then the axial thrust, seven lines in all.
         EXPECT_EQ(pc.i_PushoverFixity, 2);
         ASSERT_EQ(pc.i_NumPushoverPoints, 3);
         EXPECT_EQ(pc.PushoverDeflections[1], 0.1);
         EXPECT_EQ(pc.PushoverDeflections[3], 0.3);
         EXPECT_EQ(pc.PushoverAxialThrust, 50.0);
       }},
      {"pushover with a deflection range", Read_Pushover_Data, Pushover_On,
       "0\n0\n200\n1.0\n0.01\n100\nEND\n", 6, "",
       [](const ProblemData& pd) {
         const PushoverControl& pc = pd.interaction.pushover;
         // The range form takes the count, the maximum, the minimum and the thrust after its two
         // switch lines, six lines in all.
         EXPECT_EQ(pc.i_NumPushoverPoints, 200);
         EXPECT_EQ(pc.PushoverMaxDeflection, 1.0);
         EXPECT_EQ(pc.PushoverMinDeflection, 0.01);
         EXPECT_EQ(pc.PushoverAxialThrust, 100.0);
       }},
      {"pushover switched off", Read_Pushover_Data, No_Options, "END\n", 0, "",
       [](const ProblemData&) {}},
      {"buckling", Read_Buckling_Data, Buckling_On, "2\n5\n1000\n-20\n0.001\n1.0E9\n5000\nEND\n", 7,
       "",
       [](const ProblemData& pd) {
         const BucklingControl& bc = pd.interaction.buckling;
         // Seven lines: fixity, number of loads, shear, moment, slope, rotational stiffness and
         // maximum load.
         EXPECT_EQ(bc.i_BucklingFixity, 2);
         EXPECT_EQ(bc.i_NumBucklingLoads, 5);
         EXPECT_EQ(bc.BucklingShear, 1000.0);
         EXPECT_EQ(bc.BucklingMoment, -20.0);
         EXPECT_EQ(bc.BucklingSlope, 0.001);
         EXPECT_EQ(bc.BucklingRotStiffness, 1.0E9);
         EXPECT_EQ(bc.BucklingMaxLoad, 5000.0);
       }},
      {"buckling switched off", Read_Buckling_Data, No_Options, "END\n", 0, "",
       [](const ProblemData&) {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = Run_Block(c.reader, c.setup, c.text);
    // Any failure prints the report, where the reader's error block appears.
    ASSERT_EQ(out->rc.status, 0) << out->rc.report.text;
    EXPECT_EQ(out->lines_read, c.lines);
    EXPECT_EQ(out->rc.messages.text, c.messages);
    c.check(*out->pd);
  }
}

TEST(InteractionInput, OutputDepthsAreClearedEvenWhenNotRead) {
  auto out = std::make_unique<Outcome>();
  // A stale entry at index 7, which the reader must clear even though the print option is off and
  // nothing is read.
  out->pd->interaction.PyOutputDepth[7].depth = 3.0;
  out->pd->interaction.PyOutputDepth[7].i_NumYValues = 2;
  InputReader in = test::Reader_From_Text("END\n");
  Read_PY_Output_Depths(in, *out->pd, out->rc);
  EXPECT_EQ(out->pd->interaction.PyOutputDepth[7].depth, 0.0);
  EXPECT_EQ(out->pd->interaction.PyOutputDepth[7].i_NumYValues, 0);
}

// ---------------------------------------------------------------------------------------------
// Depths given in feet are converted to inches; soil movements stay in the units they were read.

TEST(InteractionInput, ConversionTurnsFeetIntoInchesForUSCSOnly) {
  const struct {
    std::int32_t units;
    double factor;
  } cases[] = {{kUnitsUSCS, 12.0}, {kUnitsSI, 1.0}, {kUnitsGeneral, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    ProblemData* pd = &Fresh_Data();
    // Only the unit system changes between cases. The conversion multiplies depths by 12 for USCS
    // and leaves them as they are otherwise.
    pd->options.IUNITS = c.units;
    InteractionInput& ia = pd->interaction;
    ia.i_NumSoilMovePoints = 2;
    ia.SoilMovementProfile[2] = {10.0, 1.5};
    ia.i_NumPYOutputDepths = 1;
    ia.PyOutputDepth[1].depth = 2.5;
    pd->options.i_NumPYMultipliers = 2;
    ia.PYModifierTable[2] = {4.0, 0.7, 1.1};
    ia.i_NumTipShearPoints = 1;
    ia.TipShearCurve[1] = {0.5, 100.0};
    Convert_Interaction_Units(*pd);
    // Only depths scale. The movement 1.5, the p-multiplier 0.7 and the tip shear displacement 0.5
    // keep their values in every unit system.
    EXPECT_EQ(ia.SoilMovementProfile[2].depth, 10.0 * c.factor);
    EXPECT_EQ(ia.SoilMovementProfile[2].movement, 1.5);
    EXPECT_EQ(ia.PyOutputDepth[1].depth, 2.5 * c.factor);
    EXPECT_EQ(ia.PYModifierTable[2].depth, 4.0 * c.factor);
    EXPECT_EQ(ia.PYModifierTable[2].p_multiplier, 0.7);
    EXPECT_EQ(ia.TipShearCurve[1].displacement, 0.5);
  }
}

// ---------------------------------------------------------------------------------------------
// Input errors of the blocks and of their checks against the pile.

std::unique_ptr<Outcome> Tip_Shear_Checked(const char* text) {
  auto out = Run_Block(Read_Tip_Shear, No_Options, text);
  // The check runs only after a clean read, so it cannot overwrite a read error with a check
  // error.
  if (out->rc.status == 0) Check_Tip_Shear_Curve(*out->pd, out->rc);
  return out;
}

// p-y output depths of a USCS file against a 60 ft pile whose ground surface is `Xgs` ft down.
std::unique_ptr<Outcome> Output_Depths_Checked(const char* text, double Xgs) {
  auto out = Run_Block(Read_PY_Output_Depths, Print_PY_Curves, text);
  // The units are set after reading, so they affect only the check. The "61.00ft" in kError30
  // shows a USCS depth being reported.
  out->pd->options.IUNITS = kUnitsUSCS;
  if (out->rc.status == 0) Check_PY_Output_Depths(*out->pd, 60.0, Xgs, out->rc);
  return out;
}

std::unique_ptr<Outcome> Multipliers_Checked(const char* text, std::int32_t analysis, double Xgs) {
  auto out = Run_Block(Read_PY_Multipliers, No_Options, text);
  // The analysis type is set after reading and matters only to the check. For example, an EI-only
  // run accepts a first depth of 1.0 above a ground at 2.5.
  out->pd->options.i_Analysis_Type = analysis;
  if (out->rc.status == 0) Check_PY_Multiplier_Depth(*out->pd, Xgs, out->rc);
  return out;
}

struct ErrorCase {
  const char* name;
  std::function<std::unique_ptr<Outcome>()> run;
  // status is 100 plus the reader's error number, so Error 53 gives 153.
  std::int32_t status;
  std::string message; // the message block, at the start of the report; empty: not compared
  const char* detail;  // a text the report must contain
};

const std::string kError53 =
    "**** Input Data Error No. 53 ****\n\n"
    "Number of lines specified for soil movement data = 1\n"
    "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";

// The point named in the message is the first point that breaks the rule: point 3 for a repeated
// displacement, point 1 for a curve that does not start at zero.
std::string Error50(int point) {
  return "**** Input Data Error No. 50 ****\n\n"
         "Problem:   The input data for shear resistance at the pile tip appears to be in error "
         "at point " +
         std::to_string(point) +
         ".\n\n"
         "Solution:  Check that the first point is (0,0) and that the x-values sucessively "
         "increase in deflection and magnitude.\n";
}

const std::string kError30 =
    "**** Input Data Error No. 30 ****\n\n"
    "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n"
    "Solution:  Specify printing depths only for depths above the pile tip.\n\n"
    "Input Point 2 at   61.00ft  was not printed because it is below the pile tip.\n";

const std::string kError29 =
    "**** Input Data Error No. 29 ****\n\n"
    "Problem:  A depth above the ground surface was specified for the printing\n"
    "of a p-y curve.\n\n"
    "Solution:  Specify a depth between the ground surface and pile tip.\n\n";

const std::string kError21 =
    "**** Input Data Error No. 21 ****\n\n"
    "Problem:  The depth for the first data for p-multipliers is \n"
    "          located at   1.0000E+00 below the top of the pile.\n"
    "          The ground surface is located at   2.5000E+00.\n"
    "Solution:  Correct the input data so that the first depth for \n"
    "          the p-multiplier data is the same as the elevation as the \n"
    "          ground surface.\n";

TEST(InteractionInput, InputErrors) {
  const ErrorCase cases[] = {
      {"one soil movement point",
       [] { return Run_Block(Read_Soil_Movements, Soil_Movement_SI, "1\n1 0 25\n"); }, 153,
       kError53, "INP00053"},
      {"101 soil movement points",
       [] { return Run_Block(Read_Soil_Movements, Soil_Movement_SI, "101\n"); }, 153, "",
       "soil movement data = 101"},
      {"tip shear displacement repeated",
       [] { return Tip_Shear_Checked("3\n1 0 0\n2 0.1 500\n3 0.1 600\n"); }, 150, Error50(3),
       "INP00050"},
      {"tip shear curve not starting at zero",
       [] { return Tip_Shear_Checked("2\n1 0.05 0\n2 0.1 500\n"); }, 150, Error50(1), "INP00050"},
      {"p-y output depth below the tip",
       [] { return Output_Depths_Checked("2\n1 61\n2 5\n", 0.0); }, 130, kError30, "INP00030"},
      {"p-y output depth above the ground",
       [] { return Output_Depths_Checked("2\n1 2\n2 5\n", 3.0); }, 129, kError29, "INP00029"},
      {"negative p-y output depth", [] { return Output_Depths_Checked("1\n1 -1\n", -5.0); }, 129,
       kError29, "INP00029"},
      {"p-multipliers starting above the ground",
       [] { return Multipliers_Checked("1\n1 1.0 0.5 1\n", kAnalysisLateral, 2.5); }, 121, kError21,
       "INP00021"},
      {"51 tip shear points", [] { return Run_Block(Read_Tip_Shear, No_Options, "51\n"); }, 195, "",
       "tip shear curve points = 51"},
      {"negative tip shear count", [] { return Run_Block(Read_Tip_Shear, No_Options, "-1\n"); },
       195, "", "tip shear curve points = -1"},
      {"81 p-y multiplier rows", [] { return Run_Block(Read_PY_Multipliers, No_Options, "81\n"); },
       195, "", "p-y multiplier rows = 81"},
      {"101 p-y output depths",
       [] { return Run_Block(Read_PY_Output_Depths, Print_PY_Curves, "101\n"); }, 195, "",
       "p-y output depths = 101"},
      {"101 stiffness points",
       [] { return Run_Block(Read_Stiffness_Data, Kmatrix_On, "0\n101\n0\n"); }, 195, "",
       "stiffness matrix points = 101"},
      {"101 pushover points, free and fixed head",
       [] { return Run_Block(Read_Pushover_Data, Pushover_On, "2\n0\n101\n"); }, 195, "",
       "pushover points = 101"},
      {"101 user pushover deflections",
       [] { return Run_Block(Read_Pushover_Data, Pushover_On, "0\n2\n101\n"); }, 195, "",
       "pushover points = 101"},
      {"201 pushover points",
       [] { return Run_Block(Read_Pushover_Data, Pushover_On, "1\n1\n201\n"); }, 195, "",
       "pushover points = 201"},
      {"201 buckling loads", [] { return Run_Block(Read_Buckling_Data, Buckling_On, "0\n201\n"); },
       195, "", "buckling axial loads = 201"},
      {"garbled tip shear value",
       [] { return Run_Block(Read_Tip_Shear, No_Options, "1\n1 0 abc\n"); }, 190, "", "INP00090"},
      {"garbled ground slope",
       [] { return Run_Block(Read_Batter_And_Slope, No_Options, "ten\n0\n"); }, 190, "",
       "INP00090"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = c.run();
    EXPECT_EQ(out->rc.status, c.status);
    // The detail text is always searched for in the report. A message, when one is given, must
    // open the report exactly and also appear in the run message file.
    EXPECT_NE(out->rc.report.text.find(c.detail), std::string::npos) << out->rc.report.text;
    if (!c.message.empty()) {
      EXPECT_EQ(out->rc.report.text.substr(0, c.message.size()), c.message);
      EXPECT_NE(out->rc.messages.text.find(c.message), std::string::npos) << out->rc.messages.text;
    }
  }
}

// Values exactly at the limits pass. Here 60 is the pile length and 3 the ground; the multipliers
// start exactly at the ground of 2.5; and an EI-only run places no ground limit on them.
TEST(InteractionInput, ChecksAcceptTheirLimits) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<Outcome>()> run;
  } cases[] = {
      {"increasing tip shear curve", [] { return Tip_Shear_Checked("2\n1 0 0\n2 0.1 500\n"); }},
      {"p-y output depths at the ground and at the tip",
       [] { return Output_Depths_Checked("2\n1 60\n2 3\n", 3.0); }},
      {"p-multipliers starting at the ground",
       [] { return Multipliers_Checked("1\n1 2.5 0.5 1\n", kAnalysisLateral, 2.5); }},
      {"p-multipliers in a bending-stiffness run",
       [] { return Multipliers_Checked("1\n1 1.0 0.5 1\n", kAnalysisEIOnly, 2.5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run()->rc.status, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// A block cut short at any line ends with an input error, never a crash.

TEST(InteractionInput, TruncatedBlocksStopTheRun) {
  const struct {
    const char* name;
    BlockReader reader;
    OptionsSetup setup;
    std::string text;
  } blocks[] = {
      {"batter and slope", Read_Batter_And_Slope, No_Options, "10\n5\n"},
      {"tip shear", Read_Tip_Shear, No_Options, "2\n1 0 0\n2 0.1 500\n"},
      {"soil movements", Read_Soil_Movements, Soil_Movement_SI, "2\n1 0 25\n2 10 0\n"},
      {"p-y multipliers", Read_PY_Multipliers, No_Options, "2\n1 0 0.5 1\n2 20 0.8\n1.2\n"},
      {"p-y output depths", Read_PY_Output_Depths, Print_PY_Curves, "2\n1 5\n2 10\n"},
      {"stiffness", Read_Stiffness_Data, Kmatrix_On, "2\n4\n1\n1.0\n0.01\n"},
      {"pushover, user deflections", Read_Pushover_Data, Pushover_On, "0\n2\n2\n0.1\n0.2\n50\n"},
      {"pushover, range", Read_Pushover_Data, Pushover_On, "2\n1\n10\n1.0\n0.1\n50\n"},
      {"buckling", Read_Buckling_Data, Buckling_On, "0\n5\n100\n0\n0\n0\n1000\n"},
  };
  for (const auto& b : blocks) {
    // The whole block reads cleanly; every shorter prefix of whole lines fails.
    ASSERT_EQ(Run_Block(b.reader, b.setup, b.text)->rc.status, 0) << b.name;
    // cut starts at 0, so the first prefix is empty, and then moves past each newline. The loop
    // stops before the full text, so "10\n5\n" is tried as "" and as "10\n".
    for (std::size_t end = b.text.find('\n'), cut = 0; end != std::string::npos;
         cut = end + 1, end = b.text.find('\n', cut)) {
      SCOPED_TRACE(std::string(b.name) + ", cut after " + std::to_string(cut) + " characters");
      // Any input error status passes; which error a given cut produces is not checked.
      EXPECT_GT(Run_Block(b.reader, b.setup, b.text.substr(0, cut))->rc.status, 0);
    }
  }
}

} // namespace
} // namespace kavro
