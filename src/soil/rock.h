// The rock p-y criteria: weak rock ("WeakRock"), vuggy limestone ("Vuggy LS") and massive rock
// ("MassRock").
//
// Weak rock: p rises linearly with the initial modulus Mir = Kir Eir up to y_A, then follows
// 0.5 pur (y / yrm)^0.25 up to the ultimate resistance pur, which grows with the depth into rock
// xr down to three diameters and is reduced by the rock quality (RQD). Vuggy limestone: a
// tri-linear strong-rock curve that drops to a small residual resistance beyond yu. Massive rock
// layers are not analysed: a node in one ends the run. None of these criteria uses the
// equivalent depth; the layers below them use the true depth below the ground surface.
#pragma once

#include "engine/run.h"
#include "soil/py_node.h"

namespace kavro {

// The weak-rock curve of one node.
struct WeakRockCurve {
  PyCurve curve;        // linear part below y_A (modulus Mir) and print grid
  double xr = 0.0;      // depth into rock
  double alpha_r = 0.0; // strength reduction for the rock quality
  double pur = 0.0;     // ultimate resistance
  double Kir = 0.0;     // dimensionless initial modulus factor
  double Mir = 0.0;     // initial modulus of the p-y curve
  double yrm = 0.0;     // k_rm b
  double ya = 0.0;      // end of the linear part
};

// Soil resistance per unit length at deflection y' on the weak-rock curve before modification.
double fn_Weak_Rock_p(const WeakRockCurve& wr, double y1);

// The vuggy-limestone curve of one node.
struct VuggyLimestoneCurve {
  PyCurve curve;   // print grid
  double ya = 0.0; // end of the initial slope
  double pa = 0.0; // resistance at ya
  double Ki = 0.0; // initial slope
  double c = 0.0;  // half the uniaxial compressive strength
  double yu = 0.0; // deflection at which p reaches b c
  double pr = 0.0; // residual resistance beyond yu
};

// Soil resistance per unit length at deflection y' on the vuggy-limestone curve.
double fn_Vuggy_Limestone_p(const VuggyLimestoneCurve& vl, double y1);

// Weak-rock properties versus depth. Each may stop the run: test `failed(run.rc)` afterwards.

// RQD (percent) at depth x; 0 beneath the profile (Input Data Error 31) and when the value lies
// outside 0..100 (Input Data Error 49).
double fn_RQD(Run& run, double x);

// k_rm at depth x, the lower layer's value on an interface above the pile tip; 0 beneath the
// profile.
double fn_Krm(const Run& run, double x);

// Initial modulus of rock of layer j at depth x, linear between the layer's top and bottom
// values; 0 for a layer of zero thickness (Runtime Error 20).
double fn_Eir(Run& run, int j, double x);

} // namespace kavro
