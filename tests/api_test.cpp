// The library API: its results against the plot file of the same run, its statuses, warnings and
// errors, its JSON form, and independent analyses in several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kavro/analysis.h"
#include "output/record_writer.h"
#include "example_inputs.h"
#include "run_folder.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using api::AnalysisResult;

// Splits on '\n' only. A trailing line end adds no empty last line, because the loop stops once at
// passes the end, but an empty line in the middle is kept: "a\n\nb\n" gives {"a", "", "b"}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = text.find('\n', at);
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(at, next - at));
    at = next + 1;
  }
  return lines;
}

// The numeric part of every plot record whose label starts with `label`, in file order.
std::vector<std::string> Record_Fields(const std::string& plot, std::string_view label,
                                       std::size_t width) {
  std::vector<std::string> fields;
  for (const std::string& line : Lines(plot)) {
    // The label is matched at the first "Line " in the line, not at its start, because the numeric
    // fields come first and the label follows them.
    const std::size_t at = line.find("Line ");
    // This is a prefix match, so a label must carry enough of the text after the number, such as
    // the "(" or ":", to pick out one kind of record.
    if (at != std::string::npos && line.compare(at, label.size(), label) == 0) {
      // The width is the count of fields times their printed widths. Six ES15.7 fields give 6 × 15
      // = 90 characters for a node record.
      fields.push_back(line.substr(0, width));
    }
  }
  return fields;
}

// The text the plot file prints for `values` through `layout`.
template <class... Values>
std::string Printed(std::string_view layout, const Values&... values) {
  // Formatting through put with the record's own layout gives text that can be compared with the
  // plot file character by character, so no numeric tolerance is needed.
  Channel ch;
  put(ch, layout, values...);
  ch.text.pop_back();  // the line end
  return ch.text;
}

// The plot and report are kept as texts in memory so that they can be compared without reading
// files back.
AnalysisResult Analyze_With_Plot(const fs::path& input) {
  api::RunOptions options;
  options.keep_plot_text = true;
  options.keep_report_text = true;
  return api::analyze_file(input.string(), options);
}

// The expected fields of all load cases are gathered in one sequence. The comparison therefore
// also checks that the plot file lists the cases, their nodes and their length-study points in the
// same order and number.
void Expect_Load_Cases_Match_Plot(const AnalysisResult& r) {
  std::vector<std::string> nodes, summary, lengths;
  for (const api::LoadCaseResult& lc : r.load_cases) {
    for (std::size_t i = 0; i < lc.depth.size(); ++i) {
      nodes.push_back(Printed("(6ES15.7)", lc.depth[i], lc.deflection[i], lc.moment[i],
                              lc.shear[i], lc.soil_reaction[i], lc.bending_stiffness[i]));
    }
    summary.push_back(Printed("(5ES15.7)", lc.top_shear, lc.top_deflection, lc.max_moment,
                              lc.max_shear, lc.top_rotation));
    for (const api::LengthStudyPoint& pt : lc.length_study) {
      lengths.push_back(Printed("(4ES15.7)", pt.pile_length, pt.top_deflection, pt.max_moment,
                                pt.max_shear));
    }
  }
  // The widths follow from the layouts: 6 × 15 = 90, 5 × 15 = 75 and 4 × 15 = 60.
  EXPECT_EQ(nodes, Record_Fields(r.plot_text, "Line 10(", 90));
  EXPECT_EQ(summary, Record_Fields(r.plot_text, "Line 13:", 75));
  EXPECT_EQ(lengths, Record_Fields(r.plot_text, "Line 12:", 60));
}

// Each curve gives one head with its point count, thrust and nominal capacity, then its points.
// I5,10X,2ES15.7 spans 5 + 10 + 30 = 45 characters, and three ES15.7 fields also span 45.
void Expect_Sections_Match_Plot(const AnalysisResult& r) {
  std::vector<std::string> heads, points;
  for (const api::SectionResult& s : r.sections) {
    for (const api::MomentCurvatureCurve& c : s.curves) {
      heads.push_back(Printed("(I5,10X,2ES15.7)", static_cast<int>(c.moment.size()),
                              c.axial_thrust, c.nominal_moment_capacity));
      for (std::size_t k = 0; k < c.moment.size(); ++k) {
        points.push_back(Printed("(3ES15.7)", c.moment[k], c.bending_stiffness[k], c.curvature[k]));
      }
    }
  }
  EXPECT_EQ(heads, Record_Fields(r.plot_text, "Line 4", 45));
  EXPECT_EQ(points, Record_Fields(r.plot_text, "Line 5", 45));
}

