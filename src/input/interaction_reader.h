// Readers of the soil-interaction and special-analysis blocks of the input data file, their
// checks against the pile and the ground surface, and their conversion to computation units.
//
// Each reader starts at the line after its header and consumes exactly the lines of its block.
// A block switched off by its analysis option is left unread: its header stands alone.
#pragma once

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

// "PILE BATTER AND SLOPE": ground slope and pile batter angles, degrees in the file.
void Read_Batter_And_Slope(InputReader& in, ProblemData& pd, RunControl& rc);

// "TIP SHEAR": shear resistance curve at the pile tip.
void Read_Tip_Shear(InputReader& in, ProblemData& pd, RunControl& rc);

// "SOIL MOVEMENTS": free-field soil movement profile (read only with soil movements on).
void Read_Soil_Movements(InputReader& in, ProblemData& pd, RunControl& rc);

// "GROUP EFFECT FACTORS" and "GROUPEFF": p-y modification factors for group action. Its row
// count replaces the one preset by the p-y modifier option.
void Read_PY_Multipliers(InputReader& in, ProblemData& pd, RunControl& rc);

// "DEPTHS OF PRINTED P-Y CURVES": depths at which p-y curves are reported (read only with p-y
// curve output on); sorted and freed of repeated depths.
void Read_PY_Output_Depths(InputReader& in, ProblemData& pd, RunControl& rc);

// "FOUNDATION STIFFNESS": control data of the pile-head stiffness matrix.
void Read_Stiffness_Data(InputReader& in, ProblemData& pd, RunControl& rc);

// "PILE PUSHOVER ANALYSIS DATA": control data of the pushover analysis.
void Read_Pushover_Data(InputReader& in, ProblemData& pd, RunControl& rc);

// "PILE BUCKLING ANALYSIS DATA": control data of the buckling analysis.
void Read_Buckling_Data(InputReader& in, ProblemData& pd, RunControl& rc);

// Checks made while the input is echoed, on values still in the units of the file. Each writes
// its input error, stops the run and returns false on the first failure.

// The tip shear curve starts at zero displacement and its displacements increase.
bool Check_Tip_Shear_Curve(const ProblemData& pd, RunControl& rc);

// Every p-y output depth lies between the ground surface `Xgs` and the pile tip `pile_length`
// (only when p-y curve output is on).
bool Check_PY_Output_Depths(const ProblemData& pd, double pile_length, double Xgs, RunControl& rc);

// The p-y modifier table does not start above the ground surface (not for a bending-stiffness
// only run).
bool Check_PY_Multiplier_Depth(const ProblemData& pd, double Xgs, RunControl& rc);

// USCS only: depths of the soil movement profile, of the p-y output depths and of the p-y
// modifier table from feet to inches. The caller converts at most once per run.
void Convert_Interaction_Units(ProblemData& pd);

} // namespace kavro
