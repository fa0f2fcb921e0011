// Moment-curvature relations against closed forms and hand calculations: the elastic-plastic
// steel annulus, an uncracked and a cracked doubly reinforced rectangle, the ACI stress block of
// a drilled shaft, the cracking of a prestressed square pile; the neutral-axis failure, the
// nominal moment rule, the report families and whole runs of the section stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/single_precision.h"
#include "input/options.h"
#include "run_folder.h"
#include "section/capacities.h"
#include "section/moment_curvature.h"
#include "section/moment_curvature_report.h"

namespace kavro {
namespace {

constexpr double kPi = 3.141592653589793;

// Root of a function that changes sign on [lo, hi].
double Bisect(const std::function<double(double)>& f, double lo, double hi) {
  const double f_lo = f(lo);
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    if ((f(mid) > 0.0) == (f_lo > 0.0)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// Simpson's rule with n (even) intervals.
double Integrate(const std::function<double(double)>& f, double a, double b, int n = 1000) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
  return sum * h / 3.0;
}

// --- sections ------------------------------------------------------------------------------

std::unique_ptr<PileSectionRecord> Section(std::int32_t type, double D) {
  auto s = std::make_unique<PileSectionRecord>();
  s->i_SectionType = type;
  s->SectionDiameter = D;
  s->ConcreteStrength = 4000.0;
  s->RebarYieldStress = 60000.0;
  s->RebarModulus = 29000000.0;
  return s;
}

void Add_Bar(PileSectionRecord& s, double x, double y, double db, double Ab) {
  const int k = ++s.NumBars;
  s.BarTable.x[k] = x;
  s.BarTable.y[k] = y;
  s.BarTable.diameter[k] = db;
  s.BarTable.area[k] = Ab;
}

std::unique_ptr<PileSectionRecord> Steel_Pipe() {
  auto s = Section(kSteelPipe, 24.0);
  s->CasingThickness = 0.5;
  s->CasingYieldStress = 36000.0;
  s->CasingModulus = 29000000.0;
  return s;
}

// 12 in wide, 24 in deep; two bars of 1 sq. in. at 3 in from each face (without bars: plain
// concrete). The bar diameter is that of a circle of 1 sq. in., so that the bar's strips are
// centred on its axis.
std::unique_ptr<PileSectionRecord> Rectangle(bool with_bars = true) {
  auto s = Section(kRectangularConcrete, 24.0);
  s->SectionDepth = 24.0;
  s->SectionWidth = 12.0;
  if (!with_bars) return s;
  const double db = std::sqrt(4.0 / kPi);
  for (double y : {9.0, -9.0}) {
    for (double x : {-3.0, 3.0}) Add_Bar(*s, x, y, db, 1.0);
  }
  return s;
}

// 36 in shaft, 12 bars of 1 sq. in. (1.128 in) with 3 in cover: bar centres on a 14.436 in radius.
std::unique_ptr<PileSectionRecord> Drilled_Shaft() {
  auto s = Section(kDrilledShaft, 36.0);
  for (int k = 0; k < 12; ++k) {
    const double a = 2.0 * kPi * k / 12.0;
    Add_Bar(*s, 14.436 * std::cos(a), 14.436 * std::sin(a), 1.128, 1.0);
  }
  return s;
}

// Square prestressed pile of 18 in, chamfer 0, 12 half-inch PCI 270 strands on a square of
// half-width 5.75 in, 372 kips initial prestress with 20 percent loss, 6 ksi concrete.
constexpr std::array<double, 12> kStrandX = {-5.75, -1.9167, 1.9167,  5.75,  5.75,  5.75,
                                             5.75,  1.9167,  -1.9167, -5.75, -5.75, -5.75};
constexpr std::array<double, 12> kStrandY = {-5.75, -5.75, -5.75, -5.75, -1.9167, 1.9167,
                                             5.75,  5.75,  5.75,  5.75,  1.9167,  -1.9167};
std::unique_ptr<PileSectionRecord> Prestressed_Square() {
  auto s = Section(kSquarePrestressed, 18.0);
  s->ConcreteStrength = 6000.0;
  s->i_StrandType = 1;
  s->i_NumStrands = 12;
  s->StrandFpu = 270000.0;
  s->RebarModulus = 28000.0;
  s->InitialPrestressForce = 372000.0;
  s->PrestressLossFraction = 0.2;
  for (int k = 1; k <= 12; ++k) {
    s->BarTable.x[k] = kStrandX[k - 1];
    s->BarTable.y[k] = kStrandY[k - 1];
    s->BarTable.diameter[k] = sp(0.5f);
    s->BarTable.area[k] = sp(0.153f);
  }
  return s;
}

// Model and capacities of a section, ready for its thrusts.
std::unique_ptr<NonlinearSection> Prepare(RunControl& rc, const PileSectionRecord& sec) {
  auto ns = std::make_unique<NonlinearSection>();
  Initialize_EI_Vars(rc, sec, kUnitsUSCS, ns->model);
  Channel scratch;
  if (Has_Strands(ns->model.mat.kind)) {
    Compute_Prestress_Capacities(scratch, sec, ns->model, ns->cap);
  } else {
    Compute_Axial_Capacities(scratch, sec, ns->model.mat, kUnitsUSCS, ns->cap);
  }
  return ns;
}

// Concrete law in ksi: parabola to the peak strain, mirrored parabola in tension (uncracked).
double Concrete_Stress(double eps, double fc, double eps0) {
  const double r = eps / eps0;
  return fc * (2.0 * r - r * std::fabs(r));
}

// --- steel pipe -------------------------------------------------------------------------------

// Fully plastic annulus with the plastic neutral axis at height y0: compression above it.
struct PlasticState {
  double P;
  double M;
};
PlasticState Plastic_Annulus(double Ro, double Ri, double fy, double y0) {
  auto area_below = [](double R, double y) {
    y = std::clamp(y, -R, R);
    return R * R * std::acos(-y / R) + y * std::sqrt(R * R - y * y);
  };
  auto moment_above = [](double R, double y) {
    y = std::clamp(y, -R, R);
    return 2.0 / 3.0 * std::pow(R * R - y * y, 1.5);
  };
  const double A = kPi * (Ro * Ro - Ri * Ri);
  const double below = area_below(Ro, y0) - area_below(Ri, y0);
  const double Q = moment_above(Ro, y0) - moment_above(Ri, y0);
  return {fy * (A - 2.0 * below), 2.0 * fy * Q};
}

// Axial force and moment about the centre of the elastic-perfectly-plastic annulus under the
// strain eps_a + phi y (polar coordinates: Simpson across the wall, trapezoids around it).
PlasticState Annulus_Response(double Ro, double Ri, double E, double fy, double eps_a, double phi) {
  constexpr int nr = 20, nt = 8000;
  PlasticState s{0.0, 0.0};
  const double hr = (Ro - Ri) / nr, ht = 2.0 * kPi / nt;
  for (int i = 0; i <= nr; ++i) {
    const double r = Ri + i * hr;
    const double wr = (i == 0 || i == nr) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    for (int j = 0; j < nt; ++j) {
      const double y = r * std::sin(j * ht);
      const double sigma = std::clamp(E * (eps_a + phi * y), -fy, fy);
      s.P += wr * sigma * r;
      s.M += wr * sigma * r * y;
    }
  }
  s.P *= hr / 3.0 * ht;
  s.M *= hr / 3.0 * ht;
  return s;
}

TEST(MomentCurvature, SteelPipeFollowsTheElasticPlasticAnnulus) {
  const double Ro = 12.0, Ri = 11.5, fy = 36.0, E = 29000.0;
  const double EI = E * kPi / 4.0 * (std::pow(Ro, 4) - std::pow(Ri, 4));
  const double Py = fy * kPi * (Ro * Ro - Ri * Ri);
  for (const double ratio : {0.0, 0.3, -0.3}) {
    const double P = ratio * Py;
    const double y0 =
        Bisect([&](double y) { return Plastic_Annulus(Ro, Ri, fy, y).P - P; }, -Ro, Ro);
    const double Mp = Plastic_Annulus(Ro, Ri, fy, y0).M; // fy Z = 9942 kip-in at P = 0
    if (ratio == 0.0) {
      EXPECT_NEAR(Mp, 36.0 * (24.0 * 24 * 24 - 23.0 * 23 * 23) / 6.0, 1e-6);
    }

    RunControl rc;
    const auto sec = Steel_Pipe();
    const auto ns = Prepare(rc, *sec);
    ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, P));
    const CurvatureSteps& w = ns->steps;
    EXPECT_NEAR(w.EI[1] / EI, 1.0, 1e-3) << ratio;
    EXPECT_EQ(w.third[1], ' ') << ratio;
    // Elastic, partly plastic and last point: the strain plane found is in equilibrium with P
    // and carries the moment of the continuous annulus.
    for (const std::int32_t j : {1, w.n / 2, w.n}) {
      const PlasticState exact =
          Annulus_Response(Ro, Ri, E, fy, (w.cn[j] - Ro) * w.phi[j], w.phi[j]);
      EXPECT_NEAR(exact.P, P, 1e-3 * Py) << ratio << " point " << j;
      EXPECT_NEAR(w.M[j], exact.M, 1e-3 * Mp) << ratio << " point " << j;
    }
    // Stopped at five yield strains less the axial strain: the section is nearly fully plastic.
    EXPECT_TRUE(w.stopped);
    EXPECT_LT(w.n, kMaxCurvatureSteps);
    EXPECT_EQ(w.third[w.n], 'Y');
    EXPECT_GT(w.M[w.n] / Mp, 0.97) << ratio;
    EXPECT_LT(w.M[w.n] / Mp, 1.0) << ratio;
    EXPECT_EQ(w.Mn, w.M[w.n]);
  }
}

// --- reinforced concrete by hand -----------------------------------------------------------

struct RectangleConstants {
  double fc = 4.0, Es = 29000.0;
  double Ec = 57.0 * std::sqrt(4000.0);
  double eps0 = sp(1.7f) * 4.0 / Ec;
};

TEST(MomentCurvature, UncrackedRectangleAtTheFirstStep) {
  RunControl rc;
  const auto sec = Rectangle();
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  const CurvatureSteps& w = ns->steps;
  const RectangleConstants k;
  const double phi = 1.25e-6; // depth 24 in: one unit of curvature step
  // Symmetric section, odd stress laws: the neutral axis stays at mid-depth. Gross concrete
  // 2 W fc [2 phi/eps0 h^3/3 - (phi/eps0)^2 h^4/4] with h = 12, plus the four bars at 9 in, each
  // carrying Es eps less the concrete it displaces.
  const double r = phi / k.eps0;
  const double concrete = 2.0 * 12.0 * k.fc * (2.0 * r * 1728.0 / 3.0 - r * r * 20736.0 / 4.0);
  const double bars = 4.0 * 9.0 * (k.Es * phi * 9.0 - Concrete_Stress(phi * 9.0, k.fc, k.eps0));
  EXPECT_DOUBLE_EQ(w.phi[1], phi);
  EXPECT_NEAR(w.cn[1], 12.0, 1e-6);
  EXPECT_NEAR(w.M[1] / (concrete + bars), 1.0, 1e-3);
  EXPECT_EQ(w.first[1], ' ');
}

TEST(MomentCurvature, CrackedDoublyReinforcedRectangle) {
  RunControl rc;
  const auto sec = Rectangle();
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  const CurvatureSteps& w = ns->steps;
  ASSERT_GE(w.n, 60);
  const RectangleConstants k;
  // Step 60: 39 steps of dphi, then 21 of 2 dphi.
  const double phi = 81 * 1.25e-6;
  // Cracked section: parabolic compression block of depth c, no tension in the concrete, bars
  // elastic at depths 3 and 21 in (the top pair displaces concrete).
  auto forces = [&](double c, bool moment) {
    const double a = 2.0 * phi / k.eps0, b = phi * phi / (k.eps0 * k.eps0);
    const double C = 12.0 * k.fc * (a * c * c / 2.0 - b * c * c * c / 3.0);
    const double arm0 = 12.0 - c; // mid-depth below the neutral axis
    const double Mc = 12.0 * k.fc *
                      (arm0 * (a * c * c / 2.0 - b * c * c * c / 3.0) +
                       (a * c * c * c / 3.0 - b * c * c * c * c / 4.0));
    const double e_top = phi * (c - 3.0), e_bot = phi * (c - 21.0);
    const double F_top = 2.0 * (k.Es * e_top - Concrete_Stress(e_top, k.fc, k.eps0));
    const double F_bot = 2.0 * k.Es * e_bot;
    return moment ? Mc + 9.0 * F_top - 9.0 * F_bot : C + F_top + F_bot;
  };
  const double c = Bisect([&](double x) { return forces(x, false); }, 3.0, 12.0);
  EXPECT_NEAR(w.phi[60] / phi, 1.0, 1e-12);
  EXPECT_NEAR(w.cn[60], c, 0.02);
  EXPECT_NEAR(w.M[60] / forces(c, true), 1.0, 3e-3);
  EXPECT_EQ(w.first[60], 'C');
  EXPECT_EQ(w.third[60], ' '); // bars at 29000 phi 14 = 41 ksi: not yet at yield
}

// ACI rectangular stress block of the 36 in shaft at P = 0: 0.85 f'c over beta1 c = 0.85 c,
// extreme fibre at 0.003, bars elastic-perfectly plastic.
double Aci_Moment_Capacity() {
  const double R = 18.0, fc = 4.0, fy = 60.0, Es = 29000.0;
  auto state = [&](double c, bool moment) {
    const double a = 0.85 * c;
    const double y0 = R - a; // bottom of the stress block, from the centre
    const double seg = R * R * std::acos(y0 / R) - y0 * std::sqrt(R * R - y0 * y0);
    const double Q = 2.0 / 3.0 * std::pow(R * R - y0 * y0, 1.5);
    double F = 0.85 * fc * seg;
    double M = 0.85 * fc * Q;
    for (int k = 0; k < 12; ++k) {
      const double y = 14.436 * std::sin(2.0 * kPi * k / 12.0);
      const double eps = 0.003 * (c - (R - y)) / c;
      double fs = std::clamp(Es * eps, -fy, fy);
      if (R - y < a) fs -= 0.85 * fc; // displaced concrete
      F += fs;
      M += fs * y;
    }
    return moment ? M : F;
  };
  const double c = Bisect([&](double x) { return state(x, false); }, 1.0, 36.0);
  return state(c, true);
}

TEST(MomentCurvature, DrilledShaftCapacityNearTheAciStressBlock) {
  RunControl rc;
  const auto sec = Drilled_Shaft();
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  const double aci = Aci_Moment_Capacity();
  EXPECT_NEAR(ns->steps.Mn / aci, 1.0, 0.05) << ns->steps.Mn << " " << aci;
  EXPECT_EQ(ns->steps.strain_at_Mn, 0.003);
}

// Tension-controlled points: at P = 0 the 36 in shaft reaches 0.003 with a shallow compression
// zone (about 5 in), so its far bars are stretched well past 0.005; under 3000 kips the zone is
// deep and they are not; a single bar never earns the letter.
TEST(MomentCurvature, DrilledShaftIsTensionControlledOnlyWithoutHeavyThrust) {
  RunControl rc;
  const auto sec = Drilled_Shaft();
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  int points_past_003 = 0;
  for (int j = 1; j <= ns->steps.n; ++j) {
    const bool past = ns->steps.eps_comp[j] >= sp(0.003f);
    points_past_003 += past;
    EXPECT_EQ(ns->steps.second[j], past ? 'T' : ' ') << j;
  }
  EXPECT_GE(points_past_003, 1);

  Initialize_EI_Vars(rc, *sec, kUnitsUSCS, ns->model);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 3000.0));
  for (int j = 1; j <= ns->steps.n; ++j) EXPECT_EQ(ns->steps.second[j], ' ') << j;

  auto single = Section(kDrilledShaft, 36.0);
  Add_Bar(*single, 0.0, -14.436, 1.128, 1.0);
  const auto one = Prepare(rc, *single);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *single, *one, 0.0));
  for (int j = 1; j <= one->steps.n; ++j) EXPECT_EQ(one->steps.second[j], ' ') << j;
}

