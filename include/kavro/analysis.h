// kavro library API: run an analysis of a laterally loaded pile from a program and get its
// results as data.
//
//   kavro::api::RunOptions options;                       // no files written
//   kavro::api::AnalysisResult r = kavro::api::analyze_file("pile.inp", options);
//   if (r.ok()) std::printf("%g\n", r.load_cases[0].deflection[0]);
//
// The input is an input data file (a path or its text) or the JSON input form. Nothing is read
// from or written to the working directory: the report, the plot output file and the run message
// file are written only where `RunOptions` names a path, and their texts can be returned instead.
// Every call builds its own run context, so analyses may run in several threads at once. No
// function throws; a failure is a status in the result.
//
// Result values are in the computation units of the run (see `Units`): pounds and inches for US
// customary units, kilonewtons and metres for SI, the user's force and length for GENERAL units;
// moment-curvature tables are in kips and inches (US) or kilonewtons and metres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32)
#define KAVRO_API __declspec(dllexport)
#else
#define KAVRO_API __attribute__((visibility("default")))
#endif

namespace kavro::api {

// Version of the structure of `AnalysisResult` and of its JSON form.
inline constexpr int kResultsSchemaVersion = 1;

enum class Outcome {
  Normal,       // the analysis went to its end (with or without warnings)
  InputError,   // the input was refused: status 100 + N for input error N
  RuntimeError, // the analysis stopped: status 200 + N for runtime error N
  OtherFatal,   // any other fatal stop (for example a massive-rock layer holding a node)
};

// Where the three output files go and what else the caller wants back. An empty path writes no
// file; with no path and no text kept, the output is not even formatted.
struct RunOptions {
  std::string report_path;
  std::string plot_path;
  std::string messages_path;
  bool keep_report_text = false;
  bool keep_plot_text = false;
  bool keep_messages_text = false;
  // Names of the moment-versus-curvature files: entry (s - 1) * T + k names the file of section s
  // at axial thrust k (T thrusts per section); no file is written for a missing entry.
  std::vector<std::string> moment_curvature_files;
  // Shown in the report header: the input's name when the input is text, the user and company.
  std::string input_name = "input.inp";
  std::string user_name;
  std::string company_name;
};

// Labels of the units in which the results are given.
struct Units {
  std::int32_t system = 0; // 1 US customary, 2 SI, 3 GENERAL
  std::string name;        // "USCS", "SI", "GENERAL"
  std::string length;      // depth, deflection, pile length
  std::string force;       // shear, axial thrust
  std::string moment;
  std::string force_per_length;  // soil reaction p
  std::string modulus;           // soil modulus Es (force per length squared)
  std::string bending_stiffness; // EI
  std::string rotation;          // slope, pile-head rotation
  // Moment-curvature tables and their capacities.
  std::string section_force;
  std::string section_moment;
  std::string section_stiffness;
  std::string curvature;
};

struct Warning {
  std::int32_t number = 0; // negative, as in the report (-355)
  std::int32_t count = 0;  // times it was recorded
  std::string text;        // its explanation, as the warning summary prints it
};

// Pile-head loading of a load case: the loading type says what the two conditions are.
//   1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness,
//   4 deflection and moment, 5 deflection and slope.
struct HeadLoading {
  std::int32_t loading_type = 0;
  double condition1 = 0.0;
  double condition2 = 0.0;
  double axial_thrust = 0.0;
};

struct LengthStudyPoint {
  double pile_length = 0.0;
  double top_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
};

// Results of one load case (or LRFD combination), node by node from the pile head down.
struct LoadCaseResult {
  std::int32_t number = 0;
  HeadLoading head;
  std::vector<double> depth; // along the pile axis, below the pile head
  std::vector<double> deflection;
  std::vector<double> slope;
  std::vector<double> moment;
  std::vector<double> shear;
  std::vector<double> soil_reaction;
  std::vector<double> soil_modulus; // secant modulus Es of the p-y curve
  std::vector<double> bending_stiffness;
  // Pile-head and maximum values (the summary table row).
  double top_deflection = 0.0;
  double top_rotation = 0.0;
  double top_shear = 0.0;
  double max_moment = 0.0;
  double depth_max_moment = 0.0;
  double max_shear = 0.0;
  double depth_max_shear = 0.0;
  // Convergence: passes of the iteration and the largest change of deflection of the last pass.
  std::int32_t iterations = 0;
  double last_deflection_change = 0.0;
  std::vector<LengthStudyPoint> length_study; // pile-head deflection versus pile length
};

// Moment-curvature relation of one section at one axial thrust.
struct MomentCurvatureCurve {
  double axial_thrust = 0.0;
  double nominal_moment_capacity = 0.0;
  std::vector<double> moment;
  std::vector<double> bending_stiffness;
  std::vector<double> curvature;
};

struct SectionResult {
  std::int32_t number = 0;
  std::string kind; // "nonlinear", "elastic", "elastic-plastic", "user M-EI"
  std::vector<MomentCurvatureCurve> curves; // one per axial thrust
};

struct PYCurve {
  std::int32_t number = 0;
  double depth = 0.0;
  std::string criterion; // "soft clay", "API sand", ...
  std::vector<double> y;
  std::vector<double> p;
};

// One point of the pile-head stiffness analysis (magnitudes).
struct StiffnessPoint {
  double shear = 0.0;
  double moment = 0.0;
  double K22 = 0.0;
  double K23 = 0.0;
  double K32 = 0.0;
  double K33 = 0.0;
  double top_deflection = 0.0;
  double top_rotation = 0.0;
};

struct PushoverPoint {
  std::int32_t number = 0;
  std::int32_t loading_type = 0; // 4 free head (deflection and moment), 5 fixed head
  double top_deflection = 0.0;
  double top_shear = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  double depth_max_moment = 0.0;
  double depth_max_shear = 0.0;
};

struct Pushover {
  bool computed = false;
  std::int32_t free_head_steps = 0;
  std::int32_t fixed_head_steps = 0;
  std::int32_t fixity = 0;
  std::vector<PushoverPoint> points;
};

struct BucklingPoint {
  double axial_thrust = 0.0;
  double top_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
};

struct Buckling {
  bool computed = false;
  double capacity = 0.0;
  double fit_slope = 0.0;     // a of the hyperbolic fit
  double fit_intercept = 0.0; // b of the hyperbolic fit
  std::vector<BucklingPoint> points;
};

// One row of the LRFD performance table: largest moment of a section under a combination
// against its factored capacity. `elastic` sections have no capacity (pass is then true and
// capacity and fraction are 0).
struct LRFDPerformanceRow {
  std::int32_t combination = 0;
  std::int32_t section = 0;
  double resistance_factor = 0.0;
  bool elastic = false;
  double factored_capacity = 0.0;
  double max_moment = 0.0;
  double fraction_mobilized = 0.0;
  bool pass = true;
  double max_shear = 0.0;
  double top_deflection = 0.0;
  double top_rotation = 0.0;
  std::string name;
};

struct AnalysisResult {
  Outcome outcome = Outcome::Normal;
  std::int32_t status = 0;      // the run status: 0, 100 + N, 200 + N or another positive code
  std::int32_t result = 0;      // what VIZ would return: status, or 0 / -N / -300 for warnings
  std::int32_t error_number = 0; // N of input error N or runtime error N
  std::string error_code;        // "INP00091", "RUN00010"; empty after a normal end
  std::string error_text;        // the message block of the error (Problem: ... Solution: ...)
  // JSON path of the input value an input error concerns, in the JSON input form's notation
  // ("soil_layers[2].cohesion_top", zero-based); empty when no single value can be named.
  std::string error_path;
  std::vector<Warning> warnings;
  Units units;
  std::int32_t analysis_type = 0;
  std::vector<std::string> title;
  std::vector<LoadCaseResult> load_cases;
  std::vector<SectionResult> sections;
  std::vector<PYCurve> py_curves;
  std::vector<StiffnessPoint> stiffness_matrix;
  Pushover pushover;
  Buckling buckling;
  std::vector<LRFDPerformanceRow> lrfd;
  // The output texts the caller asked to keep.
  std::string report_text;
  std::string plot_text;
  std::string messages_text;