void Expect_Special_Analyses_Match_Plot(const AnalysisResult& r) {
  std::vector<std::string> py_heads, py_points, stiffness, pushover, buckling;
  for (const api::PYCurve& c : r.py_curves) {
    py_heads.push_back(Printed("(ES15.7,I5)", c.depth, static_cast<int>(c.y.size())));
    for (std::size_t k = 0; k < c.y.size(); ++k) {
      py_points.push_back(Printed("(2ES15.7)", c.y[k], c.p[k]));
    }
  }
  for (const api::StiffnessPoint& k : r.stiffness_matrix) {
    stiffness.push_back(Printed("(8ES15.7)", k.shear, k.moment, k.K22, k.K23, k.K32, k.K33,
                                k.top_deflection, k.top_rotation));
  }
  for (const api::PushoverPoint& p : r.pushover.points) {
    pushover.push_back(Printed("(2I5,6ES15.7)", p.number, p.loading_type, p.top_deflection,
                               p.top_shear, p.max_moment, p.max_shear, p.depth_max_moment,
                               p.depth_max_shear));
  }
  if (r.buckling.computed) {
    buckling.push_back(Printed("(I5,3ES15.7)", static_cast<int>(r.buckling.points.size()),
                               r.buckling.capacity, r.buckling.fit_slope,
                               r.buckling.fit_intercept));
  }
  for (const api::BucklingPoint& b : r.buckling.points) {
    buckling.push_back(
        Printed("(4ES15.7)", b.axial_thrust, b.top_deflection, b.max_moment, b.max_shear));
  }
  std::vector<std::string> plot_buckling = Record_Fields(r.plot_text, "Line 17: Num.", 50);
  for (const std::string& point : Record_Fields(r.plot_text, "Line 18: axial", 60)) {
    plot_buckling.push_back(point);
  }
  // The widths are ES15.7,I5 = 20, 2ES15.7 = 30, 8ES15.7 = 120 and 2I5,6ES15.7 = 10 + 90 = 100.
  EXPECT_EQ(py_heads, Record_Fields(r.plot_text, "Line 7:  p-y curve depth in", 20));
  EXPECT_EQ(py_points, Record_Fields(r.plot_text, "Line 8(", 30));
  EXPECT_EQ(stiffness, Record_Fields(r.plot_text, "Line 15:", 120));
  EXPECT_EQ(pushover, Record_Fields(r.plot_text, "Line 17: point#", 100));
  EXPECT_EQ(buckling, plot_buckling);
}

