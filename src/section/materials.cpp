// Stress-strain laws of concrete, core-filling concrete, mild steel, casing and core steel,
// strands and prestressing bars, the concrete constants derived from f'c, and the effective
// prestress of prestressed sections.
//
// The column functions run at every trial neutral axis of every curvature step: they loop over
// the fixed slice arrays and touch nothing else.
#include "section/materials.h"

#include <algorithm>
#include <cmath>

#include "input/options.h"
#include "section/reinforcement_layout.h"

namespace kavro {

namespace {

// Prestressing bars: linear at 29000 ksi up to the strain limit, then flat at the yield stress.
double Bar_Stress(double epsps, double fmax, double limit) {
  if (epsps > limit) return fmax;
  if (epsps < -limit) return -fmax;
  return 29000.0 * epsps;
}

// Low-relaxation strand: linear at 28500 ksi inside the elastic range, then the grade's curve
// fpu - a / (eps - b), never beyond fpu.
double Strand_Beyond_Elastic(double epsps, double fpu, double a, double b) {
  if (epsps > 0.0) return std::min(fpu, fpu - a / (epsps - b));
  return std::max(-fpu, -fpu + a / (std::fabs(epsps) - b));
}

// Yield stress in ksi of deformed prestressing bars of the first bar's size.
double Deformed_Bar_Yield(const PileSectionRecord& s) {
  StrandProperties props;
  const std::int32_t size = s.BarTable.size[1];
  if (!Set_Strand_Properties(5, size, kUnitsUSCS, props)) return 0.0;
  return props.fpu / 1000.0;
}

ReinforcementKind Strand_Kind(std::int32_t strand_type) {
  const std::int32_t type = std::clamp(strand_type, 0, kNumStrandTypes - 1);
  return static_cast<ReinforcementKind>(static_cast<std::int32_t>(ReinforcementKind::PCI250) +
                                        type);
}

} // namespace

// --- point laws ------------------------------------------------------------------------------

double fn_Concrete_Compression_Stress(double eps, double fc, double eps0) {
  if (eps > kCrushingStrain) return kCrushedStress;
  const double r = eps / eps0;
  if (r < 1.0) return fc * (2.0 * r - r * r);
  // Straight line from f'c at eps0 down to 0.85 f'c at the crushing strain.
  return fc - sp(0.15f) * fc * (eps - eps0) / (kCrushingStrain - eps0);
}

double fn_Core_Concrete_Compression_Stress(double eps, double fc, double eps0) {
  if (eps > kCrushingStrain) return kCrushedStress;
  const double r = eps / eps0;
  return fc * (2.0 * r - r * r);
}

double fn_Concrete_Tension_Stress(double eps, double fc, double eps0) {
  const double t = std::fabs(eps / eps0);
  return -fc * (2.0 * t - t * t);
}

double fn_Steel_Stress(double eps, double E, double fy, bool& limited) {
  const double s = E * eps;
  if (s > fy) {
    limited = true;
    return fy;
  }
  if (s < -fy) {
    limited = true;
    return -fy;
  }
  return s;
}

double fn_Strand_Stress_Ksi(ReinforcementKind kind, double epsps, double fyb) {
  switch (kind) {
  case ReinforcementKind::PCI250: {
    const double limit = sp(0.0076f);
    if (-limit < epsps && epsps <= limit) return 28500.0 * epsps;
    return Strand_Beyond_Elastic(epsps, 250.0, sp(0.04f), sp(0.0064f));
  }
  case ReinforcementKind::PCI270: {
    const double limit = sp(0.0086f);
    if (-limit <= epsps && epsps <= limit) return 28500.0 * epsps;
    return Strand_Beyond_Elastic(epsps, 270.0, sp(0.04f), sp(0.007f));
  }
  case ReinforcementKind::PCI300: {
    const double limit = sp(0.0088846f);
    if (-limit < epsps && epsps <= limit) return 28500.0 * epsps;
    return Strand_Beyond_Elastic(epsps, 300.0, sp(0.0835f), sp(0.0071f));
  }
  case ReinforcementKind::Smooth145:
    return Bar_Stress(epsps, 145.0, 0.005);
  case ReinforcementKind::Smooth160:
    return Bar_Stress(epsps, 160.0, 0.005517241379310344);
  case ReinforcementKind::Deformed:
    return Bar_Stress(epsps, fyb, fyb / 29000.0);
  default:
    return 0.0;
  }
}

// --- constants -------------------------------------------------------------------------------

void Set_Concrete_Constants(MaterialConstants& mat, std::int32_t IUNITS) {
  mat.Ec = 0.0;
  mat.fr = 0.0;
  mat.eps0 = 0.0;
  mat.epst = 0.0;
  if (mat.kind == ReinforcementKind::None || !(mat.fc > 0.0)) return; // no concrete
  // The empirical formulas are in ksi (and the square root of f'c in psi).
  const double per_ksi = IUNITS == kUnitsSI ? kKPaPerKsi : 1.0;
  const double fc = mat.fc / per_ksi;
  const double root = std::sqrt(1000.0 * fc);
  const double Ec = 57.0 * root;
  const double fr = Has_Strands(mat.kind) ? -sp(0.004f) * root : -sp(0.0075f) * root;
  mat.eps0 = sp(1.7f) * fc / Ec;
  // Strain at which the tension parabola reaches the modulus of rupture.
  mat.epst = -mat.eps0 * (1.0 - std::sqrt(1.0 + fr / fc));
  mat.Ec = Ec * per_ksi;
  mat.fr = fr * per_ksi;
}

void Set_Material_Constants(const PileSectionRecord& s, std::int32_t IUNITS,
                            MaterialConstants& mat) {
  mat = MaterialConstants{};
  // USCS strengths and moduli are entered in psi; the section analysis works in ksi.
  const double per_unit = IUNITS == kUnitsUSCS ? 1000.0 : 1.0;
  const std::int32_t type = s.i_SectionType;
  mat.fc = s.ConcreteStrength / per_unit;
  mat.fy_casing = s.CasingYieldStress / per_unit;
  mat.E_casing = s.CasingModulus / per_unit;
  mat.fy_core = s.CoreYieldStress / per_unit;
  mat.E_core = s.CoreModulus / per_unit;
  if (type == kSteelPipe) {
    mat.kind = ReinforcementKind::None;
  } else if (type >= kCircularPrestressed && type <= kOctagonalHollowPrestressed) {
    mat.kind = Strand_Kind(s.i_StrandType);
    // fpu is held in psi in every unit system; the strand modulus is already in ksi or kPa.
    mat.fy = IUNITS == kUnitsSI ? kKPaPerKsi * s.StrandFpu / 1000.0 : s.StrandFpu / 1000.0;
    mat.Es = s.RebarModulus;
    if (mat.kind == ReinforcementKind::Deformed) mat.fyb = Deformed_Bar_Yield(s);
    if (IUNITS == kUnitsSI) mat.strand_stress_factor = kKPaPerKsi;
  } else {
    mat.kind = ReinforcementKind::MildBars;
    mat.fy = s.RebarYieldStress / per_unit;
    mat.Es = s.RebarModulus / per_unit;
  }
  const bool filled_core = type == kCasedShaftWithCore && s.b_FillCoreWithConcrete;
  mat.core_concrete = filled_core ? ConcreteModel::Unconfined : ConcreteModel::None;
  Set_Concrete_Constants(mat, IUNITS);
}

void Calculate_Strains_Due_To_Prestressing(RunControl& rc, const PileSectionRecord& s,
                                           SectionModel& model) {
  MaterialConstants& m = model.mat;
  const double Ac = model.slices.concrete_area;
  const double As = model.slices.steel_area;
  if (Ac <= 0.0) {
    put(rc.report,
        R"(("**** Runtime Error No. 14 ****",/,/,"An error occurred in prestressing computations",)"
        R"(/,"The computed area of concrete in the section is less than 0.0 = ",F15.5))",
        Ac);
    Error_Stop(rc, "RUN00014", 214);
    return;
  }
  if (As <= 0.0) {
    put(rc.report,
        R"(("**** Runtime Error No. 15 ****",/,/,"An error occurred in prestressing computations",)"
        R"(/,"The computed area of steel in the section is less than 0.0 = ",F15.5))",
        As);
    Error_Stop(rc, "RUN00015", 215);
    return;
  }
  m.Pe = (1.0 - s.PrestressLossFraction) * s.InitialPrestressForce;
  // USCS forces are in pounds while the moduli are in ksi.
  const double modulus_factor = model.IUNITS == kUnitsUSCS ? 1000.0 : 1.0;
  m.eps_pe = -m.Pe / (m.Es * modulus_factor * As);
  m.eps_pc = m.Pe / (m.Ec * modulus_factor * Ac);
  m.f_pc = m.eps_pc * m.Ec;
  m.f_ps = m.eps_pe * m.Es;
}

// --- stress columns --------------------------------------------------------------------------

void Set_Slice_Strains(SectionModel& model, double cn, double phi) {
  SectionSlices& s = model.slices;
  for (std::int32_t i = 1; i <= NSLICES; ++i) s.strain[i] = (cn - s.d[i]) * phi;
}

void Compute_Concrete_Stress(SectionModel& model, double c, double phi) {
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  model.eps_ext = (c - model.geometry.D) * phi + m.eps_pc;
  // Once a tension slice cracks, every tension slice below it carries nothing.
  bool cracked = model.eps_ext < m.epst;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    const double eps = s.strain[i];
    double stress = 0.0;
    if (eps <= 0.0) {
      if (!cracked) {
        const double tension = fn_Concrete_Tension_Stress(eps, m.fc, m.eps0);
        if (tension < m.fr || model.flags.pre_cracked) {
          cracked = true;
        } else {
          stress = tension;
        }
      }
    } else {
      stress = fn_Concrete_Compression_Stress(eps, m.fc, m.eps0);
    }
    s.stress_concrete[i] = stress;
  }
  model.flags.cracked = cracked;
}

