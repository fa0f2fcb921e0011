// The input data file as a whole: the block loop after the identification line.
#pragma once

#include <string_view>

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

inline constexpr std::string_view kIdentification = "KAVROP7";

// Reads the identification item of the first line; true when it is "KAVROP7".
bool Read_Identification(InputReader& in);

// Reads every block up to and including "END" into `pd`; a failure is the run status.
void Read_Input_Data(InputReader& in, ProblemData& pd, RunControl& rc);

// The error for a line that opens no known block (or a units line that names no unit system).
void Stop_Unrecognized_Line(RunControl& rc, std::string_view line);

}  // namespace kavro
