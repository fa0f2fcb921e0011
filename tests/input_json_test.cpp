// The JSON form of the input data file: round trips through the analysis, refusals with the
// reader's input errors, faults of a JSON input named by their path, and `kavro convert`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api/inp_writer.h"
#include "api/input_json.h"
#include "api/input_json_fields.h"
#include "engine/engine.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Reads the file in binary mode so that line ends and every byte reach the converters unchanged;
// if the file cannot be opened, the result is an empty string rather than an error.
std::string Read_Text(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The engine's return value and the full text of its three outputs, so that two runs of equivalent
// inputs can be compared byte for byte.
struct Outputs {
  std::int32_t result = 0;
  std::string report, plot, messages;
};

// One analysis of `text` with every output in memory, under fixed names and a fixed date.
Outputs Analyse(const std::string& text) {
  // Memory mode keeps the report, plot and message texts in the run control instead of writing
  // files. The file names, user and company are fixed so that they print the same in every run.
  auto run = std::make_unique<Run>();
  DirectRunSetup setup;
  setup.input_text = &text;
  setup.names.line = {"pile.inp", "pile.out", "pile.plt", "pile.msg", "user", "company"};
  setup.report.mode = setup.plot.mode = setup.messages.mode = OutputMode::Memory;
  // The clock is pinned as well, so the date printed in the outputs cannot differ between the two
  // runs being compared.
  setup.now.tm_year = 126;
  setup.now.tm_mon = 2;
  setup.now.tm_mday = 5;
  Outputs out;
  out.result = Run_Engine_Direct(*run, setup);
  out.report = run->rc.report.text;
  out.plot = run->rc.plot.text;
  out.messages = run->rc.messages.text;
  return out;
}

// Every example, and the inputs kept for this test that reach the blocks the examples leave out
// (every section type and soil criterion, SI section dimensions, every special analysis).
std::vector<fs::path> Round_Trip_Inputs() {
  // Takes only files ending in ".inp" from both directories; any other file kept there is ignored.
  std::vector<fs::path> paths;
  for (const fs::path& dir :
       {fs::path(KAVRO_EXAMPLES_DIR), fs::path(KAVRO_TESTDATA_DIR) / "input_json"}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() == ".inp") paths.push_back(entry.path());
    }
  }
  // The order of directory_iterator is unspecified, so sorting keeps the order of the cases, and
  // of their traces, the same on every run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A round trip must hold at two levels. Converting JSON to an input data file and back must give
// the identical JSON text, and the regenerated input data file must analyse to exactly the same
// result, report, plot and messages as the original.
TEST(InputJson, RoundTripGivesTheSameAnalysisAndTheSameJson) {
  const std::vector<fs::path> inputs = Round_Trip_Inputs();
  // Stops an empty or wrong directory from passing with no cases at all.
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& path : inputs) {
    SCOPED_TRACE(path.filename().string());
    const std::string original = Read_Text(path);
    const ConversionResult json = Inp_Text_To_Json(original);
    ASSERT_EQ(json.status, 0) << json.message;
    const ConversionResult inp = Json_To_Inp_Text(json.text);
    ASSERT_EQ(inp.status, 0) << inp.message;
    const ConversionResult json_again = Inp_Text_To_Json(inp.text);
    ASSERT_EQ(json_again.status, 0) << json_again.message;
    EXPECT_EQ(json_again.text, json.text);

    const Outputs a = Analyse(original);
    const Outputs b = Analyse(inp.text);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(a.plot, b.plot);
    EXPECT_EQ(a.messages, b.messages);
    // Without this check, two runs that both failed early with the same short report would still
    // compare equal.
    EXPECT_GT(a.report.size(), 1000u); // the echo at least: the comparison saw the input
  }
}