void Compute_Core_Concrete_Stress(SectionModel& model, double c, double phi) {
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  if ((c - model.geometry.D) * phi + m.eps_pc < m.epst) model.flags.cracked = true;
  bool cracked = model.flags.cracked;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    const double eps = s.strain[i];
    double stress = 0.0;
    if (eps <= 0.0) {
      if (!cracked) {
        const double tension = fn_Concrete_Tension_Stress(eps, m.fc, m.eps0);
        if (tension < m.fr || model.flags.pre_cracked) {
          cracked = true;
          model.flags.cracked = true;
        } else {
          stress = tension;
        }
      }
    } else {
      stress = fn_Core_Concrete_Compression_Stress(eps, m.fc, m.eps0);
    }
    s.stress_core_concrete[i] = stress;
  }
}

void Compute_Mild_Steel_Stress(SectionModel& model) {
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  bool limited = false;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    s.stress_rebar[i] = fn_Steel_Stress(s.strain[i], m.Es, m.fy, limited);
  }
  if (limited && model.geometry.num_bars >= 1) model.flags.yielded = true;
}

void Compute_Strand_Stress(SectionModel& model) {
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    const double epsps = s.strain[i] + m.eps_pe;
    s.stress_rebar[i] = fn_Strand_Stress_Ksi(m.kind, epsps, m.fyb) * m.strand_stress_factor;
  }
}

void Compute_Rebar_Stress(SectionModel& model) {
  if (model.mat.kind == ReinforcementKind::MildBars) {
    Compute_Mild_Steel_Stress(model);
  } else if (Has_Strands(model.mat.kind)) {
    Compute_Strand_Stress(model);
  }
}

void Compute_Casing_Stress(SectionModel& model) {
  if (!(model.geometry.tcas > 0.0)) return;
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  bool limited = false;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    s.stress_casing[i] = fn_Steel_Stress(s.strain[i], m.E_casing, m.fy_casing, limited);
  }
  if (limited) model.flags.yielded = true;
}

void Compute_Core_Stress(SectionModel& model) {
  const SectionGeometry& g = model.geometry;
  if (g.num_voids < 1 || !(g.voids[1].tc > 0.0)) return;
  SectionSlices& s = model.slices;
  const MaterialConstants& m = model.mat;
  bool limited = false;
  for (std::int32_t i = std::max(1, g.voids[1].first_slice); i <= g.voids[1].last_slice; ++i) {
    s.stress_core[i] = fn_Steel_Stress(s.strain[i], m.E_core, m.fy_core, limited);
  }
  if (limited) model.flags.yielded = true;
}

} // namespace kavro
