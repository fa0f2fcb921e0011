// Readers of the TITLE and OPTIONS blocks.
#pragma once

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

// Five title lines, whatever they hold.
void Read_Title(InputReader& in, ProblemData& pd, RunControl& rc);

// The eighteen option lines (nineteen with the interaction code), with their checks.
void Read_Options(InputReader& in, ProblemData& pd, RunControl& rc);

}  // namespace kavro
