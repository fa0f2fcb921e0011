// Input errors as the browser app shows them: the JSON path of the value, the error's number,
// code and text.
#pragma once

#include <cstdint>
#include <string>

#include "kavro/analysis.h"

namespace kavro::web {

struct InputErrorItem {
  std::string path; // "soil_layers[2].cohesion_top", or "" when no value can be named
  std::int32_t number = 0;
  std::string code; // "INP00012"
  std::string text;
};

// The input error of a refused run, or of a failed check of the input; none after any other end.
bool Input_Error_Of(const api::AnalysisResult& result, InputErrorItem& item);

// The item as a JSON object text.
std::string Item_Json(const InputErrorItem& item);

} // namespace kavro::web