// The same shaft in SI units (kPa, metres) has the same curve in kN-m at the same curvatures.
TEST(MomentCurvature, SIShaftIsTheUSCSShaftConverted) {
  const double ksi = 6894.75732421875, in = 0.0254;
  auto si = Section(kDrilledShaft, 36.0 * in);
  si->ConcreteStrength = 4.0 * ksi;
  si->RebarYieldStress = 60.0 * ksi;
  si->RebarModulus = 29000.0 * ksi;
  for (int k = 0; k < 12; ++k) {
    const double a = 2.0 * kPi * k / 12.0;
    Add_Bar(*si, 14.436 * in * std::cos(a), 14.436 * in * std::sin(a), 1.128 * in, in * in);
  }
  RunControl rc;
  auto metric = std::make_unique<NonlinearSection>();
  Initialize_EI_Vars(rc, *si, kUnitsSI, metric->model);
  Channel scratch;
  Compute_Axial_Capacities(scratch, *si, metric->model.mat, kUnitsSI, metric->cap);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *si, *metric, 0.0));

  const auto sec = Drilled_Shaft();
  const auto uscs = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *uscs, 0.0));
  const double kN_m = 4.4482216152605 * in; // one kip-in
  for (int j = 1; j <= 30; ++j) {
    EXPECT_NEAR(metric->steps.phi[j] * in / uscs->steps.phi[j], 1.0, 1e-6) << j;
    EXPECT_NEAR(metric->steps.M[j] / (uscs->steps.M[j] * kN_m), 1.0, 1e-4) << j;
  }
  EXPECT_NEAR(metric->steps.Mn / (uscs->steps.Mn * kN_m), 1.0, 1e-3);
}

