// End-to-end tests of what a run promises around the analysis: a normal end only with three
// complete outputs, the input data file never overwritten, bounded input, no exception out of
// the entries, and documented inputs (layer gaps, a byte-order mark) analysed; inputs with
// values no pile can have are refused instead of giving infinite results.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "run_folder.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using test::Read_File;
using test::RunFolder;
using test::Write_File;

std::string Example(const std::string& name) {
  return Read_File(fs::path(KAVRO_EXAMPLES_DIR) / name);
}

// `text` with the first occurrence of the line `from` replaced by `to`.
std::string Replace_Line(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find("\n" + from + "\n");
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at + 1, from.size(), to);
  return text;
}

struct NamedRun {
  std::int32_t result = 0;
  std::string console;
};

// Runs the engine on a NAMES.DAT of the given lines in `dir`; keeps what reached the console.
NamedRun Run_With_Names(const fs::path& dir, const std::vector<std::string>& lines) {
  std::string names;
  for (const std::string& line : lines) names += line + "\n";
  Write_File(dir / "NAMES.DAT", names);
  auto run = std::make_unique<kavro::Run>();
  RunSetup setup;
  setup.names_path = (dir / "NAMES.DAT").string();
  setup.report_names_path = (dir / "M_vs_EI_report_names.txt").string();
  NamedRun r;
  r.result = Run_Engine(*run, setup);
  r.console = run->rc.console.text;
  return r;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---- Outputs that cannot be written ---------------------------------------------------------

class WriteFailure : public ::testing::TestWithParam<int> {};

// One of the three outputs on a full device: runtime error 80, told on the console and in the
// text outputs that could be written, and never a normal end.
TEST_P(WriteFailure, EndsWithRuntimeError80) {
  RunFolder folder;
  const fs::path& d = folder.dir;
  Write_File(d / "pile.inp", Example("soft-clay-elastic-pipe.inp"));
  std::vector<std::string> names = {(d / "pile.inp").string(),
                                    (d / "pile.out").string(),
                                    (d / "pile.plt").string(),
                                    (d / "pile.msg").string(),
                                    "u",
                                    "c"};
  const int full = GetParam();
  names[full] = "/dev/full";
  const NamedRun r = Run_With_Names(d, names);
  EXPECT_EQ(r.result, 280);
  EXPECT_TRUE(Has(r.console, "**** Runtime Error No. 80 ****")) << r.console;
  for (int line : {1, 3}) { // report and run messages
    if (line == full) continue;
    const std::string text = Read_File(names[line]);
    EXPECT_TRUE(Has(text, "could not be written completely: /dev/full")) << text;
    EXPECT_TRUE(Has(text, "The analysis ended due to runtime error No. 80.")) << text;
    EXPECT_FALSE(Has(text, "The analysis ended normally.")) << text;
  }
}

const char* const kOutputNames[] = {"", "Report", "Plot", "Messages"};

INSTANTIATE_TEST_SUITE_P(Outputs, WriteFailure, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::string(kOutputNames[info.param]); });

// ---- Run files that name one file twice -----------------------------------------------------

struct CollisionCase {
  const char* name;
  std::vector<std::string> lines; // relative to the run folder; "@" stands for the folder
};

class NameCollision : public ::testing::TestWithParam<CollisionCase> {};