  bool ok() const { return outcome == Outcome::Normal; }
};

// Analyses the input at `path`: the JSON input form when the name ends in .json or the text
// starts with '{', an input data file otherwise.
KAVRO_API AnalysisResult analyze_file(const std::string& path, const RunOptions& options = {});

// Analyses an input data file held in memory.
KAVRO_API AnalysisResult analyze_text(const std::string& input_text,
                                      const RunOptions& options = {});

// Analyses the JSON input form (docs/input-json.md); a JSON that cannot be converted is an input
// error naming the JSON path of the offending value.
KAVRO_API AnalysisResult analyze_json(const std::string& json_text,
                                      const RunOptions& options = {});

// Analyses either form: JSON when the text starts with '{', an input data file otherwise.
KAVRO_API AnalysisResult analyze_input(const std::string& text, const RunOptions& options = {});

// Reads and checks the input (either form, as analyze_input) without analysing it: the outcome,
// status and error of reading it and of the checks made while it is echoed (pile properties, soil
// layering, cyclic loading), with `error_path`; no results and no output texts. Checks that need
// the analysis (soil strength at a pile node, for example) are left to the run.
KAVRO_API AnalysisResult check_input(const std::string& text);

// The results as JSON text (docs/results-json.md).
KAVRO_API std::string results_to_json(const AnalysisResult& result);

// Conversions between the input data file and its JSON form. On failure `status` is the input
// error's run status and `message` says why; `text` is empty.
struct Conversion {
  std::int32_t status = 0;
  std::string code;
  std::string message;
  std::string text;
  bool ok() const { return status == 0; }
};
KAVRO_API Conversion input_to_json(const std::string& input_text);
KAVRO_API Conversion json_to_input(const std::string& json_text);

} // namespace kavro::api
