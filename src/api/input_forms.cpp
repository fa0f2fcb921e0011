// The JSON input form in the API: conversions both ways and analyses of a JSON input.
//
// Until the converter is built, every call fails with a runtime error that says so.
#include "kavro/analysis.h"

namespace kavro::api {

namespace {

constexpr const char* kNotBuilt =
    "**** Runtime Error No. 99 ****\n\nProblem:  The JSON input form is not yet supported by this "
    "version of the engine.\nSolution: Use an input data file.";

Conversion Not_Built() { return Conversion{299, "RUN00099", kNotBuilt, {}}; }

}  // namespace

Conversion input_to_json(const std::string&) { return Not_Built(); }

Conversion json_to_input(const std::string&) { return Not_Built(); }

AnalysisResult analyze_json(const std::string&, const RunOptions&) {
  AnalysisResult result;
  result.outcome = Outcome::RuntimeError;
  result.status = result.result = 299;
  result.error_number = 99;
  result.error_code = "RUN00099";
  result.error_text = kNotBuilt;
  return result;
}

AnalysisResult analyze_input(const std::string& text, const RunOptions& options) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && text[first] == '{') return analyze_json(text, options);
  return analyze_text(text, options);
}

}  // namespace kavro::api