// Stored_Value turns a value as written in the file into the form the model keeps, and File_Value
// must invert it exactly. For example, an SI section length of 610 must come back as 610.0 and not
// as a nearby double, so that the written file shows the user's own decimal.
TEST(InputJson, FileValuesOfConvertedValuesAreTheValuesTheUserWrote) {
  using namespace input_json;
  struct Case {
    double file_value;
    Stored kind;
    std::int32_t units;
  };
  const Case cases[] = {
      {610.0, Stored::SectionLength, kUnitsSI},
      {12.7, Stored::SectionLength, kUnitsSI},
      {0.1, Stored::SectionLength, kUnitsSI},
      {23831.0, Stored::SectionArea, kUnitsSI},
      {1063230000.0, Stored::SectionInertia, kUnitsSI},
      {25.4, Stored::Millimetres, kUnitsSI},
      {10.0, Stored::Degrees, kUnitsUSCS},
      {-2.5, Stored::Degrees, kUnitsSI},
      {0.3, Stored::Degrees, kUnitsGeneral},
      {12.7, Stored::SectionLength, kUnitsUSCS},
  };
  for (const Case& c : cases) {
    const double stored = Stored_Value(c.file_value, c.kind, c.units);
    EXPECT_EQ(File_Value(stored, c.kind, c.units), c.file_value) << c.file_value;
    // Format_Real must never produce a comma, since commas also separate the values on a line of
    // the input data file.
    EXPECT_EQ(Format_Real(c.file_value).find(','), std::string::npos);
  }
  // Any stored value, not only a user's short decimal: the file value written for it is read
  // back (as the reader parses it) and converted to the identical stored value.
  std::uint64_t seed = 88172645463325252ULL;
  // One xorshift step per draw. seed >> 11 keeps 53 bits, and dividing by 2^53 gives a fraction in
  // [0,1). Then ldexp scales it by 2^-30 up to 2^29, since seed % 60 - 30 runs from -30 to 29.
  for (int i = 0; i < 3000; ++i) {
    seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
    const double v = std::ldexp(static_cast<double>(seed >> 11) / 9007199254740992.0,
                                static_cast<int>(seed % 60) - 30);
    for (Stored kind : {Stored::SectionLength, Stored::SectionArea, Stored::SectionInertia,
                        Stored::Millimetres, Stored::Degrees}) {
      const double stored = Stored_Value(v, kind, kUnitsSI);
      const std::string text = Format_Real(File_Value(stored, kind, kUnitsSI));
      // The only requirement is that strtod of the written text converts back to the same stored
      // double; the written text need not reproduce v itself.
      ASSERT_EQ(Stored_Value(std::strtod(text.c_str(), nullptr), kind, kUnitsSI), stored) << text;
    }
  }
  // Six columns of the loading type line: the number reads back whole or in exponent form.
  EXPECT_EQ(input_json::Cycles_Field(0.0), "     0");
  // The field is six characters wide. 0.25 drops its leading zero to become ".25", and 1.5e10 can
  // only fit in exponent form.
  EXPECT_EQ(input_json::Cycles_Field(5000.0), "  5000");
  EXPECT_EQ(input_json::Cycles_Field(0.25), "   .25");
  EXPECT_EQ(input_json::Cycles_Field(1.5e10), "1.5e10");
}

// status is the value both the converter and the engine must return for the input.
struct RefusedCase {
  const char* name;
  std::string text;
  std::int32_t status;
};

