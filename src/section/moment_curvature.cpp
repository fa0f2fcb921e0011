// Strain-compatibility moment-curvature computation of a sliced section, and the per-section
// sequence that runs it for every axial thrust.
//
// The neutral-axis search is Newton's method with a central-difference slope. The internal force
// is a piecewise function of the depth (cracking, yielding and crushing switch branches), so the
// search keeps the best depth it has seen and restarts from it when a converged step lands
// somewhere worse.
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/materials.h"
#include "section/moment_curvature_report.h"
#include "section/section_properties_report.h"

namespace kavro {

namespace {

constexpr std::int32_t kMaxNewtonIterations = 1000;

bool Is_Pipe(const SectionModel& m) { return m.geometry.shape == SectionShape::SteelPipe; }

// Shapes 1 to 8: the concrete shapes whose numbering some rules test.
bool Is_Low_Concrete_Code(const SectionModel& m) { return Is_Concrete_Shape(m.geometry.shape); }

// --- component forces ------------------------------------------------------------------------

using SliceColumn = std::array<double, NSLICES + 1>;

// Force of one component in every slice (stress times the component's area) and their sum.
double Component_Force(const SliceColumn& stress, const SliceColumn& area, SliceColumn& force) {
  double total = 0.0;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    force[i] = stress[i] * area[i];
    total += force[i];
  }
  return total;
}

double Compute_Concrete_Force(SectionModel& m, double cn, double phi) {
  Compute_Concrete_Stress(m, cn, phi);
  SectionSlices& s = m.slices;
  return Component_Force(s.stress_concrete, s.area_concrete, s.force_concrete);
}

double Compute_Rebar_Force(SectionModel& m) {
  Compute_Rebar_Stress(m);
  SectionSlices& s = m.slices;
  return Component_Force(s.stress_rebar, s.area_rebar, s.force_rebar);
}

double Compute_Casing_Force(SectionModel& m) {
  if (!(m.geometry.tcas > 0.0)) return 0.0;
  Compute_Casing_Stress(m);
  SectionSlices& s = m.slices;
  return Component_Force(s.stress_casing, s.area_casing, s.force_casing);
}

bool Has_Core_Steel(const SectionModel& m) {
  return m.geometry.num_voids >= 1 && m.geometry.voids[1].tc > 0.0;
}

double Compute_Core_Force(SectionModel& m) {
  if (!Has_Core_Steel(m)) return 0.0;
  Compute_Core_Stress(m);
  SectionSlices& s = m.slices;
  return Component_Force(s.stress_core, s.area_core, s.force_core);
}

bool Has_Core_Concrete(const SectionModel& m) {
  return m.geometry.b_FillCoreWithConcrete && m.mat.core_concrete != ConcreteModel::None;
}

double Compute_Concrete_Force_Inside_Core(SectionModel& m, double cn, double phi) {
  if (!Has_Core_Concrete(m)) return 0.0;
  Compute_Core_Concrete_Stress(m, cn, phi);
  SectionSlices& s = m.slices;
  return Component_Force(s.stress_core_concrete, s.area_core_concrete, s.force_core_concrete);
}

// Which components each shape carries, in the order they are summed.
struct ShapeComponents {
  bool concrete = false;
  bool casing = false;
  bool rebar = false;
  bool core = false;
  bool core_concrete = false;
};

ShapeComponents Components_Of(SectionShape shape) {
  switch (shape) {
  case SectionShape::RectangleWithVoid:
    return {true, false, true, true, false};
  case SectionShape::CircleWithCore:
    return {true, false, true, true, true};
  case SectionShape::CircleWithCasing:
    return {true, true, true, false, false};
  case SectionShape::CircleWithCasingAndCore:
    return {true, true, true, true, true};
  case SectionShape::SteelPipe:
    return {false, true, false, false, false};
  default: // rectangle, circle and polygons
    return {true, false, true, false, false};
  }
}

// Sum over slices of a component's slice forces times their arm about mid-depth.
double Component_Moment(const SliceColumn& force, const SliceColumn& d, double half_depth) {
  double M = 0.0;
  for (std::int32_t i = 1; i <= NSLICES; ++i) M += force[i] * (half_depth - d[i]);
  return M;
}

// --- one curvature step ----------------------------------------------------------------------

// Largest value, or the value of largest magnitude with its sign.
double Column_Max(const SliceColumn& c) {
  double v = c[1];
  for (std::int32_t i = 2; i <= NSLICES; ++i) v = std::max(v, c[i]);
  return v;
}
double Column_Max_Magnitude(const SliceColumn& c) {
  double v = c[1];
  for (std::int32_t i = 2; i <= NSLICES; ++i) {
    if (std::fabs(c[i]) > std::fabs(v)) v = c[i];
  }
  return v;
}

void Record_Stress_Maxima(const SectionModel& m, CurvatureSteps& w, std::int32_t i) {
  const SectionSlices& s = m.slices;
  const ShapeComponents c = Components_Of(m.geometry.shape);
  w.max_concrete[i] = c.concrete ? Column_Max(s.stress_concrete) : 0.0;
  w.max_steel[i] = c.rebar ? Column_Max_Magnitude(s.stress_rebar) : 0.0;
  w.max_casing[i] = c.casing ? Column_Max_Magnitude(s.stress_casing) : 0.0;
  w.max_core[i] = c.core ? Column_Max_Magnitude(s.stress_core) : 0.0;
}

// Largest tensile strain of the bars of a drilled shaft (0 when none is in tension): the strain
// at each bar centre, from its depth below the compression edge.
double Bar_Tensile_Strain(const SectionModel& m, double cn, double phi) {
  const SectionGeometry& g = m.geometry;
  if (g.shape != SectionShape::Circle || m.mat.kind != ReinforcementKind::MildBars) return 0.0;
  const std::int32_t n = std::min(g.num_bars, kMaxBars);
  if (n < 2) return 0.0;
  double strain = 0.0;
  for (std::int32_t b = 1; b <= n; ++b) {
    const double depth = m.slices.yb[0] - g.bars.y[b];
    strain = std::min(strain, (cn - depth) * phi);
  }
  return strain;
}

// Letters of step i and whether the thrust stops there.
bool Decide_Letters_And_Stop(const SectionModel& m, double P, CurvatureSteps& w, std::int32_t i) {
  const double D = m.geometry.D;
  const char Y = m.flags.yielded ? 'Y' : ' ';
  w.first[i] = m.flags.cracked ? 'C' : ' ';
  w.second[i] = ' ';
  w.third[i] = Y;
  bool stop = false;
  if (Is_Pipe(m)) {
    const double E = m.mat.E_casing;
    const double limit = 5.0 * m.mat.fy_casing / E - P / (m.geometry.pipe_area * E);
    stop = std::max(std::fabs(w.eps_comp[i]), std::fabs(w.eps_tens[i])) >= limit;
  } else {
    if (Is_Low_Concrete_Code(m) && w.bar_strain[i] < -sp(0.005f) && w.eps_comp[i] >= sp(0.003f)) {
      w.second[i] = 'T';
    }
    // A prestressed section whose compression zone has shrunk to a tenth of the depth is done.
    if (Has_Strands(m.mat.kind) && w.cn[i] < sp(0.1f) * D) {
      w.third[i] = 'Z';
      stop = true;
    }
    if (w.eps_comp[i] >= kCrushingStrain) stop = true;
  }
  w.crack_strain[i] = Is_Low_Concrete_Code(m) && m.flags.cracked ? (D - w.cn[i]) * w.phi[i] : 0.0;
  return stop;
}

void Clear_Steps(CurvatureSteps& w) { w = CurvatureSteps{}; }

} // namespace

