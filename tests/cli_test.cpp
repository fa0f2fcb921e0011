// The kavro program: exit-status rule, command line, and the run folder handling, checked by
// running the built program in fresh temporary folders.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_outcome.h"
#include "cli_program.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

struct OutcomeCase {
  std::int32_t result;
  int exit_status;
  const char* summary;
};

// Per the table, zero and negative results (warnings) exit 0; 101..199 are input errors numbered
// result - 100 and exit 2; 201..299 are runtime errors numbered result - 200 and exit 3; the edges
// 99, 100, 200 and 300 fall in neither range and print as a fatal status with exit 3. For example,
// 191 gives "input error No. 91" and exit 2.
TEST(CliOutcome, ExitStatusAndSummaryFollowTheEngineResult) {
  const OutcomeCase cases[] = {
      {0, 0, "normal end: report in r.out"},
      {-355, 0, "normal end (warnings: -355): report in r.out"},
      {-300, 0, "normal end (warnings: -300): report in r.out"},
      {101, 2, "input error No. 1: report in r.out"},
      {191, 2, "input error No. 91: report in r.out"},
      {199, 2, "input error No. 99: report in r.out"},
      {201, 3, "runtime error No. 1: report in r.out"},
      {210, 3, "runtime error No. 10: report in r.out"},
      {299, 3, "runtime error No. 99: report in r.out"},
      {99, 3, "fatal status 99: report in r.out"},
      {100, 3, "fatal status 100: report in r.out"},
      {200, 3, "fatal status 200: report in r.out"},
      {300, 3, "fatal status 300: report in r.out"},
  };
  for (const OutcomeCase& c : cases) {
    EXPECT_EQ(Exit_Status_For_Result(c.result), c.exit_status) << c.result;
    EXPECT_EQ(Summary_Line(c.result, "r.out"), c.summary);
  }
  // An empty report name turns the tail of the summary into "no report written" instead of naming
  // a file.
  EXPECT_EQ(Summary_Line(202, ""), "runtime error No. 2: no report written");
}

// --- the program as a subprocess ----------------------------------------------------------------

using test::CliResult;
using test::Names_In;

using test::Read_File;
using test::Write_File;

// Each test gets fresh home and tmp folders from the fixture; Run starts the built program with
// home as its working folder and tmp as its TMPDIR.
class CliProgram : public test::ProgramFolder {
protected:
  CliResult Run(const std::string& args) { return Kavro(args); }
};

TEST_F(CliProgram, VersionPrintsTheEngineVersion) {
  const CliResult r = Run("--version");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, "kavro engine 2013-07.001\n");
}

TEST_F(CliProgram, HelpListsTheSubcommands) {
  const CliResult r = Run("--help");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.out.find("run"), std::string::npos);
  EXPECT_NE(r.out.find("viz"), std::string::npos);
}

// Every case must exit 1 with empty standard output; the checks after the loop require home to
// hold only the two files written here and tmp to stay empty.
TEST_F(CliProgram, UsageProblemsExitOneBeforeTheEngineRuns) {
  Write_File(home / "bad.inp", "XYZ\n");
  Write_File(home / "same.out", "XYZ\n");
  const std::string cases[] = {
      "",                  // no subcommand
      "--bogus",           // unknown option
      "viz --bogus",       //
      "run",               // no input
      "run missing.inp",   // input not there
      "run .",             // input is a folder
      "run bad.inp extra", // one input only
      "run same.out",      // the report would overwrite the input
  };
  for (const std::string& args : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.exit_status, 1) << args;
    EXPECT_EQ(r.out, "") << args;
  }
  EXPECT_EQ(Names_In(home), (std::set<std::string>{"bad.inp", "same.out"}));
  EXPECT_TRUE(fs::is_empty(tmp));
}

// The text in bad.inp is rejected as input error 91. The report, plot and message files take the
// input's stem and appear only in the --out-dir folder, which the run creates. Nothing is left in
// TMPDIR.
TEST_F(CliProgram, RunWritesTheThreeFilesIntoOutDirAndNothingElse) {
  fs::create_directories(home / "in");
  Write_File(home / "in" / "bad.inp", "XYZ\n");
  const CliResult r = Run("run in/bad.inp --out-dir out");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.out, "input error No. 91: report in out/bad.out\n");
  EXPECT_EQ(Names_In(home / "out"), (std::set<std::string>{"bad.out", "bad.plt", "bad.msg"}));
  EXPECT_EQ(Names_In(home / "in"), std::set<std::string>{"bad.inp"});
  EXPECT_EQ(Names_In(home), (std::set<std::string>{"in", "out"}));
  EXPECT_TRUE(fs::is_empty(tmp)) << "scratch folder left behind";
}

// A NAMES.DAT already in the working folder must keep its exact contents after a run subcommand.
TEST_F(CliProgram, RunLeavesTheUsersNamesFileUntouched) {
  Write_File(home / "bad.inp", "XYZ\n");
  Write_File(home / "NAMES.DAT", "front end's own\n");
  const CliResult r = Run("run bad.inp");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.out, "input error No. 91: report in bad.out\n");
  EXPECT_EQ(Read_File(home / "NAMES.DAT"), "front end's own\n");
  EXPECT_EQ(Names_In(home),
            (std::set<std::string>{"NAMES.DAT", "bad.inp", "bad.out", "bad.plt", "bad.msg"}));
}

