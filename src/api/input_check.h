// The check of an input without its analysis.
#pragma once

#include <string>

#include "kavro/analysis.h"

namespace kavro::api {

// Reads the input (either form) and writes its echo, which runs the checks made while the input
// is echoed, then stops: the status and error of that stage, with the JSON path of the value an
// input error concerns. Exceptions are left to the caller's guard.
AnalysisResult Check_Input_Text(const std::string& text);

}  // namespace kavro::api
