// Stages of the analysis that this build does not run yet.
//
// Each one stops the run with a runtime error that names what is missing, so that an input which
// needs it never ends as a silent success. The stand-ins live in pending_*.cpp, one file per
// stage; a stage's stand-in file is deleted when its unit is built, and its declaration moves to
// that unit's header.
#pragma once

#include "engine/run.h"

namespace kavro {

// Special analyses, each run only when its option is set.
void Compute_Pile_Head_Stiffness(Run& run);
void Compute_Pushover(Run& run);
void Compute_Pile_Buckling(Run& run);

}  // namespace kavro