TEST(InputJson, AnInputTheReaderRefusesIsRefusedWithTheSameError) {
  // A common file start: each case after the first two adds its one faulty block after it.
  const std::string head = "KAVROP7\nTITLE\nt\n\n\n\n\n";
  const RefusedCase cases[] = {
      {"empty file", "", 125},
      {"no identification", "KAVROP6\nEND\n", 191},
      {"header in lower case", head + "options\nEND\n", 199},
      {"file ends in a block", head + "SOIL LAYERS\n1\n1 0 10\n", 190},
      {"no LRFD combination", head + "LRFD FACTORS AND CASES\n0\nEND\n", 194},
      {"LRFD group out of order", head + "LRFD LOADS\n1\n2 1 10 0 0 0\nEND\n", 197},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The JSON converter and a full engine run must refuse the same text with the same status.
    const ConversionResult r = Inp_Text_To_Json(c.text);
    const Outputs run = Analyse(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(run.result, c.status);
    char code[16];
    // The code is the status minus 100, written in five digits. For example, status 191 gives
    // "INP00091".
    std::snprintf(code, sizeof code, "INP%05d", c.status - 100);
    EXPECT_EQ(r.code, code);
    EXPECT_TRUE(r.text.empty());
    // The message is the reader's own: its last line is the premature-end line of the report.
    EXPECT_NE(r.message.find(c.status == 125 ? "Input Data Error No. 25" : code), std::string::npos)
        << r.message;
    // The empty file (status 125) is the one case whose message is not searched for in the
    // engine's report.
    if (c.status != 125) {
      EXPECT_NE(run.report.find(r.message), std::string::npos) << r.message;
    }
  }
}

// A small valid JSON input: one elastic pipe in soft clay with a stiffness matrix.
Json Valid_Input() {
  // Each call converts the example again, so that With and Without each start from a fresh copy
  // and every case carries exactly one fault.
  const ConversionResult r =
      Inp_Text_To_Json(Read_Text(fs::path(KAVRO_EXAMPLES_DIR) / "stiffness-matrix.inp"));
  EXPECT_EQ(r.status, 0);
  return Json::parse(r.text);
}

struct MalformedCase {
  const char* name;
  std::string text;
  const char* message; // the start of the problem: the path of the value and what is wrong
};

// nlohmann's operator[] with a json_pointer creates any missing key, which is how the unknown-key
// cases add "cohesion_topp" and "comment".
std::string With(const char* pointer, const Json& value) {
  Json j = Valid_Input();
  j[Json::json_pointer(pointer)] = value;
  return j.dump();
}

std::string Without(const char* parent, const char* key) {
  Json j = Valid_Input();
  j[Json::json_pointer(parent)].erase(key);
  return j.dump();
}

TEST(InputJson, AMalformedJsonInputIsRefusedWithThePathOfTheFault) {
  // The unmodified input must convert, so each refusal below comes from its one fault alone.
  ASSERT_EQ(Json_To_Inp_Text(Valid_Input().dump()).status, 0);
  // Six entries, one more than the five the title table holds.
  Json seven_title_lines = Json::array();
  for (int i = 0; i < 6; ++i) seven_title_lines.push_back("line");
  const MalformedCase cases[] = {
      {"syntax error", R"({"format": "kavro-input", "schema_version": 1,)",
       "JSON syntax error at byte"},
      {"unknown key", With("/soil_layers/0/cohesion_topp", 500),
       "soil_layers[0].cohesion_topp: unknown key"},
      {"unknown key of the document", With("/comment", "x"), "comment: unknown key"},
      {"wrong type", With("/loads/0/shear", "large"),
       "loads[0].shear: expected a number, found a text"},
      {"integer expected", With("/options/max_iterations", 100.5),
       "options.max_iterations: expected an integer"},
      {"missing required value", Without("/soil_layers/0", "cohesion_top"),
       "soil_layers[0].cohesion_top: missing required value"},
      {"missing sub-block", Without("/sections/0", "shape"),
       "sections[0].shape: missing required value"},
      {"array longer than its table", With("/title", seven_title_lines),
       "title: 6 entries, more than the 5"},
      {"unknown name", With("/sections/0/type", "timber"),
       "sections[0].type: unknown name \"timber\""},
      {"block with its option off", With("/options/compute_stiffness_matrix", false),
       "stiffness_matrix: given while options.compute_stiffness_matrix is false"},
      {"other format", With("/format", "something"), "format: expected \"kavro-input\""},
      {"newer schema", With("/schema_version", 2), "schema_version: version 2 is not supported"},
      {"not an object", "[1, 2]", "expected an object, found an array"},
  };
  // Every structural fault of a JSON input gives status 192 and code INP00092. Only the "Problem:"
  // line, which begins with the path of the fault, tells the cases apart.
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ConversionResult r = Json_To_Inp_Text(c.text);
    EXPECT_EQ(r.status, 192);
    EXPECT_EQ(r.code, "INP00092");
    EXPECT_TRUE(r.text.empty());
    EXPECT_NE(r.message.find(std::string("Problem:  ") + c.message), std::string::npos)
        << r.message;
  }
}

