// The JSON path of the input value that an input error concerns.
#pragma once

#include <string>
#include <vector>

#include "kavro/analysis.h"

namespace kavro::api {

// Path named by a JSON input error (number 92): its problem line starts with the path.
std::string Json_Error_Path(const std::string& error_text);

// Path of an input error of a run of the input data file written from a JSON input.
// `line_paths` holds the JSON path of each line of that file; `inp_text` is the file, read again
// to learn the line at which the reader stopped when the error was found while reading.
std::string Input_Error_Path(const AnalysisResult& result, const std::string& inp_text,
                             const std::vector<std::string>& line_paths);

} // namespace kavro::api