// viz takes its file names from NAMES.DAT in the working folder; when that file is absent, viz
// ends with runtime error 2 and names no report.
TEST_F(CliProgram, VizWithoutNamesFileIsARuntimeError) {
  const CliResult r = Run("viz");
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(r.out, "runtime error No. 2: no report written\n");
}

TEST_F(CliProgram, VizRunsTheFilesNamedInNamesFile) {
  Write_File(home / "bad.inp", "XYZ\n");
  // The lines are the input, report, plot and message names, then two more lines; the summary
  // names the report from the second line.
  Write_File(home / "NAMES.DAT", "bad.inp\nr.out\nr.plt\nr.msg\nuser\ncompany\n");
  const CliResult r = Run("viz");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.out, "input error No. 91: report in r.out\n");
  EXPECT_TRUE(fs::exists(home / "r.out"));
}

// The report's name is taken by a folder: no output of this run is put in place, the outputs of
// an earlier run under the same names are removed, and no "report in" is printed.
TEST_F(CliProgram, RunThatCannotPlaceItsOutputsLeavesNoStaleOnes) {
  // A valid example input is used so that the run gets as far as putting its outputs in place.
  Write_File(home / "p.inp",
             Read_File(fs::path(KAVRO_EXAMPLES_DIR) / "soft-clay-elastic-pipe.inp"));
  // A folder at the report's path stops the report from being put in place.
  fs::create_directories(home / "out" / "p.out");
  Write_File(home / "out" / "p.plt", "plot of an earlier run\n");
  Write_File(home / "out" / "p.msg", "messages of an earlier run\n");
  const CliResult r = Run("run p.inp --out-dir out");
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(r.out, "runtime error No. 80: no report written\n");
  // Only the blocking folder remains, so the plot and message files of the earlier run were
  // removed.
  EXPECT_EQ(Names_In(home / "out"), std::set<std::string>{"p.out"});
  EXPECT_TRUE(fs::is_empty(tmp));
}

// Two runs write the same STEM into one folder at once: each file in place is one run's whole
// file, as that run alone writes it.
TEST_F(CliProgram, ConcurrentRunsOfOneStemLeaveWholeFiles) {
  // Each example is first run alone into its own folder, and the plot that run writes by itself is
  // recorded.
  const char* examples[] = {"soft-clay-elastic-pipe.inp", "sand-elastic-pipe.inp"};
  std::set<std::string> alone;
  for (int i = 0; i < 2; ++i) {
    const fs::path in = home / ("in" + std::to_string(i));
    fs::create_directories(in);
    Write_File(in / "p.inp", Read_File(fs::path(KAVRO_EXAMPLES_DIR) / examples[i]));
    ASSERT_EQ(
        Run("run in" + std::to_string(i) + "/p.inp --out-dir ref" + std::to_string(i)).exit_status,
        0);
    alone.insert(Read_File(home / ("ref" + std::to_string(i)) / "p.plt"));
  }
  const std::string one = "'" + std::string(KAVRO_CLI_PATH) + "' run in0/p.inp --out-dir out";
  const std::string two = "'" + std::string(KAVRO_CLI_PATH) + "' run in1/p.inp --out-dir out";
  // Three rounds give the two runs more chances to overlap. Both start in the background from the
  // same home and TMPDIR, and the shell waits for both.
  for (int round = 0; round < 3; ++round) {
    const std::string command = "cd '" + home.string() + "' && TMPDIR='" + tmp.string() +
                                "' && export TMPDIR && (" + one + " & " + two +
                                " & wait) >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The plot in place must equal exactly one of the solo plots, never a mix of the two.
    EXPECT_EQ(alone.count(Read_File(home / "out" / "p.plt")), 1u) << "round " << round;
    const std::string report = Read_File(home / "out" / "p.out");
    // The report must end with the normal-end line, so it was not cut short or interleaved by the
    // other run.
    EXPECT_TRUE(report.ends_with("\nThe analysis ended normally. \n\n")) << report;
  }
  EXPECT_EQ(Names_In(home / "out"), (std::set<std::string>{"p.out", "p.plt", "p.msg"}));
}

// A run that stops before it opens its report does not claim an earlier run's report.
TEST_F(CliProgram, VizNamesNoReportItDidNotWrite) {
  Write_File(home / "bad.inp", "XYZ\n");
  Write_File(home / "r.out", "report of an earlier run\n");
  // The third line names bad.inp as the plot file, the same path as the input. The run stops with
  // runtime error 81 before opening its report. It must not name the existing r.out and must leave
  // the input unchanged.
  Write_File(home / "NAMES.DAT", "bad.inp\nr.out\nbad.inp\nr.msg\nuser\ncompany\n");
  const CliResult r = Run("viz");
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(r.out, "runtime error No. 81: no report written\n");
  EXPECT_EQ(Read_File(home / "bad.inp"), "XYZ\n");
}

} // namespace
} // namespace kavro