double fn_Curvature_Increment(const SectionModel& model, const PileSectionRecord& sec, double P) {
  if (Is_Pipe(model)) {
    const double E = model.mat.E_casing;
    const double fy = model.mat.fy_casing;
    const double R = model.geometry.D / 2.0;
    return ((sp(1.7f) * fy / E - P / (model.geometry.pipe_area * E)) / R) / 80.0;
  }
  const double D = sec.SectionDiameter;
  if (model.IUNITS == kUnitsSI) {
    const long steps = std::max(1L, std::lround(D / sp(0.0254f) / 24.0));
    return 4.921259901994065e-5 / static_cast<double>(steps);
  }
  const long steps = std::max(1L, std::lround(D / 24.0));
  return 1.25e-6 / static_cast<double>(steps);
}

double Compute_Axial_Thrust_Force(SectionModel& m, double cn, double phi) {
  Set_Slice_Strains(m, cn, phi);
  const ShapeComponents c = Components_Of(m.geometry.shape);
  const double Fc = c.concrete ? Compute_Concrete_Force(m, cn, phi) : 0.0;
  // The casing is evaluated before the bars as the shape lists it; the sum keeps the bar
  // force second.
  const double Fcas = c.casing ? Compute_Casing_Force(m) : 0.0;
  const double Fr = c.rebar ? Compute_Rebar_Force(m) : 0.0;
  const double Fcore = c.core ? Compute_Core_Force(m) : 0.0;
  const double Fcc = c.core_concrete ? Compute_Concrete_Force_Inside_Core(m, cn, phi) : 0.0;
  return Fc + Fr + Fcas + Fcore + Fcc;
}

