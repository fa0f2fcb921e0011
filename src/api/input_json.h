// The JSON form of the input data file, both ways, and the input data file written from the
// input model.
//
// Every value of the JSON form is in the units of the file's unit system (SI section dimensions
// in millimetres, angles in degrees), exactly as the input data file states it; docs/input-json.md
// lists every key. An input data file becomes JSON through the engine's own reader, so a file that
// the reader refuses is refused here with the same input error. JSON becomes an input data file
// through the input model (ProblemData) and the writer of the file; an analysis of a JSON input
// then reads that text with the normal reader, so every check of the input data file applies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/problem_data.h"

namespace kavro {

// Input error of a JSON input that is malformed, has an unknown key, a value of the wrong type or
// a missing required value: the message names the JSON path of the value.
inline constexpr std::int32_t kJsonInputErrorStatus = 192;
inline constexpr std::string_view kJsonInputErrorCode = "INP00092";

inline constexpr std::string_view kInputJsonFormat = "kavro-input";
inline constexpr int kInputJsonSchemaVersion = 1;

// Outcome of a conversion: status 0 when it worked; otherwise the run status of the input
// error (100 + N) with its eight-character code ("INP00090") and the message lines.
struct ConversionResult {
  std::int32_t status = 0;
  std::string code;
  std::string message;
  std::string text;
};

// Input data file text -> JSON (pretty, 2-space indent).
ConversionResult Inp_Text_To_Json(const std::string& inp_text);

// JSON text -> input data file text. Nothing is analysed.
ConversionResult Json_To_Inp_Text(const std::string& json_text);
// The same, with the JSON path of what each line of the text holds (see Problem_To_Inp_Text).
ConversionResult Json_To_Inp_Text(const std::string& json_text,
                                  std::vector<std::string>* line_paths);

// True when the first non-blank character of `text` is '{'.
bool Looks_Like_Json(std::string_view text);

// The lower-level steps, for callers that hold an input model.

// The JSON form of an input model as the reader filled it (pretty, 2-space indent, final line end).
std::string Problem_To_Json_Text(const ProblemData& pd);

// Fills `pd` (freshly value-initialised) with the members that the input data file states.
// False with `error` ("soil_layers[2].cohesion_top: missing required value") on the first fault.
bool Json_Text_To_Problem(const std::string& json_text, ProblemData& pd, std::string& error);

// The input data file that, read by the engine's reader, fills the same members as `pd`.
std::string Problem_To_Inp_Text(const ProblemData& pd);
// The same, with the JSON path of what each line holds ("soil_layers[2]", "sections[0].diameter",
// "" for block headers and the end line): entry i for line i + 1 of the text.
std::string Problem_To_Inp_Text(const ProblemData& pd, std::vector<std::string>* line_paths);

} // namespace kavro
