// `kavro convert`: the input data file to its JSON form and back. Nothing is analysed; a file
// that the engine's reader refuses, or a JSON input with a fault, is refused with its input error.
#include "cli/convert_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kavro/analysis.h"
#include "cli/run_outcome.h"

namespace kavro {

namespace {

bool Read_Whole_File(const std::string& path, std::string& text) {
  // Read in binary so line ends reach the converter unchanged; only a hard read error (badbit)
  // counts as failure, so an empty file reads as empty text.
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  text = ss.str();
  return !f.bad();
}

bool Write_Output(const std::string& path, const std::string& text) {
  // An empty path means standard output, which is flushed so that a failed write is seen here.
  if (path.empty()) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
  }
  std::ofstream f(path, std::ios::binary);
  f << text;
  f.close();
  return !f.fail();
}

bool Looks_Like_Json(const std::string& text) {
  // The first non-whitespace character being { marks JSON; empty or all-blank text counts as an
  // input data file.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string::npos && text[first] == '{';
}

} // namespace

int Convert_Command(const ConvertArguments& args) {
  std::string text;
  if (!Read_Whole_File(args.input, text)) {
    std::fprintf(stderr, "kavro: cannot read %s\n", args.input.c_str());
    return kExitUsage;
  }
  const bool to_json = args.to == "json";
  // Refuses a conversion to the form the file already has, such as a JSON input with --to json.
  if (Looks_Like_Json(text) == to_json) {
    std::fprintf(stderr, "kavro: %s is already %s\n", args.input.c_str(),
                 to_json ? "in the JSON form" : "an input data file");
    return kExitUsage;
  }
  const api::Conversion result = to_json ? api::input_to_json(text) : api::json_to_input(text);
  if (result.status != 0) {
    std::fprintf(stderr, "%s", result.message.c_str());
    // The status less 100 is printed as the input error number, so a status of 112 prints as No.
    // 12.
    std::fprintf(stderr, "kavro: %s refused: input error No. %d (%s)\n", args.input.c_str(),
                 static_cast<int>(result.status - 100), result.code.c_str());
    return Is_Input_Error(result.status) ? kExitInputError : kExitRunFailed;
  }
  if (!Write_Output(args.output, result.text)) {
    std::fprintf(stderr, "kavro: cannot write %s\n", args.output.c_str());
    return kExitUsage;
  }
  return kExitNormal;
}

} // namespace kavro