// Slope and soil modulus are not in the plot file: the head slope is the rotation of Line 13,
// the soil reaction is the secant modulus times the deflection, and the summary depths are where
// the arrays reach their largest magnitudes.
void Expect_Case_Values_Consistent(const AnalysisResult& r) {
  for (const api::LoadCaseResult& lc : r.load_cases) {
    // ASSERT leaves this helper at once when a case has no nodes, because front() and the indexing
    // below need at least one.
    ASSERT_FALSE(lc.depth.empty());
    EXPECT_EQ(lc.slope.front(), lc.top_rotation);
    for (std::size_t i = 0; i < lc.depth.size(); ++i) {
      // Only nodes where both the reaction and the deflection are nonzero are checked. The minus
      // sign means the reaction has the sign opposite to the deflection for a positive modulus.
      if (lc.soil_reaction[i] != 0.0 && lc.deflection[i] != 0.0) {
        EXPECT_DOUBLE_EQ(lc.soil_reaction[i], -lc.soil_modulus[i] * lc.deflection[i]);
      }
    }
    // Returns the index of the first element of largest magnitude. max_element with a less-than on
    // fabs keeps the first of equal maxima, so moments {-5, 3, 5} give index 0.
    const auto largest = [](const std::vector<double>& v) {
      return std::max_element(v.begin(), v.end(),
                              [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
             v.begin();
    };
    EXPECT_EQ(lc.depth_max_moment, lc.depth[largest(lc.moment)]);
    EXPECT_EQ(lc.depth_max_shear, lc.depth[largest(lc.shear)]);
  }
}

// The report's "Number of iterations" lines, case by case.
void Expect_Iterations_As_Reported(const AnalysisResult& r) {
  std::vector<int> reported;
  for (const std::string& line : Lines(r.report_text)) {
    if (line.rfind("Number of iterations", 0) == 0) {
      // The count is read after the '='. stoi skips leading spaces, so "Number of iterations =
      // 7" gives 7.
      reported.push_back(std::stoi(line.substr(line.find('=') + 1)));
    }
  }
  if (reported.empty()) return;  // summary-only reports do not print them
  std::vector<int> collected;
  for (const api::LoadCaseResult& lc : r.load_cases) collected.push_back(lc.iterations);
  // The report is expected to print one such line per load case, in case order.
  EXPECT_EQ(collected, reported);
}

TEST(Api, ResultsOfEveryExampleEqualItsPlotFile) {
  std::set<std::string> kinds;
  for (const fs::path& input : test::Example_Inputs()) {
    // SCOPED_TRACE puts the example's file name into every failure reported inside this iteration.
    SCOPED_TRACE(input.filename().string());
    const AnalysisResult r = Analyze_With_Plot(input);
    ASSERT_TRUE(r.ok()) << r.error_text;
    Expect_Load_Cases_Match_Plot(r);
    Expect_Sections_Match_Plot(r);
    Expect_Special_Analyses_Match_Plot(r);
    Expect_Case_Values_Consistent(r);
    Expect_Iterations_As_Reported(r);
    if (!r.load_cases.empty()) kinds.insert("load cases");
    if (!r.sections.empty()) kinds.insert("sections");
    if (!r.py_curves.empty()) kinds.insert("p-y curves");
    if (!r.stiffness_matrix.empty()) kinds.insert("stiffness");
    if (!r.pushover.points.empty()) kinds.insert("pushover");
    if (!r.buckling.points.empty()) kinds.insert("buckling");
    if (!r.lrfd.empty()) kinds.insert("lrfd");
    // The length study is recorded inside the load cases, so it is looked for case by case.
    for (const api::LoadCaseResult& lc : r.load_cases) {
      if (!lc.length_study.empty()) kinds.insert("length study");
    }
  }
  // The examples must exercise every kind of result, or the comparison above proves little.
  EXPECT_EQ(kinds, (std::set<std::string>{"load cases", "sections", "p-y curves", "stiffness",
                                          "pushover", "buckling", "lrfd", "length study"}));
}

TEST(Api, LRFDPerformanceRowsAsTheReportPrintsThem) {
  const AnalysisResult r =
      Analyze_With_Plot(fs::path(KAVRO_EXAMPLES_DIR) / "lrfd-soft-clay-elastic-pipe.inp");
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.lrfd.size(), 3u);  // three combinations, one elastic section
  for (std::size_t k = 0; k < r.lrfd.size(); ++k) {
    EXPECT_EQ(r.lrfd[k].combination, static_cast<int>(k) + 1);
    EXPECT_TRUE(r.lrfd[k].elastic);
    EXPECT_FALSE(r.lrfd[k].name.empty());
    // Row k is compared with load case k, so combinations map to load cases one to one, in order.
    EXPECT_EQ(r.lrfd[k].top_deflection, r.load_cases[k].top_deflection);
  }
  const AnalysisResult si =
      Analyze_With_Plot(fs::path(KAVRO_EXAMPLES_DIR) / "lrfd-battered-pipe-si.inp");
  // Only rows of nonelastic sections are checked. Each is looked up in the report by its F10.4
  // fraction followed by the pass or fail text, with the spacing the report uses.
  for (const api::LRFDPerformanceRow& row : si.lrfd) {
    if (row.elastic) continue;
    const std::string fraction = Printed("(F10.4)", row.fraction_mobilized);
    EXPECT_NE(si.report_text.find(fraction + "   " + (row.pass ? "   Pass" : " > FAIL <")),
              std::string::npos)
        << fraction;
  }
}

// The unit names and labels come from the run's own input, one USCS example and one SI example.
TEST(Api, UnitsOfTheRun) {
  const AnalysisResult us =
      api::analyze_file(std::string(KAVRO_EXAMPLES_DIR) + "/soft-clay-elastic-pipe.inp");
  const AnalysisResult si =
      api::analyze_file(std::string(KAVRO_EXAMPLES_DIR) + "/sand-drilled-shaft-si.inp");
  EXPECT_EQ(us.units.name, "USCS");
  EXPECT_EQ(us.units.length, "in");
  EXPECT_EQ(us.units.moment, "in-lb");
  EXPECT_EQ(si.units.name, "SI");
  EXPECT_EQ(si.units.length, "m");
  EXPECT_EQ(si.units.moment, "kN-m");
  EXPECT_EQ(us.title.front().substr(0, 10), "Steel pipe");
}

std::string Soft_Clay_Input() {
  return test::Read_File(fs::path(KAVRO_EXAMPLES_DIR) / "soft-clay-elastic-pipe.inp");
}

// Replaces only the first occurrence. A missing text fails the test, but the text is returned
// unchanged so that the caller still runs.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A warning leaves ok() true. Its negative number becomes the run's result and appears once in the
// warning list.
TEST(Api, WarningsWithTheirTexts) {
  // An undrained shear strength of 1500 psf lies above the soft-clay range.
  const AnalysisResult r =
      api::analyze_text(Replaced(Soft_Clay_Input(), "110 500 0.02", "110 1500 0.02"));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.result, -3041);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(r.warnings[0].number, -3041);
  EXPECT_NE(r.warnings[0].text.find("soft clay criteria"), std::string::npos);
}

