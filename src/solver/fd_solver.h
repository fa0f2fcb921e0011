// Finite-difference solution of the laterally loaded beam-column for one pass:
//
//   EI y'''' + Q y'' + Es y = w
//
// with central differences on the equally spaced nodes of the pile model. A recursion runs from
// the tip (zero moment, tip shear) up to the head, a small dense system imposes the pile-head
// conditions on the imaginary nodes above the head, and a back-substitution runs down the pile.
#pragma once

#include "engine/run.h"
#include "solver/pile_model.h"

namespace kavro {

// Pile-head conditions and axial thrust of the loading to be solved; resets the tip shear.
void Set_Head_Conditions(Run& run, const PileHeadLoad& load);

// Solves the deflections of every node for the current stiffnesses, soil moduli and loads, and
// updates the convergence measures. On a small pivot the run stops (status 211) and the
// deflections are left as they were.
void Solve_Pile_Deflections(Run& run, int pass);

// Gaussian elimination without row exchanges of the `size` by `size` system held in `work.A`
// and `work.B`; the solution goes to `work.X`. False (after the error report) on a small pivot.
bool Solve_Head_System(Run& run, int size);

// Moment, shear, slope and combined stress of node m from the current deflections. Nodes are
// processed in ascending order: the shear of node m uses the stored moment of node m-1. Returns
// the cross-section properties of the node.
PileProperties Compute_Nodal_Results(Run& run, int m);

} // namespace kavro
