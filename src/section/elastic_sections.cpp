// Moment-curvature tables of elastic, elastic-plastic and user-defined M-EI sections.
#include "section/elastic_sections.h"

#include <algorithm>
#include <cmath>

#include "section/section_plot_records.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;
// Products this small are stored as exact zeros.
constexpr double kTinyMoment = 9.9999e-99;

// Table units divide USCS pounds by 1000 (kip-in, kip-in^2).
double Table_Scale(std::int32_t IUNITS) { return IUNITS == kUnitsUSCS ? 1000.0 : 1.0; }

std::int32_t Num_Thrusts(const Run& run) {
  return std::clamp(run.data.loads.axial_thrusts.i_NumAxialThrusts, 0, kMaxAxialThrusts);
}

double Thrust(const Run& run, std::int32_t k) { return run.data.loads.axial_thrusts.thrust[k]; }

// Every thrust of an elastic section has the same curve: copy the first row to the others.
void Copy_First_Row(MomentCurvatureTable& mct, std::int32_t s, std::int32_t num_thrusts) {
  for (std::int32_t k = 2; k <= num_thrusts; ++k) mct.curve[s][k] = mct.curve[s][1];
}

double Lerp(double top, double bottom, double f) { return top + (bottom - top) * f; }

// Plastic moment at fraction f of the way down a tapered section whose extreme fibre yields at
// sigma.
double Plastic_Moment_At(const PileSectionRecord& sec, double sigma, double f) {
  switch (sec.i_ElasticShape) {
  case kShapeRectangular: {
    const double b = Lerp(sec.TopWidth, sec.BottomWidth, f);
    const double h = Lerp(sec.TopDepth, sec.BottomDepth, f);
    const double c = Lerp(0.5 * sec.TopDepth, 0.5 * sec.BottomDepth, f);
    return sigma * (b * h * h * h / 12.0) / c;
  }
  case kShapeCircular:
  case kShapeEmbeddedPole: {
    const double D = Lerp(sec.TopWidth, sec.BottomWidth, f);
    const double c = Lerp(0.5 * sec.TopWidth, 0.5 * sec.BottomWidth, f);
    return sigma * (0.015625 * kPi * D * D * D * D) / c;
  }
  case kShapeCircularPipe: {
    const double D = Lerp(sec.TopWidth, sec.BottomWidth, f);
    const double t = Lerp(sec.TopDepth, sec.BottomDepth, f);
    const double c = Lerp(0.5 * sec.TopWidth, 0.5 * sec.BottomWidth, f);
    const double d = D - 2.0 * t;
    return sigma * (0.015625 * kPi * (D * D * D * D - d * d * d * d)) / c;
  }
  default: // rolled H-piles are prismatic
    return sec.TopPlasticMoment;
  }
}

// Extreme-fibre stress of the top of the section at its plastic moment (0 for H-piles, which do
// not use it).
double Top_Fibre_Stress(const PileSectionRecord& sec) {
  switch (sec.i_ElasticShape) {
  case kShapeRectangular:
    return sec.TopPlasticMoment * (0.5 * sec.TopDepth / sec.TopInertia);
  case kShapeCircular:
  case kShapeCircularPipe:
  case kShapeEmbeddedPole:
    return sec.TopPlasticMoment * (0.5 * sec.TopWidth / sec.TopInertia);
  default:
    return 0.0;
  }
}

void Write_Node_Capacity(Channel& messages, std::int32_t k, double Mp) {
  put(messages, R"(("Node ",I3,"   Mcap = ",F15.1))", k, Mp);
}

// The report note of a user-defined section, written once the first curve is stored.
void Write_User_Curve_Note(Channel& report, std::int32_t s) {
  put(report,
      R"(("Moment-Curvature properties for Section ",I0," were determined from input nonlinear "))",
      s);
  put(report,
      R"(("M-EI properties. Bending stiffness values for computations will be determined by "))");
  put(report,
      R"(("interpolation along and in between curves using curvature and axial thrust values. ",/))");
}

void Write_User_Curve_Records(Channel& plot, std::int32_t IUNITS, const MomentCurvatureCurve& c,
                              double thrust, std::int32_t s, std::int32_t k) {
  Write_Plot_Line4_User(plot, IUNITS, c.n, thrust, c.Mn, s);
  for (std::int32_t j = 1; j <= c.n; ++j) {
    Write_Plot_Line5_User(plot, {c.M[j], c.EI[j], c.phi[j], s, k, j});
  }
}

} // namespace

