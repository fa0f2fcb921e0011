// Pile properties that the p-y criteria read at a distance along the pile.
//
// The soil library sits below the pile model in the build, so it reads the two properties it needs
// straight from the input: the pile diameter from the pile property profile, and the distributed
// lateral load averaged over a node's tributary length (for the soil-movement load).
#pragma once

#include "input/problem_data.h"

namespace kavro {

// Diameter (width that the soil sees) at distance s from the pile head: linear between the
// profile points, the deepest point's value at and beyond the last one.
double fn_Pile_Diameter_At(const ProblemData& pd, double s);

// Distributed lateral load of the node at distance s, for increment length h and pile length L:
// the load integrated over the node's tributary length, divided by that length (h inside the pile,
// h/2 at the head and the tip); 0 without distributed load.
double fn_Distributed_Load_At(const ProblemData& pd, double s, double h, double L);

} // namespace kavro
