// End-to-end tests of one engine call: run files, identification, block loop, options, end lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/report_header.h"
#include "kavro/viz.h"
#include "run_folder.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using test::Read_File;
using test::RunFolder;
using test::Write_File;

// Checks whole engine runs from input text to the report, run-message and plot texts they leave
// behind. RunFolder writes the input into a scratch folder, runs it and reads the outputs back.
// Options and kHead build valid input so that a test can swap in one bad line. Most cases are rows
// of the EngineEnds table, each checking a return code and one text in each output. The
// report-header test calls Write_Report_Header directly with a fixed time, and the Viz tests call
// the exported VIZ entry from inside the folder, as a front end does.
const std::string kTitle = "TITLE\nline one\n\n\n\nline five\n";

// The option lines of a USCS lateral run, with `replace` substituted for line `index` (1-based).
std::string Options(int index = 0, const std::string& replace = "") {
  // One entry per option line, in the order the engine reads them; a line out of this order is
  // read as the wrong option.
  std::string lines[] = {"Units USCS",
                         "UseLRFD NO",
                         "ComputeKmatrix NO",
                         "UseTipShear NO",
                         "UseSoilMovement NO",
                         "UsePYModifiers NO",
                         "ComputeEIOnly NO",
                         "Loading STATIC     0",
                         "MaxIter 100",
                         "MaxDefl 100.0",
                         "Tolerance 1.0E-5",
                         "Increments 100",
                         "PrintSummaryOnly NO",
                         "PrintIncrement 1",
                         "PrintPYCurves NO",
                         "ComputeInteraction NO",
                         "ComputePushover NO",
                         "ComputePileBuckling NO"};
  std::string text = "OPTIONS\n";
  // Index 0 (the default) matches no i+1, so Options() returns all 18 lines unchanged; Options(9,
  // "MaxIter 29") swaps only the ninth.
  for (int i = 0; i < 18; ++i) text += (i + 1 == index ? replace : lines[i]) + "\n";
  return text;
}

TEST(Engine, EmptyInputEndsWithError25) {
  RunFolder folder;
  // Input error codes come back as 100 plus the error number, so error 25 returns 125.
  EXPECT_EQ(folder.Run_Input(""), 125);
  EXPECT_EQ(folder.Report(),
            "\n\nKavro ended prematurely due to input error number INP00025\n"
            "\n**** Input Data Error No. 25 ****\n\n"
            "Length of input file is 0 bytes.  No analysis can be performed.\n"
            "\nThe analysis ended due to input error No. 25.\n\n");
  EXPECT_EQ(folder.Messages(),
            "\n\n**** Input Data Error No. 25 ****\n\n"
            "Size of input data file is 0 bytes.  No analysis performed.\n\n"
            "\nThe analysis ended due to input error No. 25.\n\n");
  // A run that stops on input errors leaves an empty plot text.
  EXPECT_EQ(folder.Plot(), "");
}

TEST(Engine, UnrecognizedLineIsEchoedInFull) {
  RunFolder folder;
  // "Options" here is mixed case, so it is not taken as the OPTIONS header and ends the run with
  // error 99 (returns 199).
  EXPECT_EQ(folder.Run_Input("KAVROP7\n" + kTitle + "Options\n"), 199);
  // The echo pads the line with blanks to 256 characters: 7 letters plus 249 spaces.
  const std::string echoed = "Options" + std::string(249, ' ');
  const std::string block = "\n\n***** INPUT ERROR *****\n\n"
                            "The following line is unrecognized or is out-of-order\n\n" +
                            echoed + "\n\n\n";
  EXPECT_EQ(folder.Report(), block +
                                 "\n\nKavro ended prematurely due to input error number INP00099\n"
                                 "\nThe analysis ended due to input error No. 99.\n\n");
  // The message text logs each reading stage before the same error block, but without the INP00099
  // line.
  EXPECT_EQ(folder.Messages(), "Input of data begun\nReading title data\n" + block +
                                   "\nThe analysis ended due to input error No. 99.\n\n");
}

// Each case: input, result, a text the report must hold, a text the run messages must hold.
struct EndCase {
  const char* name;
  std::string input;
  // The expected return value of Run_Input, for example 195 for error 95.
  std::int32_t result;
  // Each text only has to occur somewhere in the output, not match it whole.
  std::string report_text;
  std::string message_text;
};

class EngineEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(EngineEnds, StatusAndLines) {
  const EndCase& c = GetParam();
  RunFolder folder;
  EXPECT_EQ(folder.Run_Input(c.input), c.result);
  // On failure the whole report is printed, to show where the expected text is missing.
  EXPECT_NE(folder.Report().find(c.report_text), std::string::npos) << folder.Report();
  EXPECT_NE(folder.Messages().find(c.message_text), std::string::npos) << folder.Messages();
}