// The status is the error number plus 100 for input errors (191 for No. 91) and plus 200 for
// runtime errors (210 for No. 10). The loop checks this through status % 100.
struct FailureCase {
  const char* name;
  std::string input;
  api::Outcome outcome;
  int status;
  const char* code;
  const char* text; // a line of the error text
};

TEST(Api, FailuresCarryTheirStatusCodeAndText) {
  // The last case tightens the tolerance to 1.0E-9 and caps the iterations at 30, so the soft-clay
  // example stops without converging, and the expected text quotes that limit.
  const std::vector<FailureCase> cases = {
      {"not an input file", "hello\n", api::Outcome::InputError, 191, "INP00091",
       "**** Input Data Error No. 91 ****"},
      {"unknown block", "KAVROP7\nbad\n", api::Outcome::InputError, 199, "INP00099",
       "The following line is unrecognized or is out-of-order"},
      {"empty input", "", api::Outcome::InputError, 125, "INP00025",
       "Length of input file is 0 bytes."},
      {"no convergence",
       Replaced(Replaced(Soft_Clay_Input(), "Tolerance 1.0E-5", "Tolerance 1.0E-9"),
                "MaxIterations 100", "MaxIterations 30"),
       api::Outcome::RuntimeError, 210, "RUN00010",
       "The analysis failed to converge within the limit of 30 iterations."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AnalysisResult r = api::analyze_text(c.input);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error_number, c.status % 100);
    EXPECT_EQ(r.error_code, c.code);
    EXPECT_NE(r.error_text.find(c.text), std::string::npos) << r.error_text;
  }
}

// A file that cannot be read is a runtime error rather than an input error, and its text names the
// path.
TEST(Api, MissingInputFileIsARuntimeError) {
  const AnalysisResult r = api::analyze_file("/nonexistent/pile.inp");
  EXPECT_EQ(r.outcome, api::Outcome::RuntimeError);
  EXPECT_EQ(r.error_code, "RUN00001");
  EXPECT_NE(r.error_text.find("/nonexistent/pile.inp"), std::string::npos);
}