// A 12 in shaft with six bars of 0.05 sq. in. never crushes: it runs through all 150 curvature
// steps, whose increment doubles at step 40 and grows 4 and 6 times at steps 80 and 120.
TEST(MomentCurvature, UnderReinforcedShaftRunsOutOfPoints) {
  auto sec = Section(kDrilledShaft, 12.0);
  for (int k = 0; k < 6; ++k) {
    const double a = 2.0 * kPi * k / 6.0;
    Add_Bar(*sec, 4.0 * std::cos(a), 4.0 * std::sin(a), 0.375, 0.05);
  }
  RunControl rc;
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  const CurvatureSteps& w = ns->steps;
  ASSERT_EQ(w.n, kMaxCurvatureSteps);
  EXPECT_FALSE(w.stopped);
  const std::array<std::array<double, 2>, 8> steps = {
      {{1, 1}, {39, 39}, {40, 41}, {79, 119}, {80, 127}, {119, 439}, {120, 487}, {150, 1927}}};
  for (const auto& [j, units] : steps) {
    EXPECT_NEAR(w.phi[static_cast<int>(j)] / (units * 1.25e-6), 1.0, 1e-12) << j;
  }
  EXPECT_EQ(rc.warnings.count[305], 1);
  Channel report;
  Write_Thrust_Rows(report, SectionShape::Circle, w);
  EXPECT_NE(report.text.find("\n\nWarning: 150 values were calculated for moment-curvature.\n"
                             "This usually indicates that the pile is too weak or is "
                             "under-reinforced, where all reinforcing steel has yielded.\n\n"
                             "The input data should be examined and the amount of steel "
                             "reinforcement should be increased if necessary.\n\n"),
            std::string::npos);
}

