// The echo of input data: the program options and pile-head loading blocks line by line in the
// three unit systems, the checks that stop the run, the warnings, and the key lines of every
// section type, soil type and special-analysis block. Expected texts are built from the record
// layouts by hand (a label padded to column 55 is followed by "= " at column 56).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/read_input.h"
#include "input_test_support.h"
#include "output/input_echo.h"
#include "output/input_echo_steps.h"

namespace kavro {
namespace {

// An 80-character rule of dashes. The echo writes it above and below each block heading, and the
// tests use it both in expected texts and as an anchor when searching for a block.
const std::string kDashes(80, '-');

// `text` followed by blanks up to `width` columns.
std::string Pad(const std::string& text, std::size_t width) {
  // A text already `width` columns or longer gets no blanks and is not cut. For example, Pad("ab",
  // 5) is "ab" followed by three blanks.
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// A property line: label, "= " at column 56, the value as printed, then the unit if any.
std::string Prop(const std::string& label, const std::string& value, const std::string& unit = "") {
  // The label is padded to 55 columns, so "= " always starts in column 56. A unit, if given,
  // follows the value after one blank. For example, Prop("x", "1") is "x", 54 blanks, then "= 1".
  return Pad(label, 55) + "= " + value + (unit.empty() ? "" : " " + unit);
}

// Every line, the last included, is followed by a newline, so Join({"a", "b"}) is "a\nb\n". This
// matches how the report text is built, line by line.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Consecutive lines, for a search with Has_Line.
std::string Chunk(const std::vector<std::string>& lines) {
  const std::string text = Join(lines);
  // Drops the newline after the last line, because Has_Line adds its own newline after the
  // searched text. That lets several consecutive lines be matched as one whole-line search.
  return text.substr(0, text.size() - 1);
}

bool Has_Line(const std::string& report, const std::string& line) {
  // The "\n" put in front lets the first line of the report match. The "\n" required after the
  // searched text makes the match a whole line, not a prefix of a longer line. A last line with no
  // newline after it never matches.
  return ("\n" + report).find("\n" + line + "\n") != std::string::npos;
}

// The text from the first line that starts with `first` up to the line that starts with `next`.
std::string Block(const std::string& report, const std::string& first, const std::string& next) {
  // An index in "\n" + report is one past the same character in report. The match also starts at
  // the "\n" in front of `first`. So `from` is exactly where that line starts in report.
  const std::size_t from = ("\n" + report).find("\n" + first);
  // The placeholder makes the caller's EXPECT_EQ fail with a readable message, instead of calling
  // substr with npos.
  if (from == std::string::npos) return "<missing: " + first + ">";
  // The search starts one past `from`, so a `next` that also begins like `first` is not found at
  // the same spot. By the same one-character shift, `to` is where the `next` line starts in
  // report.
  const std::size_t to = ("\n" + report).find("\n" + next, from + 1);
  // Without a `next` line, the block runs to the end of the report.
  return report.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// ---- Inputs ----------------------------------------------------------------------------------

const char* const kOptionLines[] = {"Units USCS",          "UseLRFD NO",
                                    "ComputeKmatrix NO",   "UseTipShear NO",
                                    "UseSoilMovement NO",  "UsePYModifiers NO",
                                    "ComputeEIOnly NO",    "Loading STATIC     0",
                                    "MaxIter 100",         "MaxDefl 100.0",
                                    "Tolerance 1.0E-5",    "Increments 100",
                                    "PrintSummaryOnly NO", "PrintIncrement 1",
                                    "PrintPYCurves NO",    "ComputeInteraction NO",
                                    "ComputePushover NO",  "ComputePileBuckling NO"};

using Replacements = std::vector<std::pair<int, std::string>>;

// The OPTIONS block with line `index` (1-based) replaced where asked.
std::string Options(const Replacements& replace) {
  // The OPTIONS keyword, followed by the 18 option lines below in their fixed order.
  std::string text = "OPTIONS\n";
  // Indexes are 1-based, to match the numbering that callers use in their Replacements.
  for (int i = 1; i <= 18; ++i) {
    std::string line = kOptionLines[i - 1];
    // Every replacement is checked against every option. If two replacements share an index, the
    // last one wins. An index outside 1 to 18 changes nothing.
    for (const auto& [index, text_of_line] : replace) {
      if (index == i) line = text_of_line;
    }
    text += line + "\n";
  }
  return text;
}

// Five title lines, three of them empty. The title test expects each one, empty or not, written
// padded to 256 columns.
const std::string kTitle = "TITLE\nEcho test\n\n\n\nlast title line\n";

// A 30 ft drilled shaft of 36 in without bars.
const std::string kShaftUSCS = "SECTIONS\n1\n1\n1\n30\n36\n4000\n0.75\n"
                               "Use default concrete tensile strength\n"
                               "Use internal stress-strain curve for concrete\nNo rebar\n";
// One sand layer (type 5) from 0 to 40 ft, followed by top and bottom values: effective unit
// weight, friction angle and subgrade k, as the summary test below shows. The layer ends 10 ft
// below the 30 ft shaft.
const std::string kSandUSCS = "SOIL LAYERS\n1\n5 0 40\n60 30 25\n65 35 90\n";

// Five load cases, one of each pile-head condition; the fourth asks for the length study.
const std::string kLoading = "LOADING\n5\n1 1 1000 0 0 1\n2 2 1000 0 100 1\n"
                             "3 3 1000 5000000 0 1\n4 4 0.5 0 0 0\n5 5 0.5 0 0 1\n0\n";

std::string USCS_Input(const Replacements& options = {}, const std::string& sections = kShaftUSCS,
                       const std::string& soil = kSandUSCS, const std::string& more = "") {
  // The identification line comes first, because Echo_Of reads it before the rest. The `more`
  // blocks go between the loading and END.
  return "KAVROP7\n" + kTitle + Options(options) + sections + soil + kLoading + more + "END\n";
}

// Reads the input, sets the unit labels and writes the echo, as the engine does.
std::unique_ptr<Run> Echo_Of(const std::string& input) {
  auto run = std::make_unique<kavro::Run>();
  // The input is read from memory rather than from a file on disk.
  run->input = test::Reader_From_Text(input);
  // The identification line must be read before Read_Input_Data, which then takes the TITLE block
  // onward.
  EXPECT_TRUE(Read_Identification(run->input));
  Read_Input_Data(run->input, run->data, run->rc);
  // Reading must leave status at 0. For the stop cases to pass, their errors therefore have to
  // come from Write_Input_Echo below, not from the reader.
  EXPECT_EQ(run->rc.status, 0) << run->rc.report.text;
  // The echo prints unit names, so the labels have to be set from the units the input chose before
  // Write_Input_Echo runs.
  Set_Unit_Labels(run->units, run->data.options.IUNITS);
  Write_Input_Echo(*run);
  return run;
}

// ---- Program options and pile-head loading, line by line ---------------------------------

// SI: cyclic loading, summary tables only, p-y modifiers on.
std::string SI_Input() {
  // Options 1, 6, 8, 10, 11 and 13 are replaced: SI units, p-y modifiers on, cyclic loading with
  // 100 cycles, maximum deflection and tolerance in metres, and summary-only printing.
  const Replacements options = {
      {1, "Units SI"},      {6, "UsePYModifiers YES"}, {8, "Loading CYCLIC   100"},
      {10, "MaxDefl 2.54"}, {11, "Tolerance 2.54E-7"}, {13, "PrintSummaryOnly YES"}};
  // The same one-section shaft as kShaftUSCS, with SI values.
  const std::string shaft = "SECTIONS\n1\n1\n1\n10\n900\n30000\n20\n"
                            "Use default concrete tensile strength\n"
                            "Use internal stress-strain curve for concrete\nNo rebar\n";
  // Sand with unit weights 9 and 10 and subgrade k of 10000 and 20000. The SI liquefied-sand
  // warnings below splice their own layers in place of this block.
  const std::string sand = "SOIL LAYERS\n1\n5 0 12\n9 30 10000\n10 35 20000\n";
  // Built directly rather than with USCS_Input, because the sections and soil blocks differ.
  return "KAVROP7\n" + kTitle + Options(options) + shaft + sand + kLoading + "END\n";
}

// Generic units with every special analysis and interaction block, a distributed load and a
// negative tolerance.
std::string General_Input() {
  // Switches on every option that makes the echo write an extra block, and sets a negative
  // convergence tolerance.
  const Replacements options = {{1, "Units GENERAL"},        {3, "ComputeKmatrix YES"},
                                {4, "UseTipShear YES"},      {5, "UseSoilMovement YES"},
                                {11, "Tolerance -1.0"},      {15, "PrintPYCurves YES"},
                                {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}};
  // One block for each switched-on option, plus the batter and slope block and GROUPEFF. The
  // special-analysis test expects a key line from each of them.
  const std::string blocks = "TIP SHEAR\n2\n1 0 0\n2 0.1 500\n"
                             "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n"
                             "DEPTHS OF PRINTED P-Y CURVES\n2\n1 12\n2 5\n"
                             "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n0.01\n"
                             "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.5\n1\n2\n0\n"
                             "PILE BUCKLING ANALYSIS DATA\n2\n20\n1000\n0\n0\n5000000\n300000\n"
                             "PILE BATTER AND SLOPE\n10\n-5\nGROUPEFF\n2\n1 0 0.8 1\n2 20 1 1\n";
  // kLoading ends with "0\n", a zero count for distributed loads. Dropping those two characters
  // and appending "2\n..." gives two distributed-load points, at depth 0 with intensity 10 and at
  // 360 with 0.
  const std::string loading = kLoading.substr(0, kLoading.size() - 2) + "2\n1 0 10\n2 360 0\n";
  // kShaftUSCS and kSandUSCS keep their USCS numbers. Only the unit labels in the echo change to F
  // and L.
  return "KAVROP7\n" + kTitle + Options(options) + kShaftUSCS + kSandUSCS + loading + blocks +
         "END\n";
}

// One unit system: the input to run, and the exact lines expected in its Program Options and
// Pile-head Loading blocks.
struct UnitsCase {
  const char* name;
  // A function rather than a string, so each input is built when its test runs.
  std::function<std::string()> input;
  // Runs from the blank line before the Program Options rule down to just before the rule that
  // opens the Pile Structural block.
  std::vector<std::string> options_block;
  // Runs from the three blank lines before the loading rule through the last line of the axial
  // thrust note.
  std::vector<std::string> loading_block;
};

std::vector<std::string> Options_Head(const std::string& units_line) {
  // The eight lines shared by all three options blocks. Only the units line differs between
  // systems.
  return {"",         kDashes, std::string(31, ' ') + "Program Options",
          kDashes,    "",      "Engineering Units of Input Data and Computations:",
          units_line, ""};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  // `a` is taken by value, so the operands are left unchanged and the sum is built in the copy.
  // This lets expected blocks be written as head + body + tail.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The output-options tail for a run with full printing and no p-y curve depths, used by the USCS
// case only. The SI case prints summary tables only, and the General case asks for p-y curves. The
// two empty lines close the options block.
const std::vector<std::string> kFullPrintout = {
    "Output Options:",
    "- No p-y curves to be computed and reported for user-specified depths",
    "- Values of pile-head deflection, bending moment, shear force, and ",
    "  soil reaction are printed for full length of pile.",
    Prop("- Printing Increment (nodal spacing of output points)", "1"),
    "",
    ""};

// The loading table: rows for types 1 to 5 with the force and length units of the run.
std::vector<std::string> Loading_Block(const std::string& F, const std::string& L) {
  // A unit after a value takes the columns up to T8 (first condition) or T10 (second) counted
  // from the blank that precedes it.
  auto first = [](const std::string& unit, const char* symbol) {
    // The unit after the first condition's value is padded to 7 columns, counting its leading
    // blank, before the symbol of the second condition. With F = "lbs" this gives " lbs   M = ".
    return Pad(" " + unit, 7) + symbol + " = ";
  };
  // The unit after the second condition's value is padded to 10 columns. With "in-lbs" this gives
  // " in-lbs" and three blanks.
  auto second = [](const std::string& unit) { return Pad(" " + unit, 10); };
  // The rotation-stiffness row (type 3) takes the moment unit, so with lbs and in it reads
  // "in-lbs". The slope rows take "in/in".
  const std::string moment = second(L + "-" + F), slope = second(L + "/" + L);
  // `zero` is a value printed with four decimals. `zero15` is an axial thrust printed with seven
  // decimals. Load 2 has a thrust of 100, so its row prints "100.00000000" in that column instead.
  const std::string zero = "      0.0000", zero15 = "      0.0000000";
  // One row per load of kLoading. Types 1 to 3 give a shear V, while types 4 and 5 give a
  // deflection y, whose unit is a length. Only load 4, whose last input field is 0 where the
  // others have 1, prints Yes in the last column.
  return {
      "",
      "",
      "",
      kDashes,
      std::string(15, ' ') + "Pile-head Loading and Pile-head Fixity Conditions",
      kDashes,
      "",
      "Number of loads specified = 5",
      "",
      "Load    Load         Condition               Condition            Axial Thrust"
      "            Compute",
      Pad(" No.    Type             1                       2                 Force, " + F, 83) +
          "Top y vs. Pile Length",
      "-----   ----   --------------------   -----------------------   ----------------"
      "   ---------------------",
      "   1     1     V =   1000.00000" + first(F, "M") + zero + moment + zero15 +
          std::string(12, ' ') + " No  ",
      "   2     2     V =   1000.00000" + first(F, "S") + zero + slope + "   100.00000000" +
          std::string(12, ' ') + " No  ",
      "   3     3     V =   1000.00000" + first(F, "R") + "    5000000." + moment + zero15 +
          std::string(12, ' ') + " No  ",
      "   4     4     y =      0.50000" + first(L, "M") + zero + moment + zero15 +
          std::string(12, ' ') + " Yes ",
      "   5     5     y =      0.50000" + first(L, "S") + zero + slope + zero15 +
          std::string(12, ' ') + " No  ",
      "",
      "V = perpendicular shear force applied to pile head",
      "M = bending moment applied to pile head",
      "y = lateral deflection relative to pile axis",
      "S = pile slope relative to original pile batter angle",
      "R = rotational stiffness applie to pile head",
      "Axial thrust is assumed to be acting axially for all pile batter angles."};
}

// The three cases differ in the units line, in the units shown for tolerance and deflection (in,
// m, L), in the cyclic-loading line (SI only) and in each computational and output option that its
// input switches on.
const UnitsCase kUnitsCases[] = {
    {"USCS", [] { return USCS_Input(); },
     Options_Head(" - Engineering units are US Customary Units: pounds, inches, feet") +
         std::vector<std::string>{
             "Analysis Control Options:",
             Prop("- Maximum number of iterations allowed", "         100"),
             Prop("- Deflection tolerance for convergence", "  1.0000E-05", "in"),
             Prop("- Maximum allowable deflection", "    100.0000", "in"),
             Prop("- Number of pile increments", "         100"),
             "",
             "Loading Type and Number of Cycles of Loading:",
             " - Static loading specified",
             "",
             "Computational Options:",
             " - Use unfactored loads in computations",
             " - No computation of pile-head foundation stiffness matrix ",
             " - Compute pile response under loading and nonlinear bending properties of pile",
             "   (if nonlinear properties are specified)",
             " - Push-over analysis of pile not selected",
             " - Buckling analysis of pile not selected",
             "",
             "Input Data Options:",
             "- Analysis does not use p-y modification factors (individual pile or shaft only)",
             "- Analysis assumes zero shear resistance at the pile tip",
             "- Analysis assumes no loading by soil movements acting on pile",
             ""} +
         kFullPrintout,
     Loading_Block("lbs", "in")},
    {"SI", SI_Input,
     Options_Head(" - Engineering units are SI Units: kilonewtons, meters, millimeters") +
         std::vector<std::string>{
             "Analysis Control Options:",
             Prop("- Maximum number of iterations allowed", "         100"),
             Prop("- Deflection tolerance for convergence", "  2.5400E-07", "m"),
             Prop("- Maximum allowable deflection", "      2.5400", "m"),
             Prop("- Number of pile increments", "         100"),
             "",
             "Loading Type and Number of Cycles of Loading:",
             " - Cyclic loading specified",
             " - Number of cycles of loading = 100",
             "",
             "Computational Options:",
             " - Use unfactored loads in computations",
             " - No computation of pile-head foundation stiffness matrix ",
             " - Compute pile response under loading and nonlinear bending properties of pile",
             "   (if nonlinear properties are specified)",
             " - Push-over analysis of pile not selected",
             " - Buckling analysis of pile not selected",
             "",
             "Input Data Options:",
             "- Analysis uses p-y modification factors for group action",
             "- Analysis assumes zero shear resistance at the pile tip",
             "- Analysis assumes no loading by soil movements acting on pile",
             "",
             "Output Options:",
             "- No p-y curves to be computed and reported for user-specified depths",
             "- Only summary tables of pile-head deflection, maximum bending moment,",
             "  and maximum shear force are to be written to output report file.",
             "",
             ""},
     Loading_Block("kN", "m")},
    {"General", General_Input,
     Options_Head(" - Engineering units are Generic Units: force, length") +
         std::vector<std::string>{
             "Analysis Control Options:",
             Prop("- Maximum number of iterations allowed", "         100"),
             Prop("- Deflection tolerance for convergence", " -1.0000E+00", "L"),
             Prop("- Maximum allowable deflection", "    100.0000", "L"),
             Prop("- Number of pile increments", "         100"),
             "",
             "Loading Type and Number of Cycles of Loading:",
             " - Static loading specified",
             "",
             "Computational Options:",
             " - Use unfactored loads in computations",
             " - Compute pile-head foundation stiffness matrix  ",
             " - Compute pile response under loading and nonlinear bending properties of pile",
             "   (if nonlinear properties are specified)",
             " - Compute push-over analysis of pile for specified deflections",
             " - Compute buckling analysis of pile for specified loading",
             "",
             "Input Data Options:",
             "- Analysis uses p-y modification factors for group action",
             "- Analysis includes tip shear resistance for short pile or shaft",
             "- Analysis includes loading by soil movements acting on pile",
             "",
             "Output Options:",
             "- p-y curves computed and reported at user-specified depths",
             "- Values of pile-head deflection, bending moment, shear force, and ",
             "  soil reaction are printed for full length of pile.",
             Prop("- Printing Increment (nodal spacing of output points)", "1"),
             "",
             "",
             "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)",
             ""},
     Loading_Block("F", "L")},
};

class EchoUnitSystems : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(EchoUnitSystems, OptionsAndLoadingBlocksAreLineExact) {
  const UnitsCase& c = GetParam();
  // The input is built here from the case's function, then read and echoed in full.
  auto run = Echo_Of(c.input());
  const std::string& report = run->rc.report.text;
  // Echo_Of already expects status 0 after reading. This checks that the echo itself stopped
  // nothing.
  EXPECT_EQ(run->rc.status, 0) << report;
  // The leading "\n" of the first pattern makes Block start at the blank line before the rule.
  // That blank line is the "" entry that opens Options_Head. The block ends before the rule that
  // precedes the Pile Structural heading.
  EXPECT_EQ(Block(report, "\n" + kDashes + "\n" + std::string(31, ' ') + "Program Options",
                  kDashes + "\n" + std::string(20, ' ') + "Pile Structural"),
            Join(c.options_block));
  // The last loading line, which closes the block.
  const std::string tail = "all pile batter angles.\n";
  // Three blank lines and the rule. `start` lands on the newline that ends the line before them.
  const std::size_t start =
      report.find("\n\n\n\n" + kDashes + "\n" + std::string(15, ' ') + "Pile-head Loading");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = report.find(tail, start);
  ASSERT_NE(end, std::string::npos);
  // Starting one past `start` skips that newline, so the text begins with the three blank lines,
  // which are the three "" entries of Loading_Block. The length runs through the end of `tail`.
  EXPECT_EQ(report.substr(start + 1, end + tail.size() - start - 1), Join(c.loading_block));
  // Besides the report, the echo logs its start and its finish in the messages text. The finish
  // entry is followed by a blank line.
  EXPECT_TRUE(run->rc.messages.text.find("Output of input data begun\n") != std::string::npos);
  EXPECT_TRUE(run->rc.messages.text.find("Output of input data completed\n\n") !=
              std::string::npos);
}

// Each instance is named after its case, such as
// Systems/EchoUnitSystems.OptionsAndLoadingBlocksAreLineExact/SI.
INSTANTIATE_TEST_SUITE_P(Systems, EchoUnitSystems, ::testing::ValuesIn(kUnitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The report opens with two blank lines, the title block and the Program Options heading. Each
// title line, empty ones included, is padded to 256 blanks.
TEST(Echo, TitleLinesAreWrittenIn256Columns) {
  auto run = Echo_Of(USCS_Input());
  const std::string blank(256, ' ');
  EXPECT_TRUE(run->rc.report.text.starts_with(
      Join({"", "", kDashes, std::string(32, ' ') + "Problem Title", kDashes, "",
            Pad("Echo test", 256), blank, blank, blank, Pad("last title line", 256), "", "",
            kDashes, std::string(31, ' ') + "Program Options"})));
}

TEST(Echo, NegativeToleranceIsReplacedInGenericUnits) {
  auto run = Echo_Of(General_Input());
  // The value the General case reads is -1.0. After the echo, the stored tolerance holds exactly
  // 2.54E-07, and that replacement is announced on the last line of its options block.
  EXPECT_EQ(run->data.options.ConvergenceTolerance, 2.54E-07);
}

// ---- Checks that stop the run ------------------------------------------------------------

struct StopCase {
  const char* name;
  std::string input;
  // 100 plus the error number, so error 27 gives 127. The error code in the stop line is derived
  // from it.
  std::int32_t status;
  // Each report must end with this text followed by the stop line. The messages text must also
  // contain it.
  std::string error_text; // the last block of the report before the error stop's lines
};

// For a zero pile diameter.
const std::string kError27 = "\n**** Input Data Error No. 27 ****\n\n"
                             "Problem:  Zero values for one of the following values were \n"
                             "entered for one or more values of pile diameter.\n\n"
                             "Solution:  NONE of these values may be zero.  Correct the \n"
                             "pile property data in your input data.\n\n";

// Ends with the label of the cycle count. Each case appends the value as printed followed by a
// newline.
const std::string kError28 =
    "\n\n**** Input Data Error No. 28 ****\n\n"
    "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
    "are outside the valid range of 2 to 5,000.\n\n"
    "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000\n"
    "or specify static loading.\nNumber of cycles of loading = ";

// Built for kShallowSand, whose bottom at 20 ft lies above the 30 ft pile tip.
const std::string kError18 =
    "**** Input Data Error No. 18 ****\n\n"
    "Problem: The depth at the bottom of the lowermost soil layer is   2.0000E+01\n"
    "         This depth is higher than the tip of the pile at   3.0000E+01.\n"
    "Solution: Increase the depth of the soil profile or shorten the pile length.\n";

std::string Shaft_Of_Diameter(const std::string& diameter) {
  // kShaftUSCS with only the diameter changed.
  return "SECTIONS\n1\n1\n1\n30\n" + diameter +
         "\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n";
}

// kSandUSCS with its bottom raised from 40 to 20 ft, above the 30 ft tip.
const std::string kShallowSand = "SOIL LAYERS\n1\n5 0 20\n60 30 25\n65 35 90\n";
// kSandUSCS starting at 2 ft, so the ground surface is 2 ft below the pile head, and a p-y depth
// of 1 lies above it.
const std::string kSandBelowHead = "SOIL LAYERS\n1\n5 2 40\n60 30 25\n65 35 90\n";

const StopCase kStopCases[] = {
    {"ZeroDiameter", USCS_Input({}, Shaft_Of_Diameter("0")), 127, kError27},
    {"OneCycle", USCS_Input({{8, "Loading CYCLIC     1"}}), 128, kError28 + "1\n"},
    {"TooManyCycles", USCS_Input({{8, "Loading CYCLIC  5001"}}), 128, kError28 + "5001\n"},
    {"CyclesBeforeShallowSoil", USCS_Input({{8, "Loading CYCLIC   1.5"}}, kShaftUSCS, kShallowSand),
     128, kError28 + "1\n"},
    {"TipShearNotIncreasing",
     USCS_Input({}, kShaftUSCS, kSandUSCS, "TIP SHEAR\n3\n1 0 0\n2 0.1 500\n3 0.1 600\n"), 150,
     "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at "
     "the pile tip appears to be in error at point 3.\n\nSolution:  Check that the first point "
     "is (0,0) and that the x-values sucessively increase in deflection and magnitude.\n"},
    {"PYDepthBelowTip",
     USCS_Input({{15, "PrintPYCurves YES"}}, kShaftUSCS, kSandUSCS,
                "DEPTHS OF PRINTED P-Y CURVES\n2\n1 31\n2 10\n"),
     130,
     "**** Input Data Error No. 30 ****\n\n"
     "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n"
     "Solution:  Specify printing depths only for depths above the pile tip.\n\n"
     "Input Point 2 at   31.00ft  was not printed because it is below the pile tip.\n"},
    {"PYDepthAboveGround",
     USCS_Input({{15, "PrintPYCurves YES"}}, kShaftUSCS, kSandBelowHead,
                "DEPTHS OF PRINTED P-Y CURVES\n1\n1 1\n"),
     129,
     "**** Input Data Error No. 29 ****\n\n"
     "Problem:  A depth above the ground surface was specified for the printing\n"
     "of a p-y curve.\n\n"
     "Solution:  Specify a depth between the ground surface and pile tip.\n\n"},
    {"NoSections", USCS_Input({}, "SECTIONS\n0\n"), 117,
     "\n\n**** Input Data Error No. 17 ****\n\nThe number of points to define the pile "
     "properties is 2 to 40, not the input value of          0\n\n"},
    {"SoilAbovePileTip", USCS_Input({}, kShaftUSCS, kShallowSand), 118, kError18},
    {"SoilAboveTipBeforeMultipliers",
     USCS_Input({}, kShaftUSCS, kShallowSand, "GROUPEFF\n1\n1 -1 0.8 1\n"), 118, kError18},
    {"MultipliersAboveGround", USCS_Input({}, kShaftUSCS, kSandUSCS, "GROUPEFF\n1\n1 -1 0.8 1\n"),
     121,
     "**** Input Data Error No. 21 ****\n\n"
     "Problem:  The depth for the first data for p-multipliers is \n"
     "          located at  -1.0000E+00 below the top of the pile.\n"
     "          The ground surface is located at   0.0000E+00.\n"
     "Solution:  Correct the input data so that the first depth for \n"
     "          the p-multiplier data is the same as the elevation as the \n"
     "          ground surface.\n"},
};

class EchoStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(EchoStops, FirstFailedCheckEndsTheEcho) {
  const StopCase& c = GetParam();
  auto run = Echo_Of(c.input);
  const std::string& report = run->rc.report.text;
  EXPECT_EQ(run->rc.status, c.status) << report;
  // Builds the code from the error number. For example, status 127 gives "INP00027".
  const std::string code = "INP000" + std::to_string(c.status - 100);
  // Nothing may follow the stop line, which shows that the echo ended at the first failed check.
  EXPECT_TRUE(report.ends_with(
      c.error_text + "\n\nKavro ended prematurely due to input error number " + code + "\n"))
      << report;
  EXPECT_NE(run->rc.messages.text.find(c.error_text), std::string::npos) << run->rc.messages.text;
  // The finish entry that Echo_Of writes for a complete echo must be absent after a stop.
  EXPECT_EQ(run->rc.messages.text.find("Output of input data completed"), std::string::npos);
}

// Each instance is named after its case, such as
// Checks/EchoStops.FirstFailedCheckEndsTheEcho/ZeroDiameter.
INSTANTIATE_TEST_SUITE_P(Checks, EchoStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Warnings ----------------------------------------------------------------------------

struct WarningCase {
  const char* name;
  std::string input;
  // Also decides the expected count in the warning registry, 1 if the warning is given and 0 if
  // not.
  std::string deep_layer_warning; // empty: none
  // Either form of the unit-weight warning: the range check in USCS or SI, or the note that
  // generic units cannot be checked.
  std::string unit_weight_warning;
};

// Ends with the heading of layer 2. The match therefore also shows that the warning is the last
// text of layer 1's block.
const std::string kDeepUSCS =
    "   Warning : The depth of this layer is deeper than the recommended depth limit \n"
    "             for using the p-y criteria for liquefied sand.\n\n"
    "   Please consult the Kavro Technical Manual for additional background \n"
    "   information regarding limitations on the use of the liquefied sand criteria.\n\n\n"
    "Layer 2 is sand";
// The SI form wraps its lines differently and has no blank line between the two sentences.
const std::string kDeepSI =
    "   Warning : The depth of this layer is deeper than the recommended depth \n"
    "             limit for using the p-y criteria for liquefied sand.\n"
    "   Please consult the Kavro Technical Manual for additional background \n"
    "   information regarding limitations on the use of the liquefied sand \n"
    "   criteria.\n\n\nLayer 2 is sand";
const std::string kUSCSWeights = "\n**** Warning - Possible Input Data Error ****\n\n"
                                 "Values entered for effective unit weights of soil were outside\n"
                                 "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)\n"
                                 "This data may be erroneous.  Please check your data.\n\n";
const std::string kSIWeights =
    "\n**** Warning - Possible Input Data Error ****\n\n"
    "Values entered for effective unit weights of soil were outside\n"
    "the limits of 3.15 kN/m3 or 22 kN/m3.\n"
    "The input data for effective unit weight may be erroneous. Please check your data.\n\n";

// Liquefied sand of unit weight `weight` down to `bottom`, over sand of unit weight `sand`.
std::string Liquefied_Over_Sand(const std::string& bottom, const std::string& weight,
                                const std::string& sand) {
  // Liquefied sand (type 7) from 0 to `bottom`, with the same unit weight at top and bottom, over
  // sand (type 5) from `bottom` to 40. For example, ("10", "20", "60") gives "SOIL LAYERS\n2\n7 0
  // 10\n20\n20\n5 10 40\n60 30 25\n60 35 90\n".
  return "SOIL LAYERS\n2\n7 0 " + bottom + "\n" + weight + "\n" + weight + "\n5 " + bottom +
         " 40\n" + sand + " 30 25\n" + sand + " 35 90\n";
}

std::string USCS_Liquefied(const std::string& bottom, const std::string& weight) {
  // The sand below keeps 60 pcf, so any weight warning comes from the liquefied layer alone.
  return USCS_Input({}, kShaftUSCS, Liquefied_Over_Sand(bottom, weight, "60"));
}

std::string SI_Liquefied(const std::string& bottom, const std::string& weight) {
  // SI_Input's soil block, from "SOIL LAYERS" up to "LOADING", is cut out and the two layers are
  // put in its place. The sand below takes unit weight 9.
  const std::string input = SI_Input();
  return input.substr(0, input.find("SOIL LAYERS")) + Liquefied_Over_Sand(bottom, weight, "9") +
         input.substr(input.find("LOADING"));
}

// The cases pin each limit from both sides. In USCS, 20 and 140 pcf each draw the weight warning
// and 139.9 does not. In SI, a bottom of 6 m passes and 6.01 m draws the depth warning.
const WarningCase kWarningCases[] = {
    // 6 m in feet, as a single-precision value, is the deepest bottom without a warning.
    {"AtSixMetresInFeet", USCS_Liquefied("19.685039520263672", "60"), "", ""},
    {"BelowSixMetresInFeet", USCS_Liquefied("19.69", "60"), kDeepUSCS, ""},
    {"LightSoilUSCS", USCS_Liquefied("10", "20"), "", kUSCSWeights},
    {"HeavySoilUSCS", USCS_Liquefied("10", "140"), "", kUSCSWeights},
    {"UsualSoilUSCS", USCS_Liquefied("10", "139.9"), "", ""},
    {"SixMetresSI", SI_Liquefied("6", "9"), "", ""},
    {"BelowSixMetresSI", SI_Liquefied("6.01", "9"), kDeepSI, ""},
    // 3.15 acts as its single-precision value, a little above 3.15.
    {"LightSoilSI", SI_Liquefied("3", "3.15000005"), "", kSIWeights},
    {"JustAboveLimitSI", SI_Liquefied("3", "3.1500001"), "", ""},
    {"GenericUnits", General_Input(), "",
     "\n**** Warning ****\n\nValues of effective unit weight cannot be checked because \n"
     "general units have been selected.\n\n"},
};

class EchoWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(EchoWarnings, RecordedAndWritten) {
  const WarningCase& c = GetParam();
  auto run = Echo_Of(c.input);
  const std::string& report = run->rc.report.text;
  EXPECT_EQ(run->rc.status, 0) << report;
  // The deep-layer warning is counted in the run's warning registry at index 354. It must be
  // registered exactly once, or not at all.
  EXPECT_EQ(run->rc.warnings.count[354], c.deep_layer_warning.empty() ? 0 : 1);
  // The warning text is checked both ways: present exactly when the case expects it.
  EXPECT_EQ(report.find("   Warning : The depth") != std::string::npos,
            !c.deep_layer_warning.empty());
  if (!c.deep_layer_warning.empty()) {
    EXPECT_NE(report.find(c.deep_layer_warning), std::string::npos) << report;
  }
  // Either form counts, so a case that expects no weight warning fails if any form appears.
  const bool any_weight_warning =
      report.find("Values entered for effective unit") != std::string::npos ||
      report.find("Values of effective unit weight") != std::string::npos;
  EXPECT_EQ(any_weight_warning, !c.unit_weight_warning.empty());
  if (!c.unit_weight_warning.empty()) {
    EXPECT_NE(report.find(c.unit_weight_warning), std::string::npos) << report;
    // The weight warning is also written to the messages text, in the same wording.
    EXPECT_NE(run->rc.messages.text.find(c.unit_weight_warning), std::string::npos);
  }
}

// Each instance is named after its case, such as
// Soil/EchoWarnings.RecordedAndWritten/GenericUnits.
INSTANTIATE_TEST_SUITE_P(Soil, EchoWarnings, ::testing::ValuesIn(kWarningCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The deep-layer warning is about the input: the load cases that empty the registry keep it.
TEST(EchoWarnings, DeepLiquefiedSandWarningSurvivesTheLoadCases) {
  auto run = Echo_Of(USCS_Liquefied("19.69", "60"));
  // Empties the warning registry, as is done between load cases.
  Clear_Warnings(run->rc);
  // The deep-layer count is kept, unlike the warnings that the load cases clear.
  EXPECT_EQ(run->rc.warnings.count[354], 1);
  // The surviving warning becomes the run's result as its negated number. The examples test treats
  // any result of 0 or below as a normal end.
  EXPECT_EQ(Run_Result(run->rc), -354);
}

// A tip-shear displacement of 0.1 in entered in metres keeps its digits.
TEST(Echo, TipShearDisplacementInMetresKeepsItsDigits) {
  std::string input = SI_Input();
  // Replaces the 14 characters of "UseTipShear NO" in place, keeping the rest of option 4's line.
  input.replace(input.find("UseTipShear NO"), 14, "UseTipShear YES");
  // The block goes just before END. It gives a displacement of 0.00254 m at point 2.
  input.insert(input.find("END\n"), "TIP SHEAR\n2\n1 0 0\n2 0.00254 500\n");
  auto run = Echo_Of(input);
  // The displacement is printed with all five decimals, not rounded to fewer digits.
  EXPECT_TRUE(Has_Line(run->rc.report.text, "   2        0.00254             500.000"))
      << run->rc.report.text;
}

// ---- Runs and layers ---------------------------------------------------------------------

TEST(Echo, BendingPropertiesOnlyRunEndsAfterTheSections) {
  // kShallowSand stops a full run with error 18. With bending properties only, the run ends with
  // status 0 before that check, so the soil depth never matters.
  auto run = Echo_Of(USCS_Input({{7, "ComputeEIOnly YES"}}, kShaftUSCS, kShallowSand));
  const std::string& report = run->rc.report.text;
  EXPECT_EQ(run->rc.status, 0);
  // The last lines of the report are section 1's type, length and diameter, with nothing after
  // them.
  EXPECT_TRUE(report.ends_with(Join({"", "Pile Section No. 1:", "",
                                     Pad("   Section Type ", 55) + "= Drilled Shaft (Bored Pile)",
                                     Prop("   Section Length  ", "    30.00000", "ft"),
                                     Prop("   Section Diameter", "    36.00000", "in")})))
      << report;
  // The echo still logs its finish, although the report stops early.
  EXPECT_TRUE(run->rc.messages.text.ends_with("Output of input data completed\n\n"));
}

TEST(Echo, LayersBecomeContiguousAndThePileGeometryIsListed) {
  // Soft clay (type 1) from -2 to 10 ft over sand from 11 to 40 ft, leaving a 1 ft gap between the
  // layers.
  const std::string soil = "SOIL LAYERS\n2\n1 -2 10\n60 500 0.02\n60 600 0.01\n"
                           "5 11 40\n60 30 25\n65 35 90\n";
  auto run = Echo_Of(USCS_Input({}, kShaftUSCS, soil));
  const std::string& report = run->rc.report.text;
  // The gap is closed by moving the top of layer 2 up to the bottom of layer 1.
  EXPECT_EQ(run->data.soil.layers[2].XLayerTop, 10.0);
  // The profile's point 3, the top values of layer 2, takes the same depth.
  EXPECT_EQ(run->data.soil.profile.XP[3], 10.0); // top values at the contiguous top
  const std::string top_of_layer = "   Distance from top of pile to top of layer";
  // The top of layer 1 is printed as entered, above the pile head.
  EXPECT_TRUE(Has_Line(report, Prop(top_of_layer, "    -2.00000", "ft")));
  EXPECT_TRUE(Has_Line(report, Prop(top_of_layer, "    10.00000", "ft")));
  // 40 ft bottom minus 30 ft shaft gives the 10.00 ft.
  EXPECT_TRUE(
      Has_Line(report, "   (Depth of lowest soil layer extends   10.00 ft below pile tip)"));
  const std::string blank5(5, ' ');
  // The ground-surface depth of -2 ft comes from the top of layer 1. The diameter table has two
  // points, 0 and 30 ft, both with the shaft's 36 in.
  EXPECT_NE(
      report.find(Join(
          {Prop("Total number of pile sections", "         1"), "",
           Prop("Total length of pile ", "     30.00 ft"), "",
           Prop("Depth of ground surface below top of pile", "     -2.00 ft"), "",
           "Pile diameter values used for p-y curve computations are defined using 2 points.", "",
           "p-y curves are computed using pile diameter values interpolated with depth over ",
           "the length of the pile.", "", "Point         Depth              Pile   ",
           "                X              Diameter ", Pad(Pad("", 16) + "ft", 34) + "in",
           "-----       ---------        -----------",
           "  1" + blank5 + "      0.00000" + blank5 + "    36.0000000",
           "  2" + blank5 + "    30.000000" + blank5 + "    36.0000000"})),
      std::string::npos)
      << report;
}

// ---- Key lines of every section type -----------------------------------------------------

struct SectionCase {
  const char* name;
  std::int32_t type;
  // Only read by types 11 and 12. It selects the shape whose lines each case checks.
  std::int32_t shape;             // elastic sections
  // Fill_Section sets both flags from it, and each section type reads only the one that applies to
  // it.
  bool flag;                      // concrete-filled core; moment-curvature input of user curves
  // Each entry must appear as whole lines. A Chunk entry must appear as consecutive whole lines.
  std::vector<std::string> lines; // each one line, or several consecutive ones
};

// Adds no "= ". Each case passes its "= " and the type text, trailing blanks included, exactly as
// the echo prints them.
std::string Type_Line(const std::string& text) { return Pad("   Section Type", 55) + text; }
std::string Shape_Line(const std::string& text) {
  return Pad("   Cross-sectional Shape", 55) + text;
}

// Point 1 of curve 1 as set in Fill_Section: moment 100, stiffness 1.0e10 and curvature 1.0e-8,
// each in the column format the echo uses for user EI rows.
const std::string kCurvePoint = "      1" + std::string(7, ' ') + "   100.0000000000000" +
                                std::string(5, ' ') + "        10000000000." + std::string(5, ' ') +
                                "     0.0000000100000";

// Type codes 0 to 14. Shape codes matter only for types 11 and 12. Each case names one or two
// lines that can only come from the fields its type prints.
const SectionCase kSectionCases[] = {
    {"Rectangular",
     0,
     0,
     false,
     {Type_Line("= Rectangular Concrete Pile"), Prop("   Section Length", "    40.00000", "ft")}},
    {"DrilledShaft",
     1,
     0,
     false,
     {Type_Line("= Drilled Shaft (Bored Pile)"),
      Prop("   Section Diameter", "    36.00000", "in")}},
    {"CasedShaft", 2, 0, false, {Type_Line("= Drilled Shaft with Permanent Casing  ")}},
    {"ConcreteCore",
     3,
     0,
     true,
     {Type_Line("= Drilled Shaft with Casing and Concrete-filled Core   ")}},
    {"VoidCore", 3, 0, false, {Type_Line("= Drilled Shaft with Casing and Void Core   ")}},
    {"SteelPipe",
     4,
     0,
     false,
     {Type_Line("= Steel Pipe Pile            "), Prop("   Pile Diameter", "    36.00000", "in")}},
    {"CircularPrestressed", 5, 0, false, {Type_Line("= Circular Solid Prestressed Pile    ")}},
    {"CircularHollowPrestressed",
     6,
     0,
     false,
     {Type_Line(" = Circular Hollow Prestressed Pile    "),
      Prop("   Void Diameter", "    12.00000", "in")}},
    {"SquarePrestressed",
     7,
     0,
     false,
     {Type_Line("= Square Solid Prestressed Pile     "),
      Chunk({Prop("   Pile Width", "    36.00000", "in"),
             Prop("   Corner Chamfer", "     0.75000", "in")})}},
    {"SquareHollowPrestressed",
     8,
     0,
     false,
     {Type_Line("= Square Hollow Prestressed Pile     "),
      Chunk({Prop("   Pile Width", "    36.00000", "in"),
             Prop("   Void Diameter", "    12.00000", "in"),
             Prop("   Corner Chamfer", "     0.75000", "in")})}},
    {"OctagonalPrestressed", 9, 0, false, {Type_Line("= Octagonal Solid Prestressed Pile    ")}},
    {"OctagonalHollowPrestressed",
     10,
     0,
     false,
     {Type_Line("= Octagonal Hollow Prestressed Pile   "),
      Prop("   Void Diameter", "    12.00000", "in")}},
    {"ElasticStrongHPile",
     11,
     4,
     false,
     {Chunk({Type_Line("=    Elastic Pile"), Shape_Line("=   Strong H-Pile"),
             Prop("   Section Length", "    40.00000", "ft"),
             Prop("   Flange Width", "    12.20000", "in")}),
      Chunk({Prop("   Section Area", "    21.40000", "Sq. in"),
             Prop("   Moment of Inertia", "      15000.", "in^4"),
             Prop("   Elastic Modulus", "   29000000.", "lbs/in^2")})}},
    {"ElasticEmbeddedPole",
     11,
     6,
     false,
     {Shape_Line("= Embedded Circular Pole"),
      Chunk({Prop("   Drilled Hole Diameter", "    36.00000", "in"),
             Prop("   Elastic Modulus", "   29000000.", "lbs/in^2")})}},
    {"ElasticRectangle",
     11,
     1,
     false,
     {Shape_Line("=     Rectangular"), Prop("   Bottom Section Depth", "    16.00000", "in")}},
    {"ElasticPlasticPipe",
     12,
     3,
     false,
     {Chunk({Type_Line("= Elastic with Specified Moment Capacity "),
             Shape_Line("=   Circular Pipe")}),
      Prop("   Wall Thickness at Top", "     0.50000", "in"),
      Chunk({Prop("   Top Plastic Moment Capacity", "     300000.", "in-lb"),
             Prop("   Bot Plastic Moment Capacity", "    2000000.", "in-lb")})}},
    {"ElasticPlasticWeakHPile",
     12,
     5,
     false,
     {Shape_Line("=     Weak H-Pile"),
      Prop("   Plastic Moment Capacity", "     300000.", "in-lb")}},
    {"UserEI",
     13,
     0,
     false,
     {Chunk({Type_Line("= Pile with User-defined Nonlinear EI"),
             Prop("   Section Length", "    40.00000", "ft"),
             Prop("   Section Diameter", "    36.00000", "in"),
             Prop("   Number of Axial Thrusts", "              1"), "",
             Prop("   Axial Thrust (1)", "  1000.00000", "lbs"),
             Prop("   Number of Moment-vs.-EI Points on Curve 1", "              1"), "",
             "   Point         Bending Moment         Bending Stiffness         Bending Curvature",
             Pad("    No.            lbs-in", 45) + Pad("lbs-in^2", 25) + "Radians/in",
             "   -----      --------------------     --------------------     --------------------",
             kCurvePoint})}},
    {"UserCurvature",
     13,
     0,
     true,
     {Prop("   Number of Moment-vs.-Curvature Points on Curve 1", "              1")}},
    {"Micropile",
     14,
     0,
     false,
     {Chunk({Type_Line("= Micropile"), Prop("   Section Length", "    40.00000", "ft"),
             Prop("   Section Width", "    36.00000", "in")})}},
};

// One section of the given type whose fields all hold distinct values, so that each line shows
// which field it prints.
void Fill_Section(PileSectionRecord& s, const SectionCase& c) {
  // Fields that a type does not use are set anyway. The echo for that type must simply not print
  // them.
  s.i_SectionType = c.type;
  s.i_ElasticShape = c.shape;
  s.b_FillCoreWithConcrete = c.flag;
  s.b_InputMomentCurvature = c.flag;
  // The length is 40 and both widths are 36. Other values differ, so each printed value identifies
  // its field.
  s.SectionLength = 40;
  s.SectionDiameter = 36;
  s.VoidDiameter = 12;
  s.CornerChamfer = 0.75;
  s.TopWidth = 12.2;
  s.TopDepth = 0.5;
  s.BottomDepth = 16;
  s.TopArea = 21.4;
  s.TopInertia = 1.5e4;
  s.ElasticModulus = 2.9e7;
  s.TopPlasticMoment = 3.0e5;
  s.BottomPlasticMoment = 2.0e6;
  // The single thrust is curve 1. Curves are indexed from 1.
  s.i_NumUserThrusts = 1;
  UserEICurveRecord& curve = s.UserEICurve[1];
  curve.AxialThrust = 1000;
  curve.i_NumPoints = 1;
  curve.Moment[1] = 100;
  curve.BendingStiffness[1] = 1.0e10;
  // Printed as 0.0000000100000 in kCurvePoint.
  curve.Curvature[1] = 1.0e-8;
}

class EchoSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(EchoSections, KeyLines) {
  const SectionCase& c = GetParam();
  // A fresh run: the sections echo is called directly, with only the unit labels and the section
  // table filled in.
  auto run = std::make_unique<kavro::Run>();
  Set_Unit_Labels(run->units, kUnitsUSCS);
  run->data.sections.i_NumSections = 1;
  Fill_Section(run->data.sections.PileSection[1], c);
  Echo_Sections(*run);
  const std::string& report = run->rc.report.text;
  // The echo starts with its own heading and the number of section 1. No other section is written
  // before it.
  EXPECT_TRUE(report.starts_with(
      Join({"", "", "Input Structural Properties:", "----------------------------", "",
            "Pile Section No. 1:", ""})));
  // Has_Line requires each expected line, or chunk of lines, to be whole.
  for (const std::string& line : c.lines) {
    EXPECT_TRUE(Has_Line(report, line)) << line << "\n" << report;
  }
}

// Each instance is named after its case, such as Types/EchoSections.KeyLines/SteelPipe.
INSTANTIATE_TEST_SUITE_P(Types, EchoSections, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Key lines of every soil type --------------------------------------------------------

struct SoilCase {
  const char* name;
  std::int32_t type;
  // One_Layer_Run sets both the field-test type and the rock-type index to this value. Each layer
  // type reads the one it uses.
  std::int32_t choice; // field test of a Piedmont layer, rock type of a massive rock layer
  // Clears epsilon-50 and both subgrade k values, so the echo prints zeros followed by its
  // default-value notes.
  bool defaults;       // epsilon-50 and subgrade k left at zero
  std::vector<std::string> lines; // each one line, or several consecutive ones
};

std::string Top(const std::string& name, const std::string& value, const std::string& unit = "") {
  // For example, Top("Epsilon-50", v) labels the value "   Epsilon-50 at top of layer".
  return Prop("   " + name + " at top of layer", value, unit);
}

std::string Bottom(const std::string& name, const std::string& value,
                   const std::string& unit = "") {
  return Prop("   " + name + " at bottom of layer", value, unit);
}

// A zero in the echo's property format. It is what layers left to internal defaults show.
const std::string kZero = "      0.0000";
const std::string kEps50Note =
    "   NOTE: Internal default values for Epsilon-50 will be computed for\n"
    "         the above soil layer.";
const std::string kSubgradeNote =
    "   NOTE: Internal default values for subgrade k will be computed for\n"
    "         the above soil layer.";
// 55 is the bottom unit weight set in One_Layer_Run. It appears only for the types whose key lines
// list it.
const std::string kLastUnitWeight =
    Prop("   Effective unit weight at bottom of layer", "    55.00000", "pcf");

// A user p-y curve row: point number, y and p.
std::string Curve_Row(const std::string& j, const std::string& y, const std::string& p) {
  // Two blanks, the point number, 12 blanks, y, 10 blanks, then p.
  return "  " + j + std::string(12, ' ') + y + std::string(10, ' ') + p;
}

// Each soil type gets its heading line and the property lines that show which profile columns it
// reads. Cases with `defaults` also check the note that follows the zeros.
const SoilCase kSoilCases[] = {
    {"SoftClay",
     1,
     0,
     true,
     {"Layer 1 is soft clay, p-y criteria by Matlock, 1970\n",
      Chunk({Top("Undrained cohesion", "   500.00000", "psf"),
             Bottom("Undrained cohesion", "   600.00000", "psf"), Top("Epsilon-50", kZero),
             Bottom("Epsilon-50", kZero), kEps50Note, ""})}},
    {"StiffClayFreeWater",
     2,
     0,
     false,
     {"Layer 1 is stiff clay with water-induced erosion",
      Chunk({Top("Epsilon-50", "     0.00700"), Bottom("Epsilon-50", "     0.00500"),
             Top("Subgrade k", "    90.00000", "pci"), Bottom("Subgrade k", "   500.00000", "pci"),
             ""})}},
    {"StiffClayNoFreeWater",
     3,
     0,
     false,
     {"Layer 1 is stiff clay without free water", Bottom("Epsilon-50", "     0.00500") + "\n"}},
    {"StiffClayWithK",
     4,
     0,
     true,
     {"Layer 1 is stiff clay without free water",
      Chunk({Bottom("Subgrade k", kZero, "pci"), kEps50Note, kSubgradeNote})}},
    {"Sand",
     5,
     0,
     true,
     {"Layer 1 is sand, p-y criteria by Reese et al., 1974",
      Chunk({kLastUnitWeight, Top("Friction angle", "    32.00000", "deg."),
             Bottom("Friction angle", "    35.00000", "deg."), Top("Subgrade k", kZero, "pci"),
             Bottom("Subgrade k", kZero, "pci"), kSubgradeNote, ""})}},
    {"ApiSand",
     6,
     0,
     false,
     {"Layer 1 is sand, p-y criteria by API RP-2A, 1987",
      Bottom("Subgrade k", "   500.00000", "pci") + "\n"}},
    {"LiquefiedSand",
     7,
     0,
     false,
     {"Layer 1 is liquefiable sand, by Rollins et al., 2004\n", kLastUnitWeight + "\n"}},
    {"WeakRock",
     8,
     0,
     false,
     {"Layer 1 is weak rock, p-y criteria by Reese, 1997",
      Chunk({kLastUnitWeight, Top("Uniaxial compressive strength", "   500.00000", "psi"),
             Bottom("Uniaxial compressive strength", "   600.00000", "psi"),
             Top("Initial modulus of rock", "      50000.", "psi"),
             Bottom("Initial modulus of rock", "      60000.", "psi"),
             Top("RQD of rock", "    60.00000", "%"), Bottom("RQD of rock", "    70.00000", "%"),
             Top("k rm of rock", "     0.00700"), Bottom("k rm of rock", "     0.00500"), ""})}},
    {"VuggyLimestone",
     9,
     0,
     false,
     {"Layer 1 is strong rock (vuggy limestone)",
      Chunk({kLastUnitWeight, Top("Uniaxial compressive strength", "   500.00000", "psi"),
             Bottom("Uniaxial compressive strength", "   600.00000", "psi"), ""})}},
    {"PiedmontSPT",
     10,
     1,
     false,
     {"Layer 1 is Piedmont residual soil",
      Chunk({kLastUnitWeight, "   The type of field test is the Standard Penetration Test (SPT)",
             Top("SPT N60", "    12.00000", "blows/ft")})}},
    {"PiedmontCPT",
     10,
     2,
     false,
     {"   The type of field test is the Cone Penetration Test (CPT)\n" +
      Top("Cone tip resistance", "   800.00000", "psi")}},
    {"PiedmontDMT",
     10,
     3,
     false,
     {"   The type of field test is the Dilatometer Test (DMT)\n" +
      Top("Dilatometer modulus", "   900.00000", "psi")}},
    {"PiedmontPMT",
     10,
     4,
     false,
     {"   The type of field test is the Pressuremeter Test (PMT)\n" +
      Top("Pressuremeter modulus", "  3000.00000", "psi")}},
    {"CementedSilt",
     11,
     0,
     true,
     {"Layer 1 is cemented silt with cohesion and friction",
      Chunk({kLastUnitWeight, Top("Undrained cohesion", "   500.00000", "psf"),
             Bottom("Undrained cohesion", "   600.00000", "psf"),
             Top("Friction angle", "    32.00000", "deg."),
             Bottom("Friction angle", "    35.00000", "deg."), Top("Epsilon-50", kZero),
             Bottom("Epsilon-50", kZero), Top("Subgrade k", kZero, "pci"),
             Bottom("Subgrade k", kZero, "pci"),
             "   NOTE:  Internal default values for subgrade k will be computed for",
             "         the above soil layer.", ""})}},
    {"Loess",
     12,
     0,
     false,
     {"Layer 1 is loess silt", Top("Cone tip resistance", "   800.00000", "psi")}},
    {"ElasticSubgrade",
     13,
     0,
     false,
     {"Layer 1 is modelled using an elastic subgrade modulus",
      Top("Elastic subgrade", "   200.00000", "lbs/in**3")}},
    {"UserPY",
     14,
     0,
     false,
     {"Layer 1 is modelled using user-specified p-y curves",
      Chunk({kLastUnitWeight, "", "",
             "User-input p-y curve at top of layer 1,    Depth =      0.000 ft", "",
             "Point                y                     p     ",
             Pad(Pad(" No.", 21) + "in", 41) + "lbs/in",
             "-----          ------------          ------------", Curve_Row("1", kZero, kZero),
             Curve_Row("2", "     0.50000", "   120.00000"), "",
             "User-input p-y curve at bottom of layer 1, Depth =     40.000 ft", ""})}},
    {"SoftClayWithJ",
     15,
     0,
     false,
     {"Layer 1 is soft clay with user-defined J, p-y criteria by Matlock, 1970",
      Chunk({Bottom("Epsilon-50", "     0.00500"), Top("p-y J factor", "     0.25000"),
             Bottom("p-y J factor", "     0.25000"), ""})}},
    {"MassiveRockNamed",
     16,
     35,
     false,
     {"Layer 1 is massive rock, p-y criteria by Liang et al., 2009",
      Chunk({kLastUnitWeight,
             " The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", ""})}},
    {"MassiveRockFirst",
     16,
     1,
     false,
     {" The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"}},
    {"MassiveRockUserMi",
     16,
     71,
     false,
     {" The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"}},
};

// One layer from 0 to 40 ft of the given type, under a 30 ft pile, whose properties all hold
// distinct values, so that each line shows which one it prints.
std::unique_ptr<kavro::Run> One_Layer_Run(std::int32_t type, std::int32_t choice = 0,
                                          bool defaults = false) {
  auto run = std::make_unique<kavro::Run>();
  Set_Unit_Labels(run->units, kUnitsUSCS);
  run->data.options.IUNITS = kUnitsUSCS;
  // With the layer ending at 40 ft, every case ends with the line for a lowest layer 10.00 ft
  // below the tip.
  run->data.sections.PileLength = 30;
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = 1;
  SoilLayer& layer = soil.layers[1];
  // Type, top 0 and bottom 40, then four more layer values. The echo prints them as subgrade k at
  // top and bottom (90, 500) and as the initial rock modulus at top and bottom (50000, 60000).
  layer = {type, 0.0, 40.0, 90, 500, 50000, 60000};
  SoilProfile& p = soil.profile;
  p.i_NumPoints = soil.unit_weights.i_NumPoints = 2;
  // Element 0 is unused. Elements 1 and 2 hold the top and bottom values, so 50 is the top unit
  // weight and 55 the bottom one.
  soil.unit_weights.EffUnitWeight = {0, 50, 55};
  // The echo reads this column as cohesion in psf for clays and as uniaxial compressive strength
  // in psi for rock.
  p.CP = {0, 500, 600};
  // Read as epsilon-50 by clays and as k rm by weak rock.
  p.P3 = {0, 0.007, 0.005};
  p.P4 = {0, 0.25, 0.25};
  // Friction angle. P6 below holds RQD, and P7 to P11 hold SPT N60, cone tip resistance,
  // dilatometer modulus, pressuremeter modulus and elastic subgrade modulus.
  p.P5 = {0, 32, 35};
  p.P6 = {0, 60, 70};
  p.P7 = {0, 12, 14};
  p.P8 = {0, 800, 850};
  p.P9 = {0, 900, 950};
  p.P10 = {0, 3000, 3500};
  p.P11 = {0, 200, 250};
  // The same test type, or rock type, applies at both points.
  p.i_SoilTestType = {0, choice, choice};
  p.i_RockTypeIndex = {0, choice, choice};
  if (defaults) {
    // Clears every epsilon-50 value, element 0 included.
    p.P3 = {};
    layer.SubgradeKTop = layer.SubgradeKBottom = 0;
  }
  // Curve 1 keeps depth 0 and runs through point 1, left at (0, 0), to (0.5, 120). Curve 2 is
  // placed at 40 ft, the layer bottom, as the UserPY case's lines show.
  UserPYCurve& curve = soil.user_curves[1];
  curve.i_NumPoints = 2;
  curve.Y[2] = 0.5;
  curve.P[2] = 120;
  soil.user_curves[2].Depth = 40;
  return run;
}

class EchoSoilTypes : public ::testing::TestWithParam<SoilCase> {};

TEST_P(EchoSoilTypes, KeyLines) {
  const SoilCase& c = GetParam();
  auto run = One_Layer_Run(c.type, c.choice, c.defaults);
  Echo_Soil_Layers(*run);
  const std::string& report = run->rc.report.text;
  for (const std::string& line : c.lines) {
    // A line that already ends in "\n" carries its own terminator. This includes chunks closed by
    // an empty entry and texts spanning several lines. Any other line gets a "\n" added, so only
    // whole lines match.
    EXPECT_NE(("\n" + report).find("\n" + line + (line.ends_with("\n") ? "" : "\n")),
              std::string::npos)
        << line << "\n"
        << report;
  }
  // Each echo ends with the note on how far the lowest layer reaches below the tip, followed by a
  // blank line.
  EXPECT_TRUE(report.ends_with("\n   (Depth of lowest soil layer extends   10.00 ft below pile "
                               "tip)\n\n"));
}

INSTANTIATE_TEST_SUITE_P(Types, EchoSoilTypes, ::testing::ValuesIn(kSoilCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Echo, FrozenSoilLayerWritesNoLine) {
  // Type 17 is a frozen soil layer. The echo prints no heading or properties for it.
  auto run = One_Layer_Run(17);
  Echo_Soil_Layers(*run);
  // The whole text is compared, so it must hold the heading, the layer count and the closing note,
  // and nothing else.
  EXPECT_EQ(run->rc.report.text,
            Join({kDashes, std::string(23, ' ') + "Soil and Rock Layering Information", kDashes, "",
                  "The soil profile is modelled using 1 layers", "",
                  "   (Depth of lowest soil layer extends   10.00 ft below pile tip)", ""}));
}

// ---- Summary of soil properties ----------------------------------------------------------

TEST(Echo, SummaryOfClayOverSandShowsTheColumnsOfBoth) {
  // Clay (type 1) from 0 to 10 ft, with its bottom epsilon-50 at 0, over sand from 10 to 40 ft,
  // with its bottom subgrade k at 0. Both zeros are printed as "default".
  const std::string soil = "SOIL LAYERS\n2\n1 0 10\n50 500 0.02\n55 600 0\n"
                           "5 10 40\n60 30 25\n65 35 0\n";
  auto run = Echo_Of(USCS_Input({}, kShaftUSCS, soil));
  // `none` fills a column the soil type does not use, such as cohesion for sand. `dflt` marks a
  // value left at zero for the program to compute.
  const std::string s3(3, ' '), none = "    --    ", dflt = "  default ";
  const std::string dashes10 = "----------   ";
  // The start of a layer's first row: its number, then the criterion name padded to 34 columns.
  auto row1 = [&](const char* num, const std::string& name) {
    return std::string("    ") + num + std::string(5, ' ') + Pad(name, 34) + s3;
  };
  // Each layer takes two rows: the top values on its first row and the bottom values on a
  // continuation row that starts at column 46.
  const std::string expected = Join(
      {kDashes, Pad("", 27) + "Summary of Soil Properties", kDashes, "",
       "                      Layer                     Layer      Effective   " +
           std::string(" Undrained   ") + " Angle of    " + "  Strain     " + Pad("", 13) + " ",
       "Layer               Soil Type                   Depth       Unit Wt.   " +
           std::string(" Cohesion    ") + " Friction    " + "  Factor     " + "   kpy       " + " ",
       " Num.         (p-y Curve Criteria)               ft           pcf      " +
           std::string("    psf      ") + "    deg.     " + "Epsilon 50   " + "   pci       " + " ",
       "-----   ----------------------------------   ----------   ----------   " + dashes10 +
           dashes10 + dashes10 + dashes10,
       row1("1", "Soft Clay") + "      0.00" + s3 + "    50.000" + s3 + "   500.000" + s3 + none +
           s3 + "   0.02000" + s3 + none,
       Pad("", 45) + "    10.000" + s3 + "    55.000" + s3 + "   600.000" + s3 + none + s3 + dflt +
           s3 + none,
       row1("2", "Sand (Reese, et al.)") + "    10.000" + s3 + "    60.000" + s3 + none + s3 +
           "    30.000" + s3 + none + s3 + "    25.000",
       Pad("", 45) + "    40.000" + s3 + "    65.000" + s3 + none + s3 + "    35.000" + s3 + none +
           s3 + dflt});
  // Three newlines must come before the table's opening rule.
  EXPECT_NE(run->rc.report.text.find("\n\n\n" + expected), std::string::npos)
      << run->rc.report.text;
}

// ---- Special-analysis and interaction blocks ---------------------------------------------

TEST(Echo, SpecialAnalysisAndInteractionBlocks) {
  auto run = Echo_Of(General_Input());
  const std::string& report = run->rc.report.text;
  // ASSERT rather than EXPECT: after a stop, the blocks below would all be missing.
  ASSERT_EQ(run->rc.status, 0) << report;
  // Key lines of each block that General_Input switches on, in the generic F and L units. The
  // slope of 10 degrees is printed as 0.175 radians (10 × π / 180 = 0.1745). The batter of -5
  // degrees is printed as -0.087.
  const std::vector<std::string> lines = {
      std::string(17, ' ') + "Control Data for Pile-head Stiffness Computations",
      "  Computation Method 2 - Use user-specified maximum pile-head displacements",
      "  - Maximum pile-head displacement =      0.50000 L",
      "  - Maximum pile-head rotation     =      0.01000 radians",
      "  Number of K-matrix points to generate = " + Pad("", 10) + "10",
      "  Point distribution method = arithmetic distribution",
      std::string(24, ' ') + "Control Data for Pushover Analysis",
      Pad("Pile-head fixity condition", 55) + "= free and fixed head",
      "  Number of user-defined pushover displacement values = 3",
      "     Point          Displacement",
      Pad("      No.", 25) + "L",
      "  ------------      ------------",
      "        1" + Pad("", 11) + "     0.50000",
      "        3" + Pad("", 11) + "     2.00000",
      std::string(22, ' ') + "Control Data for Pile Buckling Analysis",
      "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
      "Number of axial loads for buckling analysis            = " + Pad("", 10) + "20",
      "Pile-head shear force for buckling analysis            =   1000.00000 F",
      "Pile-head rotational stiffness for buckling analysis   =     5000000. F-L/radian",
      "Maximum compression load for buckling analysis         =      300000. F",
      Prop("Ground Slope Angle", "      10.000 degrees"),
      Pad("", 55) + "=        0.175 radians",
      Prop("Pile Batter Angle", "      -5.000 degrees"),
      Pad("", 55) + "=       -0.087 radians",
      std::string(19, ' ') + "p-y Modification Factors for Group Action",
      "Distribution of p-y modifiers with depth defined using 2 points",
      "Point      Depth X         p-mult         y-mult",
      " No.          L",
      "-----     ----------     ----------     ----------",
      "  1            0.000         0.8000         1.0000",
      "  2           20.000         1.0000         1.0000",
      std::string(27, ' ') + "Distributed Lateral Loading",
      "Distributed lateral load intensity defined using 2 points",
      Pad(Pad(" No.", 19) + "L", 37) + "F/L",
      "  1" + Pad("", 15) + "0.000" + Pad("", 14) + "10.000",
      "  2" + Pad("", 13) + "360.000" + Pad("", 15) + "0.000",
      std::string(29, ' ') + "Lateral Soil Movements",
      "Profile of soil movement with depth defined using 2 points",
      Pad(Pad(" No.", 15) + "L ", 30) + "L ",
      "  1" + Pad("", 10) + "0.00000" + Pad("", 8) + "0.50000",
      std::string(22, ' ') + "Shear Resistance Curve at Pile Tip ",
      Pad(Pad(" No.", 15) + "L ", 35) + "F",
      "   2" + Pad("", 5) + "     0.100" + Pad("", 10) + "   500.000",
      std::string(19, ' ') + "Specified Depths for Output of p-y Curves",
      "Lateral load-transfer (p-y) curves are computed and output at 2 depths.",
      "(Note that these curves are independent from the curves used at nodal point depths)",
      Pad(Pad(Pad(" No.", 21) + "L", 48) + "L", 75) + "y-Values",
      "  1" + Pad("", 17) + "5.000" + Pad("", 22) + "5.000" + Pad("", 26) + "0",
      "  2" + Pad("", 16) + "12.000" + Pad("", 21) + "12.000" + Pad("", 26) + "0",
      "Depth of ground surface below top of pile =       0.00 L",
      "If number of specifed y-values is 0 then 17 default y-values are used for output"};
  // The lines are matched one at a time as whole lines, not as one block, so their order is not
  // checked.
  for (const std::string& line : lines) {
    EXPECT_TRUE(Has_Line(report, line)) << line << "\n" << report;
  }
}

} // namespace
} // namespace kavro