// Only a report path is given and the plot is kept in memory. The folder must then hold the report
// and NAMES.DAT and nothing else, such as a plot file.
TEST(Api, FilesAreWrittenOnlyWhereAsked) {
  test::RunFolder folder;  // an empty private folder
  api::RunOptions options;
  options.report_path = (folder.dir / "a.out").string();
  options.keep_plot_text = true;
  const AnalysisResult r =
      api::analyze_file(std::string(KAVRO_EXAMPLES_DIR) + "/soft-clay-elastic-pipe.inp", options);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(fs::exists(folder.dir / "a.out"));
  EXPECT_FALSE(r.plot_text.empty());
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.dir)) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::set<std::string>{"NAMES.DAT", "a.out"}));
  // The same report as a run through NAMES.DAT, apart from the header's names, folder and date.
  EXPECT_EQ(folder.Run_Input(Soft_Clay_Input()), 0);
  const std::string api_report = test::Read_File(folder.dir / "a.out");
  const std::string viz_report = folder.Report();
  // Both reports are cut at their first "Problem Title", so only the bodies are compared.
  const std::size_t api_body = api_report.find("Problem Title");
  const std::size_t viz_body = viz_report.find("Problem Title");
  ASSERT_NE(api_body, std::string::npos);
  EXPECT_EQ(api_report.substr(api_body), viz_report.substr(viz_body));
}

// The moment-versus-curvature files are named by the caller, not by a list in the working folder.
TEST(Api, MomentCurvatureFilesWhereTheCallerNamesThem) {
  test::RunFolder folder;
  api::RunOptions options;
  options.moment_curvature_files = {(folder.dir / "mc1.txt").string(),
                                    (folder.dir / "mc2.txt").string()};
  const AnalysisResult r = api::analyze_file(
      std::string(KAVRO_EXAMPLES_DIR) + "/drilled-shaft-soft-clay.inp", options);
  ASSERT_TRUE(r.ok());
  ASSERT_FALSE(r.sections.empty());
  // The file lists the curve of section 1 at its first thrust: moment (in-lb) and curvature.
  const std::vector<std::string> lines = Lines(test::Read_File(folder.dir / "mc1.txt"));
  const api::MomentCurvatureCurve& curve = r.sections[0].curves[0];
  ASSERT_EQ(lines.size(), curve.moment.size());
  // The file's moments are the curve's moments times 1000, so a result of 2.5 is written as 2500.
  // Curvatures are written unchanged.
  EXPECT_EQ(lines.back(), Printed("(2ES15.8)", curve.moment.back() * 1000.0, curve.curvature.back()));
  // mc2.txt is expected exactly when section 1 has more than one curve.
  EXPECT_EQ(fs::exists(folder.dir / "mc2.txt"), r.sections[0].curves.size() > 1);
}

TEST(Api, ResultsJsonHasTheDocumentedKeys) {
  const AnalysisResult r = api::analyze_file(std::string(KAVRO_EXAMPLES_DIR) + "/pushover.inp");
  const nlohmann::json j = nlohmann::json::parse(api::results_to_json(r));
  EXPECT_EQ(j["format"], "kavro-results");
  EXPECT_EQ(j["schema_version"], 1);
  EXPECT_EQ(j["status"]["outcome"], "normal");
  for (const char* key : {"status", "warnings", "units", "analysis_type", "title", "load_cases",
                          "sections", "py_curves", "stiffness_matrix", "pushover", "buckling",
                          "lrfd"}) {
    EXPECT_TRUE(j.contains(key)) << key;
  }
  const nlohmann::json& lc = j["load_cases"][0];
  for (const char* key : {"depth", "deflection", "slope", "moment", "shear", "soil_reaction",
                          "soil_modulus", "bending_stiffness"}) {
    // Every per-node array has one entry per depth.
    EXPECT_EQ(lc[key].size(), r.load_cases[0].depth.size()) << key;
  }
  // nlohmann writes doubles with enough digits to read back the same value, so exact equality
  // holds after parsing.
  EXPECT_EQ(lc["deflection"][0].get<double>(), r.load_cases[0].deflection[0]);
  EXPECT_EQ(j["pushover"]["top_shear"].size(), r.pushover.points.size());
  EXPECT_EQ(j["units"]["length"], "in");
}