// --- prestressed pile ------------------------------------------------------------------------

// Uncracked prestressed square at curvature phi: strain at mid-depth from equilibrium at P = 0,
// with concrete parabolas over the net area and strands elastic at 28500 ksi on top of their
// initial strain.
double Prestressed_Centre_Strain(double phi, double eps_pe) {
  const double fc = 6.0, eps0 = sp(1.7f) * fc / (57.0 * std::sqrt(6000.0));
  const double As = sp(0.153f);
  auto force = [&](double eps_c) {
    double F =
        18.0 *
        Integrate([&](double y) { return Concrete_Stress(eps_c + phi * y, fc, eps0); }, -9.0, 9.0);
    for (double y : kStrandY) {
      const double eps = eps_c + phi * y;
      F += As * (28500.0 * (eps + eps_pe) - Concrete_Stress(eps, fc, eps0));
    }
    return F;
  };
  return Bisect(force, 0.0, 1e-3);
}

TEST(MomentCurvature, PrestressedSquareCracksWhereTheHandCalculationSays) {
  RunControl rc;
  const auto sec = Prestressed_Square();
  const auto ns = Prepare(rc, *sec);
  // Effective prestress by hand: Pe = 0.8 x 372 = 297.6 kips on 1.836 sq. in. of strand and
  // 324 - 1.836 sq. in. of concrete.
  const double eps_pe = -297.6 / (28000.0 * 12 * sp(0.153f));
  const double eps_pc = 297.6 / (57.0 * std::sqrt(6000.0) * (324.0 - 12 * sp(0.153f)));
  ASSERT_NEAR(ns->model.mat.eps_pe, eps_pe, 1e-12);
  ASSERT_NEAR(ns->model.mat.eps_pc, eps_pc, 1e-12);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, 0.0));
  const CurvatureSteps& w = ns->steps;

  // The section cracks when the bottom strip (centre 8.91 in below mid-depth) passes the
  // fracture strain, or when the extreme fibre with the prestress strain does.
  const double fc = 6.0, eps0 = sp(1.7f) * fc / (57.0 * std::sqrt(6000.0));
  const double fr = -sp(0.004f) * std::sqrt(6000.0);
  const double epst = -eps0 * (1.0 - std::sqrt(1.0 + fr / fc));
  auto margin = [&](double phi) {
    const double eps_c = Prestressed_Centre_Strain(phi, eps_pe);
    return std::min(eps_c - 8.91 * phi, eps_c - 9.0 * phi + eps_pc) - epst;
  };
  const double phi_cr = Bisect(margin, 1e-6, 1e-4);
  int k = 1;
  while (k <= w.n && w.first[k] != 'C') ++k;
  ASSERT_LE(k, w.n);
  ASSERT_GE(k, 2);
  EXPECT_LT(w.phi[k - 1], phi_cr * 1.01) << phi_cr;
  EXPECT_GT(w.phi[k], phi_cr * 0.99) << phi_cr;
  // Before cracking the precompressed section has its neutral axis below the section.
  EXPECT_GT(w.cn[1], 18.0);
}

