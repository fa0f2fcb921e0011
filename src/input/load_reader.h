// Readers of the loading blocks of the input data file and the end-of-input thrust list.
//
// Each block reader starts at the line after its header and consumes exactly the lines of its
// block. On a fatal input error it writes the message, stops the run and returns at once.
// Nothing these blocks hold is converted to computation units after the echo.
#pragma once

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

// "LOADING": pile-head load cases and the distributed lateral load.
void Read_Loading(InputReader& in, ProblemData& pd, RunControl& rc);

// "AXIAL THRUST LOADS": the axial thrusts of a run that computes only the nonlinear bending
// properties of the sections; stored as the thrusts of the load cases, sorted ascending.
void Read_Axial_Thrust_Loads(InputReader& in, ProblemData& pd, RunControl& rc);

// "LRFD FACTORS AND CASES": load factors, resistance factors and names of the combinations.
void Read_LRFD_Factors(InputReader& in, ProblemData& pd, RunControl& rc);

// "LRFD LOADS": the unfactored load groups.
void Read_LRFD_Loads(InputReader& in, ProblemData& pd, RunControl& rc);

// Run on "END": the distinct axial thrusts, ascending, at which the sections' nonlinear
// bending stiffness is computed (from the LRFD load groups or from the load cases).
void Build_Axial_Thrust_List(ProblemData& pd, RunControl& rc);

} // namespace kavro