TEST(InputJson, JsonInputsPassTheChecksOfTheInputDataFile) {
  // The JSON form leaves value checks to the reader: an iteration limit of 20 is written as it
  // stands, and the analysis of the written file stops with the reader's Error 95.
  const ConversionResult r = Json_To_Inp_Text(With("/options/max_iterations", 20));
  ASSERT_EQ(r.status, 0) << r.message;
  // The value 20 passes the JSON checks and is written verbatim on its option line.
  EXPECT_NE(r.text.find("\nMaxIterations 20\n"), std::string::npos);
  // 195 is 100 plus the reader's Error 95.
  EXPECT_EQ(Analyse(r.text).result, 195);
}

// Text counts as JSON when its first non-whitespace character is '{'. A file that begins with the
// identification line is not JSON, even if a '{' follows later, and neither is empty text.
TEST(InputJson, LooksLikeJsonTellsTheFormsApart) {
  EXPECT_TRUE(Looks_Like_Json("{}"));
  EXPECT_TRUE(Looks_Like_Json(" \n\t{\"format\": 1}"));
  EXPECT_FALSE(Looks_Like_Json("KAVROP7\n{"));
  EXPECT_FALSE(Looks_Like_Json(""));
}

// --- kavro convert --------------------------------------------------------------------------

struct CliRun {
  // Stays -1 when popen fails or the child does not exit normally.
  int exit_status = -1;
  std::string out;
};

CliRun Run_Convert(const std::string& args) {
  // The program path and every argument path are wrapped in single quotes for the shell. Standard
  // error is discarded, so out holds standard output only.
  const std::string command =
      std::string("'") + KAVRO_CLI_PATH + "' convert " + args + " 2>/dev/null";
  CliRun result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  return result;
}

TEST(InputJson, ConvertCommandWritesBothFormsAndRefusesFaults) {
  // mkdtemp rewrites the XXXXXX in place, which is why pattern is a writable string; the result is
  // a new directory for each run.
  std::string pattern = (fs::temp_directory_path() / "kavro-convert-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  const fs::path inp = fs::path(KAVRO_EXAMPLES_DIR) / "lrfd-battered-pipe-si.inp";
  const std::string expected_json = Inp_Text_To_Json(Read_Text(inp)).text;

  // With no -o option the JSON goes to standard output, and it must match the library's conversion
  // byte for byte.
  const CliRun to_json = Run_Convert("'" + inp.string() + "' --to json");
  EXPECT_EQ(to_json.exit_status, 0);
  EXPECT_EQ(to_json.out, expected_json);

  const fs::path json = dir / "pile.json";
  const fs::path back = dir / "pile.inp";
  EXPECT_EQ(Run_Convert("'" + inp.string() + "' --to json -o '" + json.string() + "'").exit_status,
            0);
  EXPECT_EQ(Read_Text(json), expected_json);
  EXPECT_EQ(Run_Convert("'" + json.string() + "' --to inp -o '" + back.string() + "'").exit_status,
            0);
  // The file converted back from JSON must analyse to the same report as the original.
  EXPECT_EQ(Analyse(Read_Text(back)).report, Analyse(Read_Text(inp)).report);

  // The top-level key "x" is unknown, so converting this file to an input data file must be
  // refused.
  std::ofstream(dir / "bad.json")
      << "{\"format\": \"kavro-input\", \"schema_version\": 1, \"x\": 1}";
  const CliRun refused = Run_Convert("'" + (dir / "bad.json").string() + "' --to inp");
  // A refused JSON input exits with 2 and prints nothing. The other failures below exit with 1:
  // converting to the JSON form it already has, an unknown target format, and a missing file.
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_EQ(Run_Convert("'" + (dir / "bad.json").string() + "' --to json").exit_status, 1);
  EXPECT_EQ(Run_Convert("'" + inp.string() + "' --to xml").exit_status, 1);
  EXPECT_EQ(Run_Convert("'" + (dir / "missing.inp").string() + "' --to json").exit_status, 1);
  fs::remove_all(dir);
}

} // namespace
} // namespace kavro