// Under a tension near its capacity (-450 of -496 kips) the prestressed pile's compression zone
// shrinks below a tenth of its depth:
// the step where it does shows Z and is the last one.
TEST(MomentCurvature, PrestressedPileStopsWhenTheCompressionZoneIsTooShallow) {
  RunControl rc;
  const auto sec = Prestressed_Square();
  const auto ns = Prepare(rc, *sec);
  ASSERT_TRUE(Compute_Thrust_Curve(rc, *sec, *ns, -450.0));
  const CurvatureSteps& w = ns->steps;
  ASSERT_TRUE(w.stopped);
  EXPECT_EQ(w.third[w.n], 'Z');
  EXPECT_LT(w.cn[w.n], 1.8);
  for (int j = 1; j < w.n; ++j) EXPECT_GE(w.cn[j], 1.8) << j;
}

// --- neutral axis and capacity rules ----------------------------------------------------------

// Thrusts that the section cannot carry: above the squash load of the reinforced rectangle
// (1205.6 kips), a tension beyond the cracking load of plain concrete (-119.8 kips), and a thrust
// that is not a number. The search hops across the jumps of the internal force and never settles.
TEST(NeutralAxis, ThrustThatCannotBeCarriedIsRuntimeError16) {
  const struct {
    bool bars;
    double P;
  } cases[] = {{true, 1400.0}, {false, -125.0}, {true, std::numeric_limits<double>::quiet_NaN()}};
  for (const auto& c : cases) {
    RunControl rc;
    const auto sec = Rectangle(c.bars);
    const auto ns = Prepare(rc, *sec);
    double cn = 0.0;
    EXPECT_FALSE(Find_Neutral_Axis(rc, ns->model, c.P, 1e-6, 12.0, cn)) << c.P;
    EXPECT_EQ(rc.status, 216);
    EXPECT_EQ(rc.report.text, "**** Runtime Error No. 16 ****\n\n"
                              "Location of neutral axis was not found within 1,000 iterations.\n");
  }
}

