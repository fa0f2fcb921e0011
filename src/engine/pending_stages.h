// Stages of the analysis that this build does not run yet.
//
// Each one stops the run with a runtime error that names what is missing, so that an input which
// needs it never ends as a silent success. The stand-ins live in pending_*.cpp, one file per
// stage; a stage's stand-in file is deleted when its unit is built, and its declaration moves to
// that unit's header.
#pragma once

#include "engine/run.h"

namespace kavro {

// Echo of the input data, with the checks that span several blocks.
void Write_Input_Echo(Run& run);

// Layer geometry of the soil profile and the first node positions of the pile.
void Prepare_Pile_Model(Run& run);

// Section properties, capacities and moment-curvature tables of the current section.
void Analyze_Pile_Section(Run& run);

// Layer geometry, nodes, p-y curves and the nonlinear solution of one load case.
void Analyze_Load_Case(Run& run, int load_case);

// Summary tables of all load cases.
void Write_Summary_Tables(Run& run);

// Special analyses, each run only when its option is set.
void Compute_Pile_Head_Stiffness(Run& run);
void Compute_Pushover(Run& run);
void Compute_Pile_Buckling(Run& run);

}  // namespace kavro
