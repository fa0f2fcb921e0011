// Equivalent depth of a layer top: the depth at which the layer's own soil, started at the ground
// surface, reaches the ultimate resistance of the layers above it.
#include "soil/layered_soil.h"

#include <cmath>
#include <numbers>

#include "engine/single_precision.h"
#include "input/soil_types.h"
#include "soil/soil_properties.h"

namespace kavro {

namespace {

// Cumulative resistance of the imagined soil column, integrated in steps from the surface; the
// first step that passes the resistance above is interpolated.
struct StepSearch {
  double previous = 0.0; // total before the current step
  double total = 0.0;    // total after it
};

// Equivalent depth inside the step that ends at z, where the total passes F.
double Interpolate_In_Step(double z, double dz, const StepSearch& s, double F) {
  return z - dz * (s.total - F) / (s.total - s.previous);
}

// Soft clays: closed form on both sides of the transition depth Xr.
double Soft_Clay_Depth(const LayerParameters& p, bool b_Cyclic, double F) {
  const double b = p.b, c = p.c, gamma = p.gamma, J = p.J;
  const double Xr = 6.0 * b * c / (J * c + b * gamma);
  double pu_deep = 9.0 * c * b;
  if (b_Cyclic) pu_deep *= sp(0.72f);
  const double F_Xr =
      b_Cyclic ? (1.5 * Xr * b * c + c * Xr * Xr / 6.0 + Xr * Xr * b * gamma / 3.0) * sp(0.72f)
               : ((3.0 * c + J * Xr * gamma) * b + 0.25 * Xr * c) * Xr;
  if (F_Xr < F) return Xr + (F - F_Xr) / pu_deep;
  const double q = 0.25 * c + 0.5 * b * gamma;
  const double bc3 = 3.0 * b * c;
  return (std::sqrt(bc3 * bc3 + 4.0 * F * q) - bc3) / (2.0 * q);
}

// Stiff clay without free water (with or without k): closed form.
double Stiff_Clay_No_Water_Depth(const LayerParameters& p, double F) {
  const double b = p.b, c = p.c, ca = p.ca, gamma = p.gamma;
  const double Xr = (9.0 * c - 3.0 * ca) * b / (0.5 * ca + gamma * b);
  const double F_Xr = (3.0 * b * ca + 0.25 * ca * Xr) * Xr + 0.5 * gamma * b * Xr * Xr;
  if (F <= F_Xr) {
    const double q = 0.25 * ca + 0.5 * gamma * b;
    const double bca3 = 3.0 * b * ca;
    return (std::sqrt(bca3 * bca3 + 4.0 * F * q) - bca3) / (2.0 * q);
  }
  return Xr + (F - F_Xr) / (9.0 * b * c);
}

// Stiff clay with free water: 50 steps down to the transition depth.
double Stiff_Clay_Free_Water_Depth(const LayerParameters& p, bool b_Cyclic, double F) {
  const double b = p.b, c = p.c, ca = p.ca, gamma = p.gamma;
  const double Xr = (11.0 * c - 2.0 * ca) * b / (gamma * b + sp(2.83f) * ca);
  const double dz = Xr / 50.0;
  StepSearch s;
  double r = 0.0;
  for (int i = 1; i <= 50; ++i) {
    const double z = i * dz;
    const double As = fn_As(z / b);
    r = b_Cyclic ? sp(0.936f) * fn_Ac(z / b) - sp(0.4182f) * As
                 : 0.5 * std::sqrt(6.0 * As) - sp(0.411f) - 0.75 * As;
    s.previous = s.total;
    s.total += dz * r * ((gamma * z + 2.0 * ca) * b + sp(2.83f) * ca * z);
    if (s.total > F) return Interpolate_In_Step(z, dz, s, F);
  }
  return Xr + (F - s.total) / (11.0 * c * r * b);
}

// Wedge coefficients of the sand resistance, shared by sands and cemented silt.
struct WedgeCoefficients {
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;
};

WedgeCoefficients Wedge_Coefficients(const LayerParameters& p) {
  const double phi = p.phi;
  const double alpha = phi / 2.0;
  const double beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double K0 = 0.4;
  const double Kp = std::tan(beta) * std::tan(beta);
  WedgeCoefficients w;
  w.C1 = std::tan(beta) *
         (std::tan(alpha) * Kp +
          K0 * (std::sin(beta) * (1.0 / std::cos(alpha) + 1.0) * std::tan(phi) - std::tan(alpha)));
  w.C2 = Kp - p.Ka;
  w.C3 = Kp * Kp * (Kp + K0 * std::tan(phi)) - p.Ka;
  return w;
}

// Frictional resistance per unit length at depth z of the sand wedge.
double Wedge_Resistance(const LayerParameters& p, const WedgeCoefficients& w, bool b_Cyclic,
                        double z) {
  const double zb = z / p.b;
  const double A = fn_Table_Lookup(b_Cyclic ? kSandACyclic : kSandAStatic, zb);
  return A * p.gamma * p.b * p.b * (w.C1 * zb * zb + w.C2 * zb);
}

// Sands: trapezoidal steps down to the depth where the wedge meets the flow-around resistance.
double Sand_Depth(const LayerParameters& p, bool b_Cyclic, double F) {
  const WedgeCoefficients w = Wedge_Coefficients(p);
  const double zc = (w.C3 - w.C2) * p.b / w.C1;
  const double dz = zc / 500.0;
  StepSearch s;
  double q_above = 0.0;
  for (int i = 1; i <= 500; ++i) {
    const double z = i * dz;
    const double q = Wedge_Resistance(p, w, b_Cyclic, z);
    s.previous = s.total;
    s.total += (q_above + q) * dz / 2.0;
    q_above = q;
    if (s.total > F) return Interpolate_In_Step(z, dz, s, F);
  }
  return zc + (F - s.total) / (sp(0.88f) * w.C3 * p.gamma * p.b * p.xg);
}

// Cemented silt: the sand wedge plus the cohesive part, rectangle rule at the end of each step.
double Cemented_Silt_Depth(const LayerParameters& p, bool b_Cyclic, double F) {
  const WedgeCoefficients w = Wedge_Coefficients(p);
  const double zc = (w.C3 - w.C2) * p.b / w.C1;
  const double dz = zc / 500.0;
  StepSearch s;
  for (int i = 1; i <= 500; ++i) {
    const double z = i * dz;
    const double q =
        (p.gamma * p.b + 0.5 * p.c) * z + Wedge_Resistance(p, w, b_Cyclic, z) + 3.0 * p.b * p.c;
    s.previous = s.total;
    s.total += q * dz;
    if (s.total > F) return Interpolate_In_Step(z, dz, s, F);
  }
  return zc + (F - s.total) / (sp(0.88f) * w.C3 * p.gamma * p.b * p.xg + 9.0 * p.b * p.c);
}

} // namespace

double Resistance_Of_Layers_Above(SoilState& st, int j) {
  double F = 0.0;
  for (int i = 1; i <= j - 1 && i <= kMaxSoilLayers; ++i) {
    if (st.Fu_Layer1[i] < 0.01) st.Fu_Layer1[i] = st.Fu_Layer2[i];
    F += st.Fu_Layer1[i];
    if (F > 1.0E20) F = 100.0;
  }
  return F;
}

void Compute_Equivalent_Depth(Run& run, int j, const LayerParameters& layer) {
  if (j < 2 || j > kMaxSoilLayers) return;
  const double F = Resistance_Of_Layers_Above(run.soil, j);
  const bool b_Cyclic = run.data.options.b_CyclicLoading;
  const std::int32_t type = run.data.soil.layers[j].i_SoilLayer_py_Type;
  const auto is = [type](std::string_view code) { return Soil_Type_Is(type, code); };
  double zeq = 0.0;
  if (is(kCodeSoftClay) || is(kCodeSoftClayJ)) {
    zeq = Soft_Clay_Depth(layer, b_Cyclic, F);
  } else if (is(kCodeStiffClayNoFreeWater) || is(kCodeStiffClayNoFreeWaterK)) {
    zeq = Stiff_Clay_No_Water_Depth(layer, F);
  } else if (is(kCodeStiffClayFreeWater)) {
    zeq = Stiff_Clay_Free_Water_Depth(layer, b_Cyclic, F);
  } else if (is(kCodeSand) || is(kCodeApiSand)) {
    zeq = Sand_Depth(layer, b_Cyclic, F);
  } else if (is(kCodeCementedSilt)) {
    zeq = Cemented_Silt_Depth(layer, b_Cyclic, F);
  } else {
    return; // the other criteria do not use the correction
  }
  run.soil.XEquivalentTop[j] = zeq;
}

} // namespace kavro
