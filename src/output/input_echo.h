// Echo of the input data: the whole input model written back to the report, in the units of the
// input file, before anything is computed.
//
// The echo also makes the checks that need more than one block (pile geometry against the soil
// profile, p-y output depths against the pile, and so on) and stops the run at the first one
// that fails. It changes two things in the input model: the soil layers are made contiguous
// (every layer starts at the bottom of the one above, the first at the ground surface), and a
// negative convergence tolerance is replaced by a usable one.
#pragma once

#include "engine/run.h"

namespace kavro {

// Writes the echo to the report between "Output of input data begun" and "... completed" in the
// run message file; a failed check sets the run status and ends the echo at once.
void Write_Input_Echo(Run& run);

} // namespace kavro
