// Strength of massive rock versus depth, for the Hoek-Brown rock layers.
//
// The lookup follows the strength lookup of the soil profile (interpolation inside a layer, the
// class rules on a layer interface, the same depth tolerances), with one difference: on an
// interface at the pile tip it returns the uniaxial compressive strength of intact rock of the
// profile point. Its messages name rock strength instead of soil shear strength.
#pragma once

#include "engine/run.h"

namespace kavro {

// Uniaxial compressive strength at depth x (psi or kPa); sets `b_AtNode` and `b_AtTip`. After
// the call the caller tests `failed(run.rc)`.
double fn_HB_qu_at_DepthX(Run& run, double x);

} // namespace kavro
