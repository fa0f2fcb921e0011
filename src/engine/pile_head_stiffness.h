// Pile-head stiffness matrix: the lateral stiffness terms of the pile head as functions of the
// head displacement and rotation.
//
// K steps impose growing shears (or displacements) on a head held against rotation and K steps
// impose growing moments (or rotations) on a head held against translation. Each step is a full
// nonlinear analysis of the pile with the node model, p-y curves and bending stiffness of the load
// cases; the head reactions of the converged steps give K22 and K32 (shear and moment per unit
// deflection) and K23 and K33 (shear and moment per unit rotation), reported by the results writer
// after the last step.
//
// The pass loop of one step is shared with the other special analyses that re-solve the pile
// (trial lengths, pushover and buckling steps).
#pragma once

#include "engine/run.h"

namespace kavro {

// How the passes of one step of a special analysis ended.
enum class StepEnd {
  Converged,        // the largest change of deflection is within the tolerance after pass 5
  ExcessDeflection, // the head deflection reached the limit after pass 10
  PassesExhausted,  // no convergence within the iteration limit
  Stopped,          // the run status is set: the caller returns at once
};

struct StepOutcome {
  StepEnd end = StepEnd::Stopped;
  int pass = 0; // the last pass made; the iteration limit + 1 when the passes are exhausted
};

// Reports a head deflection or largest change that is not a number after `pass` and sets the run
// status; returns false when both are numbers.
using NotANumberTest = bool (*)(Run& run, int pass);

// Passes of one step on nodes prepared for it (head conditions, initial moduli and stiffnesses
// set): solve, convergence and excess-deflection tests, soil moduli by the layer loop without the
// first-pass checks, bending stiffness for the head thrust. `not_a_number` may be null (no test).
StepOutcome Run_Step_Passes(Run& run, NotANumberTest not_a_number);

// Bending stiffness of the nonlinear sections for the axial thrust of the current head loading.
void Update_EI_For_Head_Thrust(Run& run);

// Writes the 2K loading steps into entries 1 .. 2K of the load case table: the displaced steps
// 1 .. K, then the rotated steps K + 1 .. 2K, all with the axial thrust of load case 1.
void Set_Stiffness_Loading_Steps(Run& run);

// The whole stiffness analysis when it is requested; load case 1 and the number of load cases are
// as they were afterwards, except after a failure that sets the run status.
void Compute_Pile_Head_Stiffness(Run& run);

} // namespace kavro
