// `kavro batch`: rows, statuses and exit status over a table of inputs, outputs identical to
// single runs, unique output names, list files.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli_program.h"

namespace kavro::test {
namespace {

// The outputs of a run without the two lines that change from run to run.
std::string Masked(const std::string& text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = text.find('\n', at);
    if (next == std::string::npos) next = text.size();
    const std::string line = text.substr(at, next - at);
    if (line.find("Date:  ") == std::string::npos && line.rfind("Path to file locations:", 0) != 0) {
      out += line;
    }
    out += '\n';
    at = next + 1;
  }
  return out;
}

std::vector<std::string> Csv_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

class Batch : public ProgramFolder {
 protected:
  void SetUp() override {
    ProgramFolder::SetUp();
    const fs::path examples(KAVRO_EXAMPLES_DIR);
    fs::copy_file(examples / "soft-clay-elastic-pipe.inp", home / "good.inp");
    Write_File(home / "bad.inp", "KAVROP7\nbad\n");
    // Too few iterations for so small a tolerance: runtime error 10.
    std::string text = Read_File(examples / "soft-clay-elastic-pipe.inp");
    text.replace(text.find("Tolerance 1.0E-5"), 16, "Tolerance 1.0E-9");
    text.replace(text.find("MaxIterations 100"), 17, "MaxIterations 30");
    Write_File(home / "slow.inp", text);
  }
};

TEST_F(Batch, RowsStatusesAndExitStatusOfEveryKindOfInput) {
  const CliResult r =
      Kavro("batch good.inp bad.inp slow.inp missing.inp --jobs 2 --out-dir out --summary s.csv");
  EXPECT_EQ(r.exit_status, 3);  // the worst: a runtime error
  const std::vector<std::string> rows = Csv_Lines(Read_File(home / "s.csv"));
  ASSERT_EQ(rows.size(), 6u) << Read_File(home / "s.csv");
  EXPECT_EQ(rows[0].substr(0, 40), "input,status,result,error_code,warnings,");
  // Two load cases of the good input, in input order, then one row per failed input.
  EXPECT_EQ(rows[1].substr(0, 30), "good.inp,normal,0,,,1,0.533412");  // 5.3341267E-01 in
  EXPECT_EQ(rows[2].substr(0, 30), "good.inp,normal,0,,,2,0.139606");  // 1.3960639E-01 in
  EXPECT_EQ(rows[3], "bad.inp,input_error,199,INP00099,,,,,,,,,");
  EXPECT_EQ(rows[4], "slow.inp,runtime_error,210,RUN00010,,,,,,,,,");
  EXPECT_EQ(rows[5], "missing.inp,missing,0,,,,,,,,,,");
  EXPECT_EQ(Names_In(home / "out"),
            (std::set<std::string>{"good.out", "good.plt", "good.msg", "bad.out", "bad.plt",
                                   "bad.msg", "slow.out", "slow.plt", "slow.msg"}));
  EXPECT_NE(r.err.find("4 of 4 inputs done"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1 normal, 1 input errors, 1 runtime errors or other failures, 1 missing"),
            std::string::npos)
      << r.err;
}

TEST_F(Batch, ExitStatusIsTheWorstOfItsInputs) {
  EXPECT_EQ(Kavro("batch good.inp --out-dir o1").exit_status, 0);
  EXPECT_EQ(Kavro("batch good.inp missing.inp --out-dir o2").exit_status, 1);
  EXPECT_EQ(Kavro("batch good.inp bad.inp missing.inp --out-dir o3").exit_status, 2);
  EXPECT_EQ(Kavro("batch").exit_status, 1);  // nothing to analyse
}

TEST_F(Batch, OutputsEqualThoseOfSingleRuns) {
  ASSERT_EQ(Kavro("batch good.inp bad.inp slow.inp --jobs 2 --out-dir batch --json").exit_status, 3);
  for (const char* stem : {"good", "bad", "slow"}) {
    Kavro(std::string("run ") + stem + ".inp --out-dir single --json");
    for (const char* ext : {".out", ".plt", ".msg", ".json"}) {
      const std::string name = std::string(stem) + ext;
      EXPECT_EQ(Masked(Read_File(home / "batch" / name)), Masked(Read_File(home / "single" / name)))
          << name;
    }
  }
  EXPECT_TRUE(fs::exists(home / "batch" / "good.json"));
}

// A JSON input is analysed like the input data file it came from, by run and batch alike.
TEST_F(Batch, JsonInputsAreAnalysedLikeTheirInputDataFiles) {
  ASSERT_EQ(Kavro("convert good.inp --to json -o twin.json").exit_status, 0);
  EXPECT_EQ(Kavro("run twin.json --out-dir single").exit_status, 0);
  EXPECT_EQ(Kavro("batch twin.json good.inp --out-dir batch").exit_status, 0);
  EXPECT_EQ(Kavro("run good.inp --out-dir single").exit_status, 0);
  const std::string plot = Read_File(home / "single" / "good.plt");
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(Read_File(home / "single" / "twin.plt"), plot);
  EXPECT_EQ(Read_File(home / "batch" / "twin.plt"), plot);
  Write_File(home / "broken.json", "{\"format\": \"kavro-input\", \"schema_version\": 1,");
  const CliResult r = Kavro("run broken.json --out-dir single");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.out, "input error No. 92: no report written\n");
}

TEST_F(Batch, SameStemsInDifferentFoldersGetUniqueNames) {
  fs::create_directories(home / "a");
  fs::create_directories(home / "b");
  fs::copy_file(home / "good.inp", home / "a" / "pile.inp");
  fs::copy_file(home / "bad.inp", home / "b" / "pile.inp");
  Write_File(home / "list.txt", "# two piles\na/pile.inp\n\nb/pile.inp\n");
  const CliResult r = Kavro("batch --list list.txt --out-dir out --summary s.csv");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_NE(Read_File(home / "out" / "pile.msg").find("The analysis ended normally."),
            std::string::npos);
  EXPECT_NE(Read_File(home / "out" / "pile-2.msg").find("input error No. 99"), std::string::npos);
  const std::vector<std::string> rows = Csv_Lines(Read_File(home / "s.csv"));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].substr(0, 24), "b/pile.inp,input_error,1");
}

