// Conversions between the input data file and its JSON form, with the outcome a caller can act on.
//
// An input data file is read by the engine's own reader on a fresh run whose channels stay in
// memory, so a file that the reader refuses is refused here with the same input error, code and
// message, and nothing is written anywhere.
#include <cstdio>
#include <exception>
#include <memory>

#include "api/input_json.h"
#include "engine/engine.h"
#include "engine/run_files.h"

namespace kavro {

namespace {

// "INP00094" for input error 94 (status 194), "RUN00041" for runtime error 41 (status 241).
std::string Error_Code(std::int32_t status) {
  char code[16];
  const bool input = status >= 100 && status <= 199;
  std::snprintf(code, sizeof code, "%s%05d", input ? "INP" : "RUN",
                static_cast<int>(input ? status - 100 : status - 200));
  return code;
}

// The error's lines as the reader wrote them to the report, without the blank lines around.
std::string Trimmed_Lines(std::string text) {
  const std::size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of('\n');
  return text.substr(first, last - first + 1) + "\n";
}

ConversionResult Refused(std::int32_t status, std::string code, std::string message) {
  ConversionResult r;
  r.status = status;
  r.code = std::move(code);
  r.message = std::move(message);
  return r;
}

// Status of a conversion stopped by the standard library (out of memory): a fatal stop that is
// neither an input nor a runtime error.
constexpr std::int32_t kConversionFailedStatus = 300;

template <class Convert> ConversionResult Guarded(Convert convert) {
  try {
    return convert();
  } catch (const std::exception& e) {
    return Refused(kConversionFailedStatus, "",
                   std::string("conversion failed: ") + e.what() + "\n");
  }
}

ConversionResult Inp_To_Json(const std::string& inp_text) {
  // The run's tables take several megabytes: never on the stack.
  auto run = std::make_unique<Run>();
  run->input.content = inp_text;
  Check_Input_Not_Empty(*run);
  if (!failed(run->rc)) Read_Input(*run);
  if (failed(run->rc)) {
    end_open_line(run->rc.report);
    end_open_line(run->rc.messages);
    // Every refusal of the reader ends with the premature-end line of the report.
    return Refused(run->rc.status, Error_Code(run->rc.status), Trimmed_Lines(run->rc.report.text));
  }
  ConversionResult r;
  r.text = Problem_To_Json_Text(run->data);
  return r;
}

ConversionResult Json_To_Inp(const std::string& json_text, std::vector<std::string>* line_paths) {
  auto pd = std::make_unique<ProblemData>();
  std::string error;
  if (!Json_Text_To_Problem(json_text, *pd, error)) {
    return Refused(
        kJsonInputErrorStatus, std::string(kJsonInputErrorCode),
        "**** Input Data Error No. 92 ****\n\nProblem:  " + error +
            "\nSolution: Correct the JSON input (docs/input-json.md lists every key).\n");
  }
  ConversionResult r;
  r.text = Problem_To_Inp_Text(*pd, line_paths);
  return r;
}

} // namespace

ConversionResult Inp_Text_To_Json(const std::string& inp_text) {
  return Guarded([&] { return Inp_To_Json(inp_text); });
}

ConversionResult Json_To_Inp_Text(const std::string& json_text) {
  return Guarded([&] { return Json_To_Inp(json_text, nullptr); });
}

ConversionResult Json_To_Inp_Text(const std::string& json_text,
                                  std::vector<std::string>* line_paths) {
  return Guarded([&] { return Json_To_Inp(json_text, line_paths); });
}

bool Looks_Like_Json(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  // A UTF-8 byte order mark may precede the document.
  if (first == std::string_view::npos) return false;
  if (text.substr(first, 3) == "\xEF\xBB\xBF") return Looks_Like_Json(text.substr(first + 3));
  return text[first] == '{';
}

} // namespace kavro