struct NominalCase {
  std::array<double, 5> S; // compressive strain of points 1..4
  std::array<double, 5> M;
  std::int32_t n;
  double Mn;
  double strain;
  bool at_003;
};

TEST(NominalMoment, InterpolatedAtTheStrainOf0003OrTakenAtTheLastBracket) {
  const NominalCase cases[] = {
      // 0.003 between points 2 and 3: 200 + 100 x (0.001 / 0.002).
      {{0, 0.001, 0.002, 0.004, 0.005}, {0, 100, 200, 300, 350}, 4, 250.0, 0.003, true},
      // Never reaching 0.003: the moment of the point before the last.
      {{0, 0.001, 0.0015, 0.002, 0.0025}, {0, 100, 150, 170, 180}, 4, 170.0, 0.002, false},
      // A single point.
      {{0, 0.0005, 0, 0, 0}, {0, 40, 0, 0, 0}, 1, 40.0, 0.0005, false},
  };
  for (const NominalCase& c : cases) {
    SectionModel model;
    model.geometry.shape = SectionShape::Circle;
    CurvatureSteps w;
    w.n = c.n;
    for (int j = 1; j <= 4; ++j) {
      w.eps_comp[j] = c.S[j];
      w.M[j] = c.M[j];
    }
    EXPECT_EQ(Compute_Nominal_Moment(model, w), c.at_003);
    EXPECT_NEAR(w.Mn, c.Mn, 1e-9);
    EXPECT_DOUBLE_EQ(w.strain_at_Mn, c.strain);
  }
}

TEST(NominalMoment, StiffnessAtAMomentIsInterpolatedFromTheOrigin) {
  MomentCurvatureCurve c;
  c.n = 3;
  c.M = {0, 100, 200, 250};
  c.EI = {0, 1000, 800, 500};
  const std::array<std::array<double, 2>, 4> cases = {{
      {50.0, 500.0},  // below the first point: from (0, 0) to (100, 1000)
      {150.0, 900.0}, // halfway between points 1 and 2
      {200.0, 800.0},
      {240.0, 560.0},
  }};
  for (const auto& [Mu, EI] : cases) EXPECT_NEAR(fn_EI_At_Moment(c, Mu), EI, 1e-9) << Mu;
}

