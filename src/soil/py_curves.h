// The p-y pass: every soil layer's criterion updates the secant soil moduli of its nodes.
//
// The solver calls `Compute_PY_Curves` once before the first solver pass of a load case and once
// after every pass; each criterion evaluates its curve at the nodes' new deflections and stores
// Es = p / y. Layers are processed top down, so the ultimate-resistance totals of the layers above
// are complete when a layer computes its equivalent depth. Criteria are selected by their soil type
// code; one that this build does not have yet stops the run with a clear runtime error.
#pragma once

#include "engine/run.h"

namespace kavro {

// Soil moduli for pass `iteration` of the load case (1 on the first). The call made before the
// first solver pass (`b_InPassLoop` false) also replaces moduli that are not numbers by 0; the
// calls made after each solver pass (`b_InPassLoop` true) do not. On the first pass a layer too
// thin to hold a node stops the run (Runtime Error 29).
void Compute_PY_Curves(Run& run, int iteration, bool b_InPassLoop);

// The call before the first solver pass: Compute_PY_Curves(run, 1, false).
void Compute_PY_Curves(Run& run);

// Runs the criterion of layer j over the node range set in `run.soil` (i_FirstNode ..
// i_LastNode), in the mode set there. False when the layer's code names no criterion ("Frz Soil",
// "Undefined"): its nodes are left as they are.
bool Run_PY_Criterion(Run& run, int j);

// True for the criteria below which the layering correction is not used.
bool Is_Rock_Type_Layer(const Run& run, int j);

} // namespace kavro
