// The linear pile of the special-analysis tests: an elastic section on a uniform subgrade, and
// the exact head values it must reproduce (defined in pile_head_stiffness_test.cpp).
#pragma once

#include <memory>

#include "engine/run.h"

namespace kavro::test {

struct LinearPileHead {
  double y, slope, moment, shear;
};

// Head values of a pile of length L on a subgrade k with axial thrust Q and a free tip, for the
// head conditions of loading type 1 to 5 with condition values c1 and c2.
LinearPileHead Exact_Linear_Pile_Head(double EI, double k, double Q, double L, int type, double c1,
                                      double c2);

// A vertical pile of one elastic section of stiffness EI and length L without soil layers (the
// initial soil modulus then acts as a linear subgrade), in USCS units, with one load case.
std::unique_ptr<Run> Linear_Pile_Run(double EI, double L, int increments, double V, double Q);

}  // namespace kavro::test
