// The lateral analysis of the pile, load case by load case: the pile model of the run and, for
// each case, the node model, the nonlinear solution and its report.
#pragma once

#include "engine/run.h"

namespace kavro {

// Soil layers made contiguous from the ground surface and the first node positions, before the
// section stage (which reads the node distances).
void Prepare_Pile_Model(Run& run);

// Nodes, nonlinear solution, progress lines, results and plot records of load case i.
void Analyze_Load_Case(Run& run, int i);

// A case with imposed head deflection and moment that fails to converge is still reported and
// completed; the run ends at the driver's next status test.
bool Reported_Despite_Failure(const Run& run, int i);

} // namespace kavro
