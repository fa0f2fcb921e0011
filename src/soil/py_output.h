// The p-y curves that the analysis used, written out at depths the user lists.
//
// Once per run, after the first load case has converged, the output depths stand in for the
// nodes of the pile: each depth is given to the soil layer that holds it and the layer's criterion
// runs in print mode, which writes one block per depth to the report and one curve to the plot
// file. The curves see the deflections, equivalent depths and below-rock flags of the last pass.
// The node distances and layer ranges of the pile are put back afterwards.
#pragma once

#include "engine/run.h"

namespace kavro {

// Writes the p-y curves at the output depths (plot record Line 6, banner, one block and curve per
// depth). Print mode is on for the duration of the call only. A criterion that stops the run
// makes it return at once, leaving the node model as it stands.
void Report_PY_Curves_At_Depths(Run& run);

// Gives the first `num_depths` node distances (the output depths, shallowest first) to the soil
// layers: i_TopNodeInLayer / i_BottomNodeInLayer then hold ranges of output-depth indices. A
// depth on an interface goes to the lower layer, except the deepest one, which stays with the
// layer it ends.
void Assign_PY_Output_Depths_To_Layers(Run& run, int num_depths);

} // namespace kavro
