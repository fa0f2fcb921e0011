// The soft-clay p-y criteria: the Matlock curve with J = 0.5 ("SoftClay") and with J taken from
// the layer's data ("SoftClyJ").
//
// p rises as the cube root of y / y50 to half the ultimate resistance pu at y50 and reaches pu at
// 8 y50 under static loading. Under cyclic loading the curve is capped at 0.72 pu beyond 3 y50 and,
// above the transition depth Xr, degrades to a residual resistance that grows linearly with depth.
#pragma once

#include "engine/run.h"
#include "soil/py_node.h"

namespace kavro {

// The soft-clay curve of one node.
struct SoftClayCurve {
  PyCurve curve;         // small-deflection rule and print grid
  bool b_Cyclic = false; // loading type of the run
  double y50 = 0.0;      // deflection at half the ultimate resistance
  double xeq = 0.0;      // equivalent depth
  double Xr = 0.0;       // transition depth
  double pu = 0.0;       // ultimate resistance (static)
  double pu_c = 0.0;     // cyclic plateau
  double pu_cr = 0.0;    // cyclic residual resistance
};

// Soil resistance per unit length at deflection y' on the curve before modification.
double fn_Soft_Clay_p(const SoftClayCurve& sc, double y1);

// Criteria of the dispatch: every node of layer j in the current node range.

} // namespace kavro
