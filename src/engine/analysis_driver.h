// The analysis driver: what a run computes, in which order, with its progress lines.
#pragma once

#include "engine/run.h"

namespace kavro {

// Section stage, load cases, summary tables and special analyses; ends with the run status.
void Run_Analysis(Run& run);

}  // namespace kavro