const std::string kHead = "KAVROP7\n" + kTitle;

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineEnds,
    ::testing::Values(
        EndCase{"NoIdentification", "PILEDATA\nTITLE\n", 191,
                "**** Input Data Error No. 91 ****",
                "The analysis ended due to input error No. 91."},
        // Without sections the echo stops the run: the pile has no property points.
        EndCase{"IdentificationWithTrailingText", "KAVROP7 written by a front end\nEND\n", 117,
                "**** Input Data Error No. 17 ****",
                "The analysis ended due to input error No. 17."},
        EndCase{"HeaderWithLeadingBlank", kHead + " OPTIONS\n", 199,
                "The following line is unrecognized or is out-of-order",
                "The analysis ended due to input error No. 99."},
        EndCase{"BadLrfdOption", kHead + Options(2, "UseLRFD MAYBE"), 195,
                "\nINPUT ERROR - Unrecognized command for LRFD analysis option\n\n\n"
                "Kavro ended prematurely due to input error number INP00095\n",
                "The analysis ended due to input error No. 95."},
        EndCase{"UnitsLineIsUnrecognizedLine", kHead + Options(1, "Units METRIC"), 199,
                "\n\nUnits METRIC  ", "Reading analysis options"},
        EndCase{"LoadingTypeNotStaticOrCyclic", kHead + Options(8, "Loading DYNAMIC    0"), 195,
                "INPUT ERROR - Unrecognized command for loading type option\n", ""},
        EndCase{"IterationLimitBelow30", kHead + Options(9, "MaxIter 29"), 195,
                "***** Input Data Error No. 95 *****\n\nProblem: Input value for iterations "
                "limit = 29 and is less than 30 iteractions\n",
                ""},
        EndCase{"IterationLimitAbove1000", kHead + Options(9, "MaxIter 1001"), 195,
                "limit = 1001 and is more than 1,000 iteractions\n", ""},
        EndCase{"ToleranceTooLargeUSCS", kHead + Options(11, "Tolerance 0.11"), 166,
                "\n**** Input Data Error No. 66 ****\n\nInput value for convergence tolerance "
                "is too large (more than 0.1 inches). \n",
                "**** Input Data Error No. 66 ****"},
        EndCase{"ToleranceTooSmallUSCS", kHead + Options(11, "Tolerance 1.0E-11"), 165,
                "(less than 1E-10 inches)", "**** Input Data Error No. 65 ****"},
        EndCase{"TooFewIncrements", kHead + Options(12, "Increments 39"), 155,
                "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments "
                "is less than 40.\n",
                "**** Input Data Error No. 55 ****"},
        EndCase{"TooManyIncrements", kHead + Options(12, "Increments 501"), 156,
                "Solution: Limit the number of pile increments to 500 or less.\n",
                "**** Input Data Error No. 56 ****"},
        EndCase{"IntegerExpected", kHead + Options(9, "MaxIter many"), 190,
                "Problem:  Line 17 of the input data file: The value \"many\" cannot be read as "
                "an integer",
                "**** Input Data Error No. 90 ****"},
        EndCase{"EndOfFileInsideOptions", kHead + "OPTIONS\nUnits SI\n", 190,
                "Problem:  Line 10 of the input data file: The input data file ended where "
                "UseLRFD was expected.",
                "The analysis ended due to input error No. 90."},
        EndCase{"MissingEnd", kHead + Options(), 190, "where a block header or \"END\" was expected",
                ""},
        EndCase{"CompleteOptionsReachTheEcho", kHead + Options() + "END\n", 117,
                "**** Input Data Error No. 17 ****", "Input of data completed\n\n"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The input's extension is held in 5 characters with its period: ".input" shows as ".inpu".
TEST(Engine, ReportHeaderLayout) {
  // Run is created on the heap and used through a reference.
  auto run_ptr = std::make_unique<kavro::Run>();
  kavro::Run& run = *run_ptr;
  // The six names feed the header: the folder of the input path becomes "Path to file locations",
  // and the input's name keeps only five characters of its extension.
  run.files.line = {"/data/piles/pile1.input", "/out/pile1.out", "pile1.plt", "pile1.msg", "", ""};
  std::tm now{};
  // std::tm counts years from 1900 and months from zero, so these fields give the date and time
  // written in the expected header.
  now.tm_year = 126;
  now.tm_mon = 2;
  now.tm_mday = 5;
  now.tm_hour = 14;
  now.tm_min = 7;
  now.tm_sec = 9;
  Write_Report_Header(run, now);
  const std::string equals(80, '='), dashes(80, '-');
  // The expected report is built from 80-character rules and fixed leading blanks, so any change
  // to the header's spacing breaks this comparison.
  EXPECT_EQ(run.rc.report.text,
            equals + "\n\n" + std::string(18, ' ') +
                "Kavro Plus for Windows, Version 2013-07.001\n\n" + std::string(16, ' ') +
                "Analysis of Individual Piles and Drilled Shafts \n" + std::string(15, ' ') +
                "Subjected to Lateral Loading Using the p-y Method\n\n" + equals + "\n\n" +
                dashes + "\n" + std::string(28, ' ') + "Files Used for Analysis\n" + dashes +
                "\n\nPath to file locations:        /data/piles/\n"
                "Name of input data file:       pile1.inpu\n"
                "Name of output report file:    pile1.out\n"
                "Name of plot output file:      pile1.plt\n"
                "Name of runtime messeage file: pile1.msg\n\n\n" +
                dashes + "\n" + std::string(27, ' ') + "Date and Time of Analysis\n" + dashes +
                "\n\n" + std::string(15, ' ') + "Date:  March 5, 2026     Time:  14:07:09\n");
  // The message text gets only the file block, with its own heading, and no title or date.
  EXPECT_EQ(run.rc.messages.text,
            "File Path and Names Used for Analysis:\n"
            "Path to file locations:        /data/piles/\n"
            "Name of input data file:       pile1.inpu\n"
            "Name of output report file:    pile1.out\n"
            "Name of plot output file:      pile1.plt\n"
            "Name of runtime messeage file: pile1.msg\n\n\n");
}

// Runs VIZ in `dir` as a front end would, and returns its result.
std::int32_t Call_Viz_In(const fs::path& dir, std::int32_t key) {
  // The previous directory is saved and restored, so later tests run in the same place.
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  // VIZ takes its key by pointer and finds its files relative to the current directory.
  const std::int32_t result = VIZ(&key);
  fs::current_path(previous);
  return result;
}

TEST(Viz, WrongKeyTouchesNothing) {
  RunFolder folder;
  Write_File(folder.dir / "pile.inp", "");
  Write_File(folder.dir / "pile.out", "report of an earlier call");
  // With key 7000, VIZ returns 99 before opening anything, so the earlier report stays as it was
  // and no message file is made.
  EXPECT_EQ(Call_Viz_In(folder.dir, 7000), 99);
  EXPECT_EQ(folder.Report(), "report of an earlier call");
  EXPECT_FALSE(fs::exists(folder.dir / "pile.msg"));
}

TEST(Viz, MissingNamesFileIsRuntimeError2) {
  RunFolder folder;
  // RunFolder supplies NAMES.DAT, and removing it makes VIZ return 202.
  fs::remove(folder.dir / "NAMES.DAT");
  EXPECT_EQ(Call_Viz_In(folder.dir, 3559), 202);
}

TEST(Viz, BlankPlotFileNameIsRuntimeError17) {
  RunFolder folder;
  // The third line of NAMES.DAT names the plot file; blanks there give 217.
  Write_File(folder.dir / "NAMES.DAT", "a.inp\na.out\n   \na.msg\n");
  EXPECT_EQ(Call_Viz_In(folder.dir, 3559), 217);
  // The blank plot name is caught before the report file is created.
  EXPECT_FALSE(fs::exists(folder.dir / "a.out"));
}

TEST(Viz, FourLineNamesFileRunsAndReportNameListIsDeleted) {
  RunFolder folder;
  Write_File(folder.dir / "NAMES.DAT", "a.inp\na.out\na.plt\na.msg\n");
  Write_File(folder.dir / "a.inp", kHead + Options() + "END\n");
  // The run deletes this list of report names.
  Write_File(folder.dir / "M_vs_EI_report_names.txt", "m1.txt\nm2.txt\nm3.txt\n");
  // The run itself stops with error 17, as in CompleteOptionsReachTheEcho.
  EXPECT_EQ(Call_Viz_In(folder.dir, 3559), 117);
  EXPECT_FALSE(fs::exists(folder.dir / "M_vs_EI_report_names.txt"));
  // The report uses the names from NAMES.DAT, so a.inp appears whole with its four-character
  // extension.
  EXPECT_NE(Read_File(folder.dir / "a.out").find("Name of input data file:       a.inp"),
            std::string::npos);
}

TEST(Viz, TwoCallsGiveTheSameFilesApartFromTheDate) {
  RunFolder folder;
  Write_File(folder.dir / "pile.inp", kHead + Options() + "END\n");
  // Everything from "Date:  " up to the end of that line is removed, the time included, since only
  // that line changes between calls.
  auto without_date = [](std::string text) {
    const std::size_t at = text.find("Date:  ");
    if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
    return text;
  };
  Call_Viz_In(folder.dir, 3559);
  const std::string first_report = without_date(folder.Report());
  const std::string first_messages = folder.Messages();
  const std::string first_plot = folder.Plot();
  // The second call runs over the first call's outputs in the same folder, so this checks that
  // they are replaced, not added to.
  Call_Viz_In(folder.dir, 3559);
  EXPECT_EQ(without_date(folder.Report()), first_report);
  EXPECT_EQ(folder.Messages(), first_messages);
  EXPECT_EQ(folder.Plot(), first_plot);
  // The plot gets its first line even though the run ends on error 17: four integers in
  // 5-character fields, blanks up to column 104, then a label naming them.
  EXPECT_EQ(first_plot,
            "    3    1    0    0" + std::string(84, ' ') +
                "Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F\n");
}

}  // namespace
}  // namespace kavro