// Ctrl-C: the runs under way finish, no new one starts, the summary of what finished is written,
// and every output in place is complete.
TEST_F(Batch, InterruptWritesTheSummaryOfWhatFinished) {
  std::vector<std::string> args = {KAVRO_CLI_PATH, "batch", "--jobs", "1", "--out-dir",
                                   (home / "out").string(), "--summary", (home / "s.csv").string()};
  // 500 increments make each run long enough for the interrupt to come while runs remain.
  std::string text = Read_File(home / "good.inp");
  text.replace(text.find("Increments 100"), 14, "Increments 500");
  for (int i = 0; i < 60; ++i) {
    const fs::path copy = home / ("p" + std::to_string(i) + ".inp");
    Write_File(copy, text);
    args.push_back(copy.string());
  }
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Interrupt as soon as the first run has put its files in place.
  for (int wait = 0; wait < 20000 && !fs::exists(home / "out" / "p0.msg"); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  const std::vector<std::string> rows = Csv_Lines(Read_File(home / "s.csv"));
  ASSERT_GE(rows.size(), 1u);
  EXPECT_LT(rows.size(), 1u + 2 * 60);  // not every input ran
  int complete = 0;
  for (const std::string& name : Names_In(home / "out")) {
    ASSERT_EQ(name.find(".kavro-run-"), std::string::npos) << "staging folder left behind";
    if (name.size() > 4 && name.substr(name.size() - 4) == ".msg") {
      EXPECT_NE(Read_File(home / "out" / name).find("The analysis ended normally."), std::string::npos)
          << name;
      ++complete;
    }
  }
  EXPECT_EQ(2 * complete + 1, static_cast<int>(rows.size()));  // two load cases a run
}

}  // namespace
}  // namespace kavro::test
