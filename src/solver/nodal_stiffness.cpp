// Bending stiffness of the nodes of nonlinear and elastic-plastic sections, updated from the
// nodal moments during the nonlinear iteration.
//
// The moment-curvature tables hold kip-inches and kip-inch^2 in USCS runs, so USCS moments are
// divided by 1000 before a lookup and the stiffness read is multiplied by 1000 afterwards.
#include <algorithm>
#include <cmath>

#include "solver/fd_solver.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

constexpr double kTableScaleUSCS = 1000.0; // pounds per kip

bool Is_USCS(const Run& run) { return run.data.options.IUNITS == kUnitsUSCS; }

// Secant stiffness of a moment-curvature curve at a node's moment and curvature (table units).
// Below the first point the initial stiffness applies; beyond the last point the node carries the
// last moment at its own curvature and is marked as beyond the curve.
double Curve_Stiffness(const MomentCurvatureCurve& curve, double moment, double kappa,
                       bool& beyond) {
  const int n = std::min(curve.n, kMaxCurvePoints);
  if (std::fabs(moment) <= curve.M[1]) return curve.EI[1];
  if (kappa <= curve.phi[1]) return curve.EI[1];
  if (kappa >= curve.phi[n]) {
    beyond = true;
    return curve.M[n] / kappa;
  }
  int j = 1;
  while (j < n - 1 && !(curve.phi[j] < kappa && kappa <= curve.phi[j + 1])) ++j;
  double m = curve.M[j];
  if (curve.M[j] != curve.M[j + 1]) {
    m = curve.M[j] +
        (kappa - curve.phi[j]) * (curve.M[j + 1] - curve.M[j]) / (curve.phi[j + 1] - curve.phi[j]);
  }
  return m / kappa;
}

// The first section whose bottom is not above the node: its curves apply to the node.
int Table_Section(const Run& run, double s) {
  const int sections = std::clamp(run.data.sections.i_NumSections, 0, kMaxSections);
  for (int j = 1; j <= sections; ++j) {
    if (run.data.sections.PileSection[j].SectionBottom >= s) return j;
  }
  return sections;
}

double Curvature(const NodeArrays& nodes, int m) {
  return std::fabs(nodes.y[m - 1] - 2.0 * nodes.y[m] + nodes.y[m + 1]) / (nodes.h * nodes.h);
}

// Elastic-plastic section: elastic until the node's plastic moment is reached, then the plastic
// moment at the node's curvature.
double Elastic_Plastic_Stiffness(const Run& run, const MomentCurvatureCurve& curve, int m,
                                 double moment, double elastic_ei) {
  const NodeArrays& nodes = run.nodes;
  const double scale = Is_USCS(run) ? kTableScaleUSCS : 1.0;
  const double mp = nodes.Mp[m] / scale;
  const double mm = std::max(curve.M[1], std::fabs(moment));
  if (mp > std::fabs(mm)) return elastic_ei;
  const double c = Curvature(nodes, m);
  if (m == nodes.n || c == 0.0) return elastic_ei;
  return std::fabs(mp / c) * scale;
}

} // namespace

double fn_Thrust_In_List_Units(const Run& run, double Q) {
  return Is_USCS(run) ? Q / kTableScaleUSCS : Q;
}

int fn_Axial_Thrust_Number(const Run& run, double P) {
  const AxialThrustList& list = run.data.loads.axial_thrusts;
  const int count = std::clamp(list.i_NumAxialThrusts, 0, kMaxAxialThrusts);
  for (int k = 1; k < count; ++k) {
    if (list.thrust[k] <= P && P < list.thrust[k + 1]) return k;
  }
  if (count >= 1 && P >= list.thrust[count]) return count;
  return 1;
}

void Update_Nodal_EI(Run& run, int k, double P) {
  NodeArrays& nodes = run.nodes;
  const AxialThrustList& list = run.data.loads.axial_thrusts;
  const int count = std::clamp(list.i_NumAxialThrusts, 0, kMaxAxialThrusts);
  k = std::clamp(k, 1, kMaxAxialThrusts);
  const double scale = Is_USCS(run) ? kTableScaleUSCS : 1.0;
  // Between two listed thrusts the stiffness is interpolated linearly in the axial force.
  const bool between_thrusts = k < count && P > list.thrust[1];

  for (int m = 1; m <= nodes.n; ++m) {
    const int section = nodes.section[m];
    const bool valid_section = section >= 1 && section <= kMaxSections;
    const std::int32_t type =
        valid_section ? run.data.sections.PileSection[section].i_SectionType : -1;
    if (type == kElasticSection) continue;
    const double elastic_ei = Compute_Nodal_Results(run, m).EI;
    nodes.beyond[m] = false;

    const int j = Table_Section(run, nodes.s[m]);
    if (j < 1) continue; // no section to read a stiffness from
    const MomentCurvatureCurve& curve = run.mct.curve[j][k];
    if (curve.n < 1) continue; // no curve: the node keeps its stiffness
    const double moment = nodes.M[m] / scale;

    if (type == kElasticPlasticSection) {
      nodes.EI[m] = Elastic_Plastic_Stiffness(run, curve, m, moment, elastic_ei);
      continue;
    }
    bool beyond = false;
    const double kappa = Curvature(nodes, m);
    double ei = Curve_Stiffness(curve, moment, kappa, beyond);
    const MomentCurvatureCurve& next = run.mct.curve[j][std::min(k + 1, kMaxAxialThrusts)];
    if (between_thrusts && next.n >= 1) {
      const double ei2 = Curve_Stiffness(next, moment, kappa, beyond);
      ei = ei2 - (ei2 - ei) * (list.thrust[k + 1] - P) / (list.thrust[k + 1] - list.thrust[k]);
    }
    nodes.beyond[m] = beyond;
    nodes.EI[m] = ei * scale;
  }
}

} // namespace kavro