TEST(CurvatureIncrement, SetByTheDiameterOrByThePipeYieldStrain) {
  struct Case {
    std::int32_t IUNITS;
    double D;
    double dphi;
  };
  const Case cases[] = {
      {kUnitsUSCS, 12.0, 1.25e-6},     // nint(0.5) = 1
      {kUnitsUSCS, 36.0, 1.25e-6 / 2}, // nint(1.5) = 2: halves go up
      {kUnitsUSCS, 60.0, 1.25e-6 / 3}, // nint(2.5) = 3
      {kUnitsSI, 0.9144, 4.921259901994065e-5 / 2},
  };
  for (const Case& c : cases) {
    SectionModel model;
    model.IUNITS = c.IUNITS;
    model.geometry.shape = SectionShape::Circle;
    auto sec = Section(kDrilledShaft, c.D);
    EXPECT_DOUBLE_EQ(fn_Curvature_Increment(model, *sec, 0.0), c.dphi) << c.D;
  }
  // Pipe: (1.7 fy/E - P/(A E)) / R / 80.
  SectionModel pipe;
  pipe.IUNITS = kUnitsUSCS;
  pipe.geometry.shape = SectionShape::SteelPipe;
  pipe.geometry.D = 24.0;
  pipe.geometry.pipe_area = 36.0;
  pipe.mat.fy_casing = 36.0;
  pipe.mat.E_casing = 29000.0;
  const double expected = (sp(1.7f) * 36.0 / 29000.0 - 100.0 / (36.0 * 29000.0)) / 12.0 / 80.0;
  EXPECT_DOUBLE_EQ(fn_Curvature_Increment(pipe, *Section(kSteelPipe, 24.0), 100.0), expected);
}

// --- report ----------------------------------------------------------------------------------

TEST(MomentCurvatureReport, StandardColumnHeaders) {
  Channel uscs;
  Write_Thrust_Header(uscs, SectionShape::Circle, kUnitsUSCS, 150.0);
  EXPECT_EQ(uscs.text,
            "\n\nAxial Thrust Force =    150.000 kips  \n\n"
            "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    "
            "Max Concrete   Max Steel    Run\n"
            "   Curvature      Moment       Stiffness       N Axis        Strain        Strain     "
            "   Stress        Stress     Msg\n"
            "    rad/in.       in-kip        kip-in2          in          in/in         in/in      "
            "    ksi           ksi           \n"
            "------------- ------------- ------------- ------------- ------------- ------------- "
            "------------- -------------   ---\n");
  Channel si;
  Write_Thrust_Header(si, SectionShape::SteelPipe, kUnitsSI, -20.0);
  EXPECT_EQ(si.text,
            "\n\nAxial Thrust Force =    -20.000 kN    \n\n"
            "    Bending       Bending       Bending       Depth to     Max Total    Run\n"
            "   Curvature      Moment       Stiffness       N Axis        Stress     Msg\n"
            "     rad/m         kN-m          kN-m2           m            kPa          \n"
            "------------- ------------- ------------- ------------- -------------   ---\n");
}

// --- whole runs ------------------------------------------------------------------------------