void Fill_Elastic_Curve(double EI0, double scale, MomentCurvatureCurve& curve) {
  curve.n = kElasticCurvePoints;
  for (int j = 1; j <= kElasticCurvePoints; ++j) {
    const double phi = 10.0 * j;
    double M = phi * EI0;
    if (std::abs(M) < kTinyMoment) M = 0.0;
    curve.phi[j] = phi;
    curve.EI[j] = EI0 / scale;
    curve.M[j] = M / scale;
  }
  curve.Mn = curve.M[kElasticCurvePoints] * scale;
}

void Fill_Elastic_Plastic_Curve(double EI0, double Mp, double scale, MomentCurvatureCurve& curve) {
  const double phi_y = Mp / EI0;
  curve.n = kElasticCurvePoints;
  for (int j = 1; j <= 100; ++j) {
    const double phi = j * phi_y / 100.0;
    double M = phi * EI0;
    if (std::abs(M) < kTinyMoment) M = 0.0;
    curve.phi[j] = phi;
    curve.EI[j] = EI0 / scale;
    curve.M[j] = M / scale;
  }
  // A plateau that still rises a little keeps the moments strictly increasing for lookups.
  for (int l = 1; l <= 50; ++l) {
    const double phi = phi_y * (1.0 + l / 5.0);
    const double M = Mp * (1.0 + 2e-8 * l);
    curve.phi[100 + l] = phi;
    curve.M[100 + l] = M / scale;
    curve.EI[100 + l] = M / phi / scale;
  }
  curve.Mn = curve.M[kElasticCurvePoints] * scale;
}

void Fill_User_Curve(const UserEICurveRecord& input, MomentCurvatureCurve& curve) {
  const int n = std::clamp(input.i_NumPoints, 0, kMaxCurvePoints);
  // Working points: the input, behind an origin point when the curve does not start at M = 0.
  std::array<double, kMaxCurvePoints + 2> wM{};
  std::array<double, kMaxCurvePoints + 2> wEI{};
  const int o = n >= 1 && input.Moment[1] != 0.0 ? 1 : 0;
  if (o == 1) {
    wM[1] = 0.0;
    wEI[1] = input.BendingStiffness[1];
  }
  for (int i = 1; i <= n; ++i) {
    wM[i + o] = input.Moment[i];
    wEI[i + o] = input.BendingStiffness[i];
  }
  const int m = n + o - 1; // intervals
  const int q = m >= 1 ? (kMaxCurvePoints - n) / m : 0;

  int count = 0;
  auto store = [&](double M, double EI) {
    ++count;
    curve.M[count] = M;
    curve.EI[count] = EI;
  };
  if (q >= 1) {
    // Moment and stiffness are stepped together, q steps per interval.
    for (int i = 1; i <= m; ++i) {
      store(wM[i], wEI[i]);
      for (int r = 1; r <= q - 1; ++r) {
        store(wM[i] + r * (wM[i + 1] - wM[i]) / q, wEI[i] + r * (wEI[i + 1] - wEI[i]) / q);
      }
    }
    store(wM[m + 1], wEI[m + 1]);
  } else {
    for (int i = 1; i <= n; ++i) store(input.Moment[i], input.BendingStiffness[i]);
  }
  curve.n = count;
  curve.Mn = count >= 1 ? curve.M[1] : 0.0;
  for (int j = 1; j <= count; ++j) {
    // A point without stiffness has no defined curvature: it stays at the origin.
    curve.phi[j] = curve.EI[j] != 0.0 ? curve.M[j] / curve.EI[j] : 0.0;
    curve.Mn = std::max(curve.Mn, curve.M[j]);
  }
}

