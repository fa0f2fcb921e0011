// The JSON input form in the API: conversions both ways, and analyses of a JSON input, which go
// JSON -> input data file -> the engine's reader, so every check of the input data file applies.
#include <cstdio>

#include "api/input_error_path.h"
#include "api/input_forms.h"
#include "api/input_json.h"
#include "input/line_reader.h"
#include "kavro/analysis.h"

namespace kavro::api {

namespace {

Conversion From(const ConversionResult& r) { return Conversion{r.status, r.code, r.message, r.text}; }

bool Has_Json_Extension(const std::string& path) {
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

}  // namespace

// A JSON input that cannot become an input data file: its input error, nothing analysed.
AnalysisResult Json_Input_Refused(const ConversionResult& r) {
  AnalysisResult result;
  result.outcome = r.status >= 101 && r.status <= 199 ? Outcome::InputError : Outcome::OtherFatal;
  result.status = result.result = r.status;
  result.error_number = r.status >= 101 && r.status <= 199 ? r.status - 100 : 0;
  result.error_code = r.code;
  result.error_text = r.message;
  while (!result.error_text.empty() && result.error_text.back() == '\n') {
    result.error_text.pop_back();
  }
  if (result.outcome == Outcome::InputError) result.error_path = Json_Error_Path(result.error_text);
  return result;
}

Conversion input_to_json(const std::string& input_text) {
  return From(Inp_Text_To_Json(input_text));
}

Conversion json_to_input(const std::string& json_text) {
  return From(Json_To_Inp_Text(json_text));
}

AnalysisResult analyze_json(const std::string& json_text, const RunOptions& options) {
  std::vector<std::string> line_paths;
  const ConversionResult inp = Json_To_Inp_Text(json_text, &line_paths);
  if (inp.status != 0) return Json_Input_Refused(inp);
  AnalysisResult result = analyze_text(inp.text, options);
  if (result.outcome == Outcome::InputError) {
    result.error_path = Input_Error_Path(result, inp.text, line_paths);
  }
  return result;
}

AnalysisResult analyze_input(const std::string& text, const RunOptions& options) {
  if (Looks_Like_Json(text)) return analyze_json(text, options);
  return analyze_text(text, options);
}

// A JSON input is known by its extension or by its first character; its file is read with the
// same limits as an input data file.
bool Is_Json_Input_File(const std::string& path) {
  if (Has_Json_Extension(path)) return true;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  int c = 0;
  while ((c = std::fgetc(f)) == ' ' || c == '\t' || c == '\r' || c == '\n') {
  }
  std::fclose(f);
  return c == '{';
}

AnalysisResult Analyze_Json_File(const std::string& path, const RunOptions& options) {
  InputReader reader;
  // A file that cannot be loaded (unreadable, not a regular file, too large) is reported by the
  // engine itself, as for an input data file.
  if (Load_Input_File(reader, path) != InputLoad::Loaded) return analyze_file_as_input(path, options);
  RunOptions named = options;
  named.input_name = path;
  return analyze_json(reader.content, named);
}

}  // namespace kavro::api