std::string Example(const std::string& name) {
  return test::Read_File(std::filesystem::path(KAVRO_EXAMPLES_DIR) / name);
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

TEST(NonlinearSectionStage, EIOnlyPrestressedExampleEndsNormallyWithItsFiles) {
  test::RunFolder folder;
  std::string names;
  for (int k = 1; k <= 3; ++k) names += (folder.dir / ("mphi" + std::to_string(k))).string() + "\n";
  test::Write_File(folder.dir / "M_vs_EI_report_names.txt", names);
  const std::int32_t result = folder.Run_Input(Example("prestressed-ei-only.inp"));
  EXPECT_LE(result, 0) << folder.Report();
  const std::string report = folder.Report();
  const std::string plot = folder.Plot();
  EXPECT_NE(report.find("Number of Axial Thrust Force Values Determined from Input Data = 3\n"),
            std::string::npos);
  EXPECT_NE(report.find("Summary of Results for Nominal (Unfactored) Moment Capacity for "
                        "Section 1\n"),
            std::string::npos);
  EXPECT_EQ(Count(plot, "Line 3 : Total number of axial thrusts for EI-only computations"), 1u);
  EXPECT_EQ(Count(plot, "Line 4b :"), 3u);
  // Each file holds one line per point of its curve, moments in pound-inches.
  for (int k = 1; k <= 3; ++k) {
    const std::string file = test::Read_File(folder.dir / ("mphi" + std::to_string(k)));
    const std::string tag = "AxLd#=" + std::to_string(k) + ", CurvPnt#=";
    EXPECT_EQ(Count(file, "\n"), Count(plot, tag)) << k;
    EXPECT_EQ(file.size(), 31 * Count(file, "\n")) << k;
  }
  EXPECT_NE(folder.Messages().find("Completed computing nonlinear bending stiffness of EI only "
                                   "section 1"),
            std::string::npos);
}

// An EI-only steel pipe (24 in by 0.5 in, 36 ksi: Pc = 1328.894 kips) with thrusts of 100 and
// 2000 kips keeps only the first.
TEST(NonlinearSectionStage, EIOnlyRunDropsThrustsBeyondTheCapacities) {
  std::string input = Example("prestressed-ei-only.inp");
  const std::size_t from = input.find("SECTIONS");
  input = input.substr(0, from) + "SECTIONS\n1\n1\n4\n50.0\n24.0\n0.5\n36000\n29000000\n"
                                  "AXIAL THRUST LOADS\n2\n1 100000\n2 2000000\nEND\n";
  test::RunFolder folder;
  EXPECT_LE(folder.Run_Input(input), 0) << folder.Report();
  const std::string report = folder.Report();
  EXPECT_NE(report.find("\nThe following computations were performed only for the axial thrust "
                        "values in the valid range.\n\n\nInput Axial Thrust Forces:\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Number of Axial Thrust Force Values Determined from Input Data = 1\n"),
            std::string::npos);
  EXPECT_EQ(Count(folder.Plot(), "Line 4b :"), 1u);
}

struct FailingRun {
  const char* what;
  std::string section; // the lines after SECTIONS
  std::string loading; // LOADING block
  std::int32_t result;
  const char* line;
};

TEST(NonlinearSectionStage, RuntimeErrorsOfTheSectionStage) {
  const std::string shaft = "1\n1\n1\n60.0\n36.0\n4000\n0.75\nUse default concrete tensile "
                            "strength\nUse internal stress-strain curve for concrete\nRebar "
                            "Arrangement Not Same As Section Above\nRebar in circle\n60000\n"
                            "29000000\n12\n1\n1.128\n1.0\n";
  const std::string strands = "1\n1\n7\n50.0\n18.0\n0\n6000\n0.75\nUse default concrete tensile "
                              "strength\nUse internal stress-strain curve for concrete\n"
                              "Autoposition strands\n1\n3\n0\n372000\n0.2\n3.0\n1\n";
  const FailingRun runs[] = {
      {"thrust above the squash load", shaft + "3.0\n0\n",
       "2\n1 1 10000 0 0 1\n2 1 10000 0 5000000 1\n0\n", 224,
       "PROBLEM:  The axial thrust load for load case no. 2 exceeds the axial structural "
       "capacity in compression.\n"},
      {"tension beyond the bars", shaft + "3.0\n0\n", "1\n1 1 10000 0 -800000 1\n0\n", 225,
       "          Nominal axial tensile capacity =        -720.000 kips   \n"},
      {"cage that does not fit", shaft + "20.0\n0\n", "1\n1 1 10000 0 0 1\n0\n", 244,
       "**** RUNTIME ERROR NO. 44 ****"},
      {"prestressed pile without strands", strands, "1\n1 1 10000 0 0 1\n0\n", 215,
       "The computed area of steel in the section is less than 0.0 = "},
  };
  const std::string base = Example("drilled-shaft-soft-clay.inp");
  const std::string head = base.substr(0, base.find("SECTIONS"));
  const std::string soil =
      base.substr(base.find("SOIL LAYERS"), base.find("LOADING") - base.find("SOIL LAYERS"));
  for (const FailingRun& r : runs) {
    test::RunFolder folder;
    const std::string input =
        head + "SECTIONS\n" + r.section + soil + "LOADING\n" + r.loading + "END\n";
    EXPECT_EQ(folder.Run_Input(input), r.result) << r.what << "\n" << folder.Report();
    EXPECT_NE(folder.Report().find(r.line), std::string::npos) << r.what << "\n" << folder.Report();
  }
}

} // namespace
} // namespace kavro