// The JSON input form analyses to the very results of the input data file it came from.
TEST(Api, JsonInputGivesTheResultsOfItsInputDataFile) {
  for (const char* name : {"soft-clay-elastic-pipe.inp", "lrfd-battered-pipe-si.inp",
                           "pushover.inp", "drilled-shaft-soft-clay.inp"}) {
    SCOPED_TRACE(name);
    const std::string text = test::Read_File(fs::path(KAVRO_EXAMPLES_DIR) / name);
    const api::Conversion json = api::input_to_json(text);
    ASSERT_TRUE(json.ok()) << json.message;
    api::RunOptions options;
    options.keep_plot_text = true;
    const AnalysisResult from_text = api::analyze_text(text, options);
    const AnalysisResult from_json = api::analyze_json(json.text, options);
    // analyze_input decides the form by itself. Given the JSON text, it must reach the same plot
    // as the input data file.
    const AnalysisResult either = api::analyze_input(json.text, options);
    // The whole results JSON and plot text are compared exactly, not within a tolerance.
    EXPECT_EQ(api::results_to_json(from_json), api::results_to_json(from_text));
    EXPECT_EQ(from_json.plot_text, from_text.plot_text);
    EXPECT_EQ(either.plot_text, from_text.plot_text);
  }
}

TEST(Api, JsonInputFaultsAreInputErrorsNamingTheirPath) {
  const std::string text = Soft_Clay_Input();
  std::string json = api::input_to_json(text).text;
  const std::size_t at = json.find("\"soil_layers\"");
  ASSERT_NE(at, std::string::npos);
  // The unknown key is inserted before "soil_layers", so the text stays well-formed JSON but no
  // longer fits the input form.
  json.insert(at, "\"no_such_key\": 1, ");
  // A truncated text and a well-formed text with an unknown key both give status 192, code
  // INP00092 and no load cases.
  for (const std::string& bad : {std::string("{"), json}) {
    const AnalysisResult r = api::analyze_json(bad);
    EXPECT_EQ(r.outcome, api::Outcome::InputError);
    EXPECT_EQ(r.status, 192);
    EXPECT_EQ(r.error_code, "INP00092");
    EXPECT_TRUE(r.load_cases.empty());
  }
  EXPECT_NE(api::analyze_json(json).error_text.find("no_such_key"), std::string::npos);
}

// Each thread analyses every example in its own order; every result must equal the serial one.
TEST(Api, ThreadsGiveTheSerialResults) {
  const std::vector<fs::path> inputs = test::Example_Inputs();
  api::RunOptions options;
  options.keep_plot_text = true;
  options.keep_messages_text = true;
  std::vector<std::string> serial;
  for (const fs::path& input : inputs) {
    const AnalysisResult r = api::analyze_file(input.string(), options);
    // The messages text is included too, so a difference anywhere in a run's output shows up.
    serial.push_back(api::results_to_json(r) + r.plot_text + r.messages_text);
  }
  constexpr int kThreads = 4;
  // Each thread writes only its own row, and each slot once, so the threads share no slot and need
  // no lock.
  std::vector<std::vector<std::string>> parallel(kThreads, std::vector<std::string>(inputs.size()));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t k = 0; k < inputs.size(); ++k) {
        // Thread t starts at input 5t and wraps around. With 12 inputs, thread 1 runs 5, 6, ...,
        // 11, 0, ..., 4, so the threads work on different files at the same time.
        const std::size_t i = (k + static_cast<std::size_t>(t) * 5) % inputs.size();
        const AnalysisResult r = api::analyze_file(inputs[i].string(), options);
        parallel[static_cast<std::size_t>(t)][i] =
            api::results_to_json(r) + r.plot_text + r.messages_text;
      }
    });
  }
  // All threads are joined before any result is read, so every slot is filled when the comparison
  // starts.
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_EQ(parallel[static_cast<std::size_t>(t)][i], serial[i]) << inputs[i] << " thread " << t;
    }
  }
}

}  // namespace
}  // namespace kavro
