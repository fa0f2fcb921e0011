// Results report of one converged load case: heading, pile-head conditions, the table of nodal
// results, the stress note and the output summary; the nodal plot records (Lines 9 and 10); and
// the pile-head and maximum values that the summary tables print after the last case. The same
// writer reports the pile-head stiffness matrix after the last step of that analysis.
#pragma once

#include <cstdint>

#include "engine/run.h"

namespace kavro {

// Reports load case L (1-based) after its solution converged in `iterations` passes. While the
// pile-head stiffness analysis runs it prints nothing and keeps the step's pile-head reactions;
// after its last step it writes the stiffness matrix report.
void Write_Load_Case_Results(Run& run, int load_case, int iterations);

// Stiffness matrix report after the last step of the pile-head stiffness analysis: the terms
// K22 and K32 of the displaced steps and K23 and K33 of the rotated steps, from the head
// reactions kept for each step, with their plot records (Lines 14 and 15).
void Write_Stiffness_Matrix_Report(Run& run);

// Heading of the buckling results, written after the last load case when a buckling analysis
// follows; `fixity` 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness.
void Write_Buckling_Heading(Channel& report, std::int32_t fixity);

} // namespace kavro