bool Find_Neutral_Axis(RunControl& rc, SectionModel& m, double P, double phi, double start,
                       double& cn) {
  const bool si = m.IUNITS == kUnitsSI;
  const double h = si ? sp(2.54e-9f) : sp(1e-7f);
  const double tol = si ? sp(2.54e-8f) : sp(1e-6f);
  const double D = m.geometry.D;
  double c = std::fabs(start) > D ? D / 2.0 : start;
  double best_c = c;
  double best_f = std::numeric_limits<double>::infinity();
  bool first = true;
  for (std::int32_t iter = 1; iter < kMaxNewtonIterations; ++iter) {
    const double f = Compute_Axial_Thrust_Force(m, c, phi) - P;
    const double f_minus = Compute_Axial_Thrust_Force(m, c - h, phi) - P;
    const double f_plus = Compute_Axial_Thrust_Force(m, c + h, phi) - P;
    if (first || std::fabs(f) < best_f) {
      best_f = std::fabs(f);
      best_c = c;
      first = false;
    }
    const double slope = (f_plus - f_minus) / (2.0 * h);
    const double dc = slope == 0.0 ? 1e-8 : -f / slope;
    c += dc;
    if (std::fabs(dc) <= tol) {
      if (!(std::fabs(f) > best_f)) {
        cn = c;
        return true;
      }
      c = best_c; // converged somewhere worse than a depth already seen: go back there
    }
  }
  put(rc.report, R"(("**** Runtime Error No. 16 ****",/,/,)"
                 R"("Location of neutral axis was not found within 1,000 iterations."))");
  Error_Stop(rc, "RUN00016", 216);
  return false;
}

void Compute_Section_Moment(const SectionModel& m, CurvatureSteps& w, std::int32_t i) {
  const SectionSlices& s = m.slices;
  const ShapeComponents c = Components_Of(m.geometry.shape);
  const double half = m.geometry.D / 2.0;
  double M = 0.0;
  if (c.concrete) M += Component_Moment(s.force_concrete, s.d, half);
  if (c.rebar) M += Component_Moment(s.force_rebar, s.d, half);
  if (c.casing && m.geometry.tcas > 0.0) M += Component_Moment(s.force_casing, s.d, half);
  if (c.core && Has_Core_Steel(m)) M += Component_Moment(s.force_core, s.d, half);
  if (c.core_concrete && Has_Core_Concrete(m)) {
    M += Component_Moment(s.force_core_concrete, s.d, half);
  }
  // Past the peak a concrete section keeps its largest moment, so the table never falls.
  if (i >= 2 && !Is_Pipe(m)) M = std::max(w.M[i - 1], M);
  w.M[i] = M;
  w.EI[i] = M / w.phi[i];
  const double eps_pc = Is_Pipe(m) ? 0.0 : m.mat.eps_pc;
  w.eps_comp[i] = w.phi[i] * w.cn[i] + eps_pc;
  w.eps_tens[i] = w.phi[i] * (w.cn[i] - m.geometry.D);
}