// Refused before anything is opened: the input data file keeps its text, no output is created.
TEST_P(NameCollision, RefusedWithRuntimeError81) {
  RunFolder folder;
  const fs::path& d = folder.dir;
  const std::string input = Example("soft-clay-elastic-pipe.inp");
  Write_File(d / "pile.inp", input);
  fs::create_directory(d / "sub");
  fs::create_hard_link(d / "pile.inp", d / "link.inp");
  std::vector<std::string> lines;
  for (const std::string& line : GetParam().lines) lines.push_back((d / line).string());
  const NamedRun r = Run_With_Names(d, lines);
  EXPECT_EQ(r.result, 281);
  EXPECT_TRUE(Has(r.console, "**** Runtime Error No. 81 ****")) << r.console;
  EXPECT_EQ(Read_File(d / "pile.inp"), input);
  for (const char* out : {"a.out", "a.plt", "a.msg"}) EXPECT_FALSE(fs::exists(d / out)) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameCollision,
    ::testing::Values(
        CollisionCase{"ReportIsTheInput", {"pile.inp", "pile.inp", "a.plt", "a.msg"}},
        CollisionCase{"PlotSpelledOtherwise", {"pile.inp", "a.out", "sub/../pile.inp", "a.msg"}},
        CollisionCase{"MessagesThroughAHardLink", {"pile.inp", "a.out", "a.plt", "link.inp"}},
        CollisionCase{"TwoNewOutputs", {"pile.inp", "a.out", "a.plt", "sub/../a.out"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Input data files the reader refuses ----------------------------------------------------

struct RefusedInput {
  const char* name;
  std::function<std::string(const fs::path&)> make; // makes the input in the folder
  std::int32_t result;
  const char* text;
};

class InputRefused : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(InputRefused, WithAnInputError) {
  RunFolder folder;
  const fs::path& d = folder.dir;
  const std::string input = GetParam().make(d);
  const NamedRun r = Run_With_Names(
      d, {input, (d / "pile.out").string(), (d / "pile.plt").string(), (d / "pile.msg").string()});
  EXPECT_EQ(r.result, GetParam().result);
  EXPECT_TRUE(Has(Read_File(d / "pile.msg"), GetParam().text)) << Read_File(d / "pile.msg");
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputRefused,
    ::testing::Values(RefusedInput{"Fifo",
                                   [](const fs::path& d) {
                                     mkfifo((d / "pipe").c_str(), 0600);
                                     return (d / "pipe").string();
                                   },
                                   180, "The input data file is not a regular file"},
                      RefusedInput{"Folder", [](const fs::path& d) { return d.string(); }, 180,
                                   "The input data file is not a regular file"},
                      RefusedInput{"Device",
                                   [](const fs::path&) { return std::string("/dev/zero"); }, 180,
                                   "The input data file is not a regular file"},
                      RefusedInput{"BeyondTheSizeLimit",
                                   [](const fs::path& d) {
                                     Write_File(d / "huge.inp", "KAVROP7\n");
                                     fs::resize_file(d / "huge.inp",
                                                     (std::uintmax_t{64} << 20) + 1);
                                     return (d / "huge.inp").string();
                                   },
                                   181, "The input data file is larger than 67108864 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Documented inputs that are analysed ----------------------------------------------------

// A layer entered with a gap or an overlap below the layer above is analysed as the echo shows
// it: contiguous, with its top values at the bottom of the layer above, so the results are the
// contiguous input's.
TEST(DocumentedInput, LayerGapOrOverlapIsAnalysedAsContiguousLayers) {
  const std::string contiguous = Example("soft-clay-elastic-pipe.inp");
  RunFolder reference;
  ASSERT_EQ(reference.Run_Input(contiguous), 0);
  for (const char* top : {"19.0", "21.0"}) {
    RunFolder folder;
    EXPECT_EQ(folder.Run_Input(
                  Replace_Line(contiguous, "1 20.0 60.0", std::string("1 ") + top + " 60.0")),
              0)
        << top << "\n"
        << folder.Report();
    EXPECT_EQ(folder.Plot(), reference.Plot()) << top;
  }
}

TEST(DocumentedInput, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
  RunFolder folder;
  EXPECT_EQ(folder.Run_Input("\xEF\xBB\xBF" + Example("soft-clay-elastic-pipe.inp")), 0);
  EXPECT_TRUE(Has(folder.Messages(), "The analysis ended normally.")) << folder.Messages();
}

// ---- Values no pile can have ----------------------------------------------------------------

struct NonPhysicalCase {
  const char* name;
  std::string input;
  std::int32_t result;
  const char* text;
};

class NonPhysical : public ::testing::TestWithParam<NonPhysicalCase> {};

TEST_P(NonPhysical, StopsTheRunInsteadOfANormalEnd) {
  RunFolder folder;
  EXPECT_EQ(folder.Run_Input(GetParam().input), GetParam().result);
  EXPECT_TRUE(Has(folder.Report(), GetParam().text)) << folder.Report();
  EXPECT_FALSE(Has(folder.Plot(), "Inf")) << folder.Plot();
}

const std::string kPipe = Example("soft-clay-elastic-pipe.inp");
const std::string kCurves = Example("user-py-clay-over-curves.inp");

INSTANTIATE_TEST_SUITE_P(
    Inputs, NonPhysical,
    ::testing::Values(
        NonPhysicalCase{"HugeMomentOfInertia", Replace_Line(kPipe, "2549.4", "1e308"), 183,
                        "**** Input Data Error No. 83 ****"},
        NonPhysicalCase{"CurveDeflectionsRepeat", Replace_Line(kCurves, "0.4 600", "0.1 600"), 182,
                        "**** Input Data Error No. 82 ****"},
        NonPhysicalCase{"CurveDeflectionsFall", Replace_Line(kCurves, "0.4 600", "0.05 600"), 182,
                        "the deflection y of a user-input p-y curve does not increase"},
        // Increasing y, but a resistance whose modulus overflows the solution.
        NonPhysicalCase{"InfiniteModulus", Replace_Line(kCurves, "0.1 300", "0.1 1e307"), 282,
                        "**** Runtime Error No. 82 ****"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Exceptions at the entry ----------------------------------------------------------------

void Throwing_Observer(void*, std::string_view, std::span<const Field>) {
  throw std::runtime_error("observer failed");
}

// Whatever throws inside a run (here a record observer) ends it with runtime error 83.
TEST(Entry, ExceptionBecomesRuntimeError83) {
  auto run = std::make_unique<kavro::Run>();
  run->rc.report.observer = Throwing_Observer;
  const std::string input = kPipe;
  DirectRunSetup setup;
  setup.input_text = &input;
  setup.messages.mode = OutputMode::Memory;
  std::int32_t result = 0;
  EXPECT_NO_THROW(result = Run_Engine_Direct(*run, setup));
  EXPECT_EQ(result, 283);
  EXPECT_TRUE(Has(run->rc.console.text, "observer failed")) << run->rc.console.text;
  EXPECT_TRUE(Has(run->rc.messages.text, "The analysis ended due to runtime error No. 83."))
      << run->rc.messages.text;
}

// ---- Inputs the fuzzer found ----------------------------------------------------------------

// Every input kept under tests/data/fuzz-regressions ends with a documented result and an end
// line in its run messages (under the sanitizer build, also without any finding).
TEST(FuzzRegressions, EveryKeptInputEndsWithAnEndLine) {
  const fs::path dir = fs::path(KAVRO_TESTDATA_DIR) / "fuzz-regressions";
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string input = Read_File(entry.path());
    auto run = std::make_unique<kavro::Run>();
    DirectRunSetup setup;
    setup.input_text = &input;
    setup.messages.mode = OutputMode::Memory;
    const std::int32_t result = Run_Engine_Direct(*run, setup);
    EXPECT_TRUE(result <= 0 || result >= 101) << entry.path() << ": " << result;
    EXPECT_TRUE(Has(run->rc.messages.text, "The analysis ended")) << entry.path();
  }
}

} // namespace
} // namespace kavro