void Set_Node_Plastic_Moments(const PileSectionRecord& sec, bool holds_pile_head,
                              const NodeArrays& nodes, NodeValues<double>& Mp, Channel& messages) {
  if (holds_pile_head) {
    Mp[1] = sec.TopPlasticMoment;
    Write_Node_Capacity(messages, 1, Mp[1]);
  }
  const double sigma = Top_Fibre_Stress(sec);
  const double s_top = sec.SectionTop;
  const double s_bot = sec.SectionBottom;
  const std::int32_t n = std::min(nodes.n, kMaxNodes);
  for (std::int32_t k = 2; k <= n; ++k) {
    const double s = nodes.s[k];
    if (!(s_top < s && s <= s_bot)) continue;
    Mp[k] = Plastic_Moment_At(sec, sigma, (s - s_top) / (s_bot - s_top));
    Write_Node_Capacity(messages, k, Mp[k]);
  }
}

void Compute_Elastic_Section_MPhi(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  const std::int32_t num_thrusts = Num_Thrusts(run);
  MomentCurvatureCurve& first = run.mct.curve[s][1];
  Fill_Elastic_Curve(sec.ElasticModulus * sec.TopInertia, Table_Scale(IUNITS), first);
  Copy_First_Row(run.mct, s, num_thrusts);

  Channel& plot = run.rc.plot;
  if (s == 1) Write_Plot_Line3d(plot, run.data.loads.axial_thrusts.i_NumAxialThrusts);
  for (std::int32_t k = 1; k <= num_thrusts; ++k) {
    const MomentCurvatureCurve& c = run.mct.curve[s][k];
    Write_Plot_Line4_Elastic(plot, IUNITS, c.n, Thrust(run, k), c.M[c.n]);
    for (std::int32_t j = 1; j <= c.n; ++j) {
      Write_Plot_Line5_Elastic(plot, IUNITS, {c.M[j], c.EI[j], c.phi[j], s, k, j});
    }
  }
  put(run.rc.report,
      R"(("Moment-curvature properties were derived from elastic section properties",/,/))");
}

void Compute_Elastic_Plastic_MPhi(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  Set_Node_Plastic_Moments(sec, s == 1, run.nodes, run.nodes.Mp, run.rc.messages);

  const std::int32_t num_thrusts = Num_Thrusts(run);
  Fill_Elastic_Plastic_Curve(sec.ElasticModulus * sec.TopInertia, sec.TopPlasticMoment,
                             Table_Scale(IUNITS), run.mct.curve[s][1]);
  Copy_First_Row(run.mct, s, num_thrusts);

  Channel& plot = run.rc.plot;
  if (s == 1) Write_Plot_Line3a(plot, run.data.loads.axial_thrusts.i_NumAxialThrusts);
  for (std::int32_t k = 1; k <= num_thrusts; ++k) {
    const MomentCurvatureCurve& c = run.mct.curve[s][k];
    Write_Plot_Line4a(plot, IUNITS, c.n, Thrust(run, k), c.M[c.n]);
    for (std::int32_t j = 1; j <= c.n; ++j) {
      Write_Plot_Line5a(plot, IUNITS, {c.M[j], c.EI[j], c.phi[j], s, k, j});
    }
  }
  put(run.rc.report, R"(("Moment-curvature properties were derived from elastic-plastic )"
                     R"(section properties",/,/))");
}

void Build_User_MEI_Table(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  const std::int32_t num_thrusts = std::clamp(sec.i_NumUserThrusts, 0, kMaxUserEICurves);
  if (s == 1) Write_Plot_Line3_User(run.rc.plot, num_thrusts);

  // The section's own thrusts become the run's list, in kips for USCS like the rest of the list
  // (the curves give them in pounds).
  AxialThrustList& list = run.data.loads.axial_thrusts;
  list.i_NumAxialThrusts = num_thrusts;
  const double scale = Table_Scale(IUNITS);
  for (std::int32_t k = 1; k <= num_thrusts; ++k) {
    list.thrust[k] = sec.UserEICurve[k].AxialThrust / scale;
  }

  for (std::int32_t k = 1; k <= num_thrusts; ++k) {
    MomentCurvatureCurve& c = run.mct.curve[s][k];
    Fill_User_Curve(sec.UserEICurve[k], c);
    if (k == 1) Write_User_Curve_Note(run.rc.report, s);
    Write_User_Curve_Records(run.rc.plot, IUNITS, c, list.thrust[k], s, k);
    // Table units; the capacity stays in pound-inches as for every section.
    for (std::int32_t j = 1; j <= c.n; ++j) {
      c.M[j] /= scale;
      c.EI[j] /= scale;
    }
  }
}

} // namespace kavro