void Start_Axial_Thrust(NonlinearSection& ns, double P) {
  SectionModel& m = ns.model;
  m.flags = SectionFlags{};
  if (Is_Pipe(m) || !(P < 0.0 && P < ns.cap.Pcr)) return;
  m.flags.pre_cracked = true;
  m.flags.cracked = true;
  // Mild bars carry the whole tension once the concrete has cracked. A prestressed section
  // keeps the strain of its effective prestress: the thrust enters through equilibrium.
  if (m.mat.kind == ReinforcementKind::MildBars && ns.cap.As > 0.0 && m.mat.Es > 0.0) {
    m.mat.eps_pe = P / (ns.cap.As * m.mat.Es);
  }
}

bool Compute_Nominal_Moment(const SectionModel& m, CurvatureSteps& w) {
  const std::int32_t n = w.n;
  if (n < 1) return true;
  if (Is_Pipe(m)) {
    w.Mn = w.M[n];
    w.strain_at_Mn = w.eps_comp[n];
    return true;
  }
  const auto& S = w.eps_comp;
  std::int32_t j = 1;
  while (j + 1 < n && S[j + 1] < 0.003) ++j;
  j = std::min(j, kMaxCurvatureSteps - 1);
  if (S[j + 1] > 0.003 && w.M[j + 1] > 0.0) {
    w.Mn = w.M[j] + (w.M[j + 1] - w.M[j]) * (0.003 - S[j]) / (S[j + 1] - S[j]);
    w.strain_at_Mn = 0.003;
    return true;
  }
  w.Mn = w.M[j];
  w.strain_at_Mn = S[j];
  return false;
}

bool Compute_Thrust_Curve(RunControl& rc, const PileSectionRecord& sec, NonlinearSection& ns,
                          double P) {
  SectionModel& m = ns.model;
  CurvatureSteps& w = ns.steps;
  Clear_Steps(w);
  Start_Axial_Thrust(ns, P);
  const double dphi = fn_Curvature_Increment(m, sec, P);
  double inc = dphi;
  double phi = dphi;
  double c = m.geometry.D / 2.0;
  bool negative_moment = false;
  for (std::int32_t i = 1; i <= kMaxCurvatureSteps; ++i) {
    if (i >= 2) {
      // The step widens as the section softens: x2 from step 40, x4 from 80, x6 from 120.
      if (i == 40) inc *= 2.0;
      if (i == 80) inc *= 4.0;
      if (i == 120) inc *= 6.0;
      phi += inc;
    }
    w.phi[i] = phi;
    if (!Find_Neutral_Axis(rc, m, P, phi, c, c)) return false;
    w.cn[i] = c;
    Record_Stress_Maxima(m, w, i);
    w.bar_strain[i] = Bar_Tensile_Strain(m, c, phi);
    Compute_Section_Moment(m, w, i);
    bool stop = Decide_Letters_And_Stop(m, P, w, i);
    if (w.M[i] <= 0.0) {
      stop = true;
      negative_moment = true;
    }
    w.n = i;
    if (stop) {
      w.stopped = true;
      break;
    }
  }
  if (negative_moment) Record_Warning(rc, -306);
  if (!Compute_Nominal_Moment(m, w) && P > 0.0) Record_Warning(rc, -355);
  if (!w.stopped && !Is_Pipe(m)) Record_Warning(rc, -305);
  return true;
}

