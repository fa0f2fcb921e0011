// JSON inputs given as files, for the API's analyses of a path.
#pragma once

#include <string>

#include "api/input_json.h"
#include "kavro/analysis.h"

namespace kavro::api {

// True when the file at `path` is a JSON input: by its extension (.json) or its first character.
bool Is_Json_Input_File(const std::string& path);

// Analyses the JSON input in the file at `path`, read with the limits of an input data file; the
// report header names that file.
AnalysisResult Analyze_Json_File(const std::string& path, const RunOptions& options);

// The result of a JSON input that cannot become an input data file: its input error (with the
// path the error names), nothing analysed.
AnalysisResult Json_Input_Refused(const ConversionResult& r);

// Analyses the file at `path` as an input data file, whatever it holds.
AnalysisResult analyze_file_as_input(const std::string& path, const RunOptions& options);

}  // namespace kavro::api
