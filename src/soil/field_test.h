// p-y criteria whose curves come from field-test values or straight from the input, without
// bearing-capacity theory, layering correction or slope treatment:
// - loess ("KS Loess"): a hyperbolic curve scaled by the cone tip resistance, reduced for the
//   number of cycles of loading;
// - Piedmont residual soil ("Piedmont"): a logarithmic curve whose initial modulus comes from one
//   of four field tests (SPT, CPT, dilatometer, pressuremeter);
// - elastic subgrade ("Elast SG"): a straight line of slope ks b;
// - user-input curves ("User p-y"): the curves given at the top and bottom of the layer,
//   interpolated linearly in depth.
// The criteria themselves (PY_Loess, PY_Piedmont, PY_Elastic_Subgrade, PY_User_Curves) are
// declared with the others in soil/criteria.h.
#pragma once

#include "input/soil_data.h"

namespace kavro {

// The loess curve of one node: initial modulus Ki and reference deflection yref.
struct LoessCurve {
  double Ki = 0.0;
  double yref = 0.0;
};

// Soil resistance per unit length at relative deflection y' on the loess curve.
double fn_Loess_p(const LoessCurve& c, double y1);

// The Piedmont curve of one node: linear up to y1, logarithmic up to yu, pu beyond.
struct PiedmontCurve {
  double Ei = 0.0; // initial p-y modulus (force / length^3)
  double b = 0.0;  // pile diameter
  double y1 = 0.0; // end of the linear part
  double yu = 0.0; // deflection at which pu is reached
  double pu = 0.0; // ultimate resistance per unit length
};

double fn_Piedmont_p(const PiedmontCurve& c, double y1);

// One user-input curve evaluated at y': level beyond its last point, linear between points.
double fn_User_Curve_p(const UserPYCurve& c, double y1);

} // namespace kavro