double fn_EI_At_Moment(const MomentCurvatureCurve& c, double Mu) {
  if (c.n < 1) return 0.0;
  std::int32_t j = 1;
  while (j < c.n && c.M[j] < Mu) ++j;
  // Entry 0 of the table is the origin (M = 0, EI = 0).
  const double M0 = j >= 2 ? c.M[j - 1] : 0.0;
  const double EI0 = j >= 2 ? c.EI[j - 1] : 0.0;
  if (c.M[j] == M0) return c.EI[j];
  return EI0 + (Mu - M0) * (c.EI[j] - EI0) / (c.M[j] - M0);
}

namespace {

// The section's working list of thrusts: the run's list, of which an EI-only run keeps the
// values strictly inside the axial capacities. True when a value was left out.
bool Select_Thrusts(const Run& run, NonlinearSection& ns) {
  const AxialThrustList& list = run.data.loads.axial_thrusts;
  const std::int32_t count = std::clamp(list.i_NumAxialThrusts, 0, kMaxAxialThrusts);
  const bool ei_only = run.data.options.i_Analysis_Type == kAnalysisEIOnly;
  bool dropped = false;
  ns.num_thrusts = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    const double P = list.thrust[k];
    if (ei_only && !(ns.cap.Pt < P && P < ns.cap.Pc)) {
      dropped = true;
      continue;
    }
    ns.P[++ns.num_thrusts] = P;
  }
  return dropped;
}

// The points of a computed curve in the table; its capacity in pound-inches for USCS.
void Store_Curve(const CurvatureSteps& w, std::int32_t IUNITS, MomentCurvatureCurve& out) {
  out.n = w.n;
  for (std::int32_t j = 1; j <= w.n; ++j) {
    out.M[j] = w.M[j];
    out.EI[j] = w.EI[j];
    out.phi[j] = w.phi[j];
  }
  out.Mn = IUNITS == kUnitsUSCS ? w.Mn * 1000.0 : w.Mn;
}

} // namespace

void Compute_Nonlinear_EI(Run& run, std::int32_t s, NonlinearSection& ns) {
  RunControl& rc = run.rc;
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const AnalysisOptions& opt = run.data.options;
  SectionModel& m = ns.model;
  const SectionShape shape = m.geometry.shape;
  const bool pipe = shape == SectionShape::SteelPipe;
  if (!pipe && !sec.b_InputConcreteCurve) Write_Concrete_Properties(rc.report, sec, m);

  const bool dropped = Select_Thrusts(run, ns);
  if (opt.i_Analysis_Type == kAnalysisEIOnly) {
    if (dropped) Write_Valid_Range_Note(rc.report);
  } else {
    Check_Axial_Thrusts(rc, ns.cap, ns.P, ns.num_thrusts, opt.b_UseLRFD,
                        Section_Unit_Labels(opt.IUNITS).force);
    if (failed(rc)) return;
  }
  Write_Thrust_List(run, s, ns);
  Write_Run_Message_Definitions(rc.report, pipe);

  for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) {
    // A new thrust starts from the section as set up, prestress state included.
    if (k >= 2 && ns.P[k] != ns.P[k - 1]) {
      Initialize_EI_Vars(rc, sec, opt.IUNITS, m);
      if (failed(rc)) return;
    }
    Write_Thrust_Header(rc.report, shape, opt.IUNITS, ns.P[k]);
    if (!Compute_Thrust_Curve(rc, sec, ns, ns.P[k])) return;
    Write_Thrust_Rows(rc.report, shape, ns.steps);
    Store_Curve(ns.steps, opt.IUNITS, run.mct.curve[s][k]);
    ns.Mn[k] = ns.steps.Mn;
    ns.strain_at_Mn[k] = ns.steps.strain_at_Mn;
  }
  if (!Write_Curve_Records(run, s, ns)) return;
  Write_Capacity_Summary(run, s, ns);

  run.mct.num_thrusts = ns.num_thrusts;
  for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) run.mct.P[k] = ns.P[k];
}

} // namespace kavro
