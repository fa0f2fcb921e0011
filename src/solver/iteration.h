// Nonlinear iteration of one load case: the soil moduli and the bending stiffnesses follow the
// deflections and moments they produce, so the pile is solved pass after pass until the largest
// change of nodal deflection is within the convergence tolerance.
#pragma once

#include "engine/run.h"

namespace kavro {

// Runs the passes of the current load case (`run.driver.current_case`) on the nodes built for it.
// Returns the number of passes made. Ends converged, or with the run status set: excess
// deflection (209), no convergence (210, after the analysis of convergence performance), a
// deflection that is not a number (228), or the failure of a called routine.
int Iterate_Load_Case(Run& run);

// Initial soil moduli of a loading: no spring above the ground surface, 50000 below, and the
// initial moduli of vuggy limestone layers. Stops on a failure of that criterion.
void Set_Initial_Soil_Moduli(Run& run);

// The analysis of convergence performance written when the passes are exhausted, with the
// recommendations on the iteration limit and the tolerance (report only).
void Write_Convergence_Failure(Run& run);

} // namespace kavro
