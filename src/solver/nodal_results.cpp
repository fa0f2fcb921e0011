// Bending moment, shear, slope and combined stress of a node from the solved deflections.
//
// Central differences everywhere except at a head whose deflection and slope are imposed
// (type 5), where one-sided differences of the moments give the head shear, and at the tip,
// where the moment is zero and the shear is the tip shear of the pass.
#include <cmath>

#include "solver/fd_solver.h"

namespace kavro {

namespace {

// Half the depth that governs the extreme fibre: the pole's width for an embedded pole, the
// width seen by the soil otherwise.
double Extreme_Fibre(const Run& run, int section, const PileProperties& pr) {
  if (fn_Is_Elastic_Section(run, section) &&
      run.data.sections.PileSection[section].i_ElasticShape == kShapeEmbeddedPole) {
    return pr.w / 2.0;
  }
  return pr.b / 2.0;
}

void Head_Results(Run& run) {
  NodeArrays& nd = run.nodes;
  HeadLoad& head = nd.head;
  const auto& y = nd.y;
  const double h = nd.h;
  const double E2 = h * h;
  const double Q = head.AxialThrust;
  if (head.i_LoadingType == kDeflectionAndSlope) {
    const double M1 = nd.EI[1] * (y[0] - 2.0 * y[1] + y[2]) / E2;
    const double M2 = nd.EI[2] * (y[1] - 2.0 * y[2] + y[3]) / E2;
    const double M3 = nd.EI[3] * (y[2] - 2.0 * y[3] + y[4]) / E2;
    nd.M[1] = M1;
    nd.S[1] = (4.0 * y[2] - 3.0 * y[1] - y[3]) / (2.0 * h);
    nd.V[1] = (4.0 * M2 - 3.0 * M1 - M3) / (2.0 * h) + Q * nd.S[1];
    nd.S[1] = head.Condition2;
  } else {
    nd.M[1] = nd.EI[1] * (y[0] - 2.0 * y[1] + y[2]) / E2;
    nd.S[1] = (y[2] - y[0]) / (2.0 * h);
    nd.V[1] =
        Q * nd.S[1] + nd.EI[1] * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * (h * h * h));
  }
  const std::int32_t type = head.i_LoadingType;
  if (type == kDeflectionAndMoment || type == kDeflectionAndSlope) head.HeadShear = nd.V[1];
  if (type == kShearAndSlope || type == kShearAndRotStiffness || type == kDeflectionAndSlope) {
    head.HeadMoment = nd.M[1];
  }
}

void Track_Maxima(SolverState& st, double moment, double shear, double stress) {
  if (std::fabs(moment) > std::fabs(st.MaxMoment)) st.MaxMoment = moment;
  if (std::fabs(shear) > std::fabs(st.MaxShear)) st.MaxShear = shear;
  if (std::fabs(stress) > st.MaxStress) st.MaxStress = std::fabs(stress);
}

} // namespace

PileProperties Compute_Nodal_Results(Run& run, int m) {
  NodeArrays& nd = run.nodes;
  const auto& y = nd.y;
  const double h = nd.h;
  const double E2 = h * h;
  const double Q = nd.head.AxialThrust;
  if (m <= 2 && !fn_Is_Elastic_Section(run, nd.section[m])) nd.EI[2] = nd.EI[1];

  if (m == 1) {
    Head_Results(run);
  } else if (m == nd.n) {
    nd.M[m] = 0.0;
    nd.V[m] = nd.solver.Vt;
    nd.S[m] = (y[m] - y[m - 1]) / h;
  } else {
    nd.M[m] = nd.EI[m] * (y[m - 1] - 2.0 * y[m] + y[m + 1]) / E2;
    nd.S[m] = (y[m + 1] - y[m - 1]) / (2.0 * h);
    const double moment_below = nd.EI[m + 1] * (y[m] - 2.0 * y[m + 1] + y[m + 2]) / E2;
    nd.V[m] = Q * nd.S[m] + (moment_below - nd.M[m - 1]) / (2.0 * h);
  }

  const PileProperties pr = Get_Pile_Properties(run, nd.s[m]);
  double stress = 0.0;
  if (pr.I != 0.0 && pr.A != 0.0) {
    stress =
        std::fabs(Q) / pr.A + std::fabs(nd.M[m]) * Extreme_Fibre(run, nd.section[m], pr) / pr.I;
  }
  nd.stress[m] = stress;
  Track_Maxima(nd.solver, nd.M[m], nd.V[m], stress);
  return pr;
}

} // namespace kavro
