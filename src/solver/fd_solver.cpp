// Finite-difference pass of the beam-column: recursion from the tip, pile-head system,
// back-substitution and convergence measures.
//
// Notation: R = EI, K = Es, W = Qs per node, E2 = h^2, E4 = h^4. Each node below the head obeys
// the recursion y(m) = a(m) y(m-1) - b(m) y(m-2) + c(m) + d(m): c carries the lateral loads and
// d the tip shear.
#include "solver/fd_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/run_control.h"

namespace kavro {

namespace {

constexpr double kSmallPivot = 1.0E-50;

double& A_at(SolverWork& w, int i, int j) { return w.A[(i - 1) + 5 * (j - 1)]; }

// Stiffness of node m, with the node above the head taking the head's stiffness.
double R_at(const NodeArrays& nodes, int m) { return nodes.EI[m < 1 ? 1 : m]; }

// Shear resisted at the pile tip for the tip deflection of the previous pass, from the tip shear
// curve (tip movement against shear), in the direction that opposes the movement.
double Tip_Shear(const Run& run, double previous) {
  const InteractionInput& ia = run.data.interaction;
  const int points = std::clamp(ia.i_NumTipShearPoints, 0, kMaxTipShearPoints);
  if (points == 0) return 0.0;
  const auto& curve = ia.TipShearCurve;
  const double y_tip = run.nodes.y[run.nodes.n];
  const double t = std::fabs(y_tip);
  double vt = previous;
  int i = 2;
  while (i <= points && !(t <= curve[i].displacement)) ++i;
  if (i <= points) {
    const TipShearPoint& p0 = curve[i - 1];
    const TipShearPoint& p1 = curve[i];
    vt = p0.shear +
         (t - p0.displacement) * (p1.shear - p0.shear) / (p1.displacement - p0.displacement);
  } else if (t > curve[points].displacement) {
    vt = curve[points].shear;
  }
  if (y_tip < 0.0) vt = -vt;
  return vt;
}

// Recursion coefficients from the tip (zero moment, shear Vt) up to the head.
void Compute_Recursion(Run& run) {
  NodeArrays& nd = run.nodes;
  SolverWork& w = nd.work;
  const int n = nd.n;
  const double h = nd.h;
  const double E2 = h * h;
  const double E4 = E2 * E2;
  const double QE2 = nd.head.AxialThrust * E2;
  if (n < 3) {
    for (int m = 1; m <= n + 2; ++m) w.g[m] = w.a[m] = w.b[m] = w.c[m] = w.d[m] = 0.0;
    return;
  }
  w.a[n + 1] = w.b[n + 1] = w.a[n + 2] = w.b[n + 2] = 0.0;

  const double Rn = nd.EI[n];
  const double Rn1 = nd.EI[n - 1];
  w.g[n] = nd.Es[n] * E4 + Rn1 + Rn - 2.0 * QE2;
  w.a[n] = 2.0 * (Rn + Rn1 - QE2) / w.g[n];
  w.b[n] = (Rn + Rn1) / w.g[n];
  w.c[n] = nd.Qs[n] * E4 / w.g[n];
  w.d[n] = -2.0 * nd.solver.Vt * (h * h * h) / w.g[n];

  const int m1 = n - 1;
  const double Rn2 = nd.EI[n - 2];
  const double shear_arm = 2.0 * Rn1 - QE2;
  w.g[m1] = 4.0 * Rn1 + Rn2 + nd.Es[m1] * E4 - 2.0 * QE2 - w.a[n] * shear_arm;
  w.a[m1] = (2.0 * (Rn1 * (1.0 - w.b[n]) + Rn2) - (1.0 - w.b[n]) * QE2) / w.g[m1];
  w.b[m1] = Rn2 / w.g[m1];
  w.c[m1] = (nd.Qs[m1] * E4 + w.c[n] * shear_arm) / w.g[m1];
  w.d[m1] = w.d[n] * shear_arm / w.g[m1];

  for (int m = n - 2; m >= 1; --m) {
    const double R = nd.EI[m];
    const double Rup = R_at(nd, m - 1);
    const double Rdn = nd.EI[m + 1];
    w.g[m] = (2.0 * R - QE2) * (2.0 - w.a[m + 1]) + nd.Es[m] * E4 + Rup +
             Rdn * (1.0 - w.b[m + 2] - w.a[m + 1] * (2.0 - w.a[m + 2]));
    w.a[m] = (2.0 * (R + Rup) - (1.0 - w.b[m + 1]) * QE2 -
              w.b[m + 1] * (2.0 * R + (2.0 - w.a[m + 2]) * Rdn)) /
             w.g[m];
    w.b[m] = Rup / w.g[m];
    const double v = 2.0 * R + (2.0 - w.a[m + 2]) * Rdn - QE2;
    w.c[m] = (nd.Qs[m] * E4 + w.c[m + 1] * v - Rdn * w.c[m + 2]) / w.g[m];
    w.d[m] = (w.d[m + 1] * v - Rdn * w.d[m + 2]) / w.g[m];
  }
}

// Row `row` of the head system: the recursion of node k over the unknowns y(k), y(k-1), y(k-2)
// held in columns col, col+1, col+2.
void Recursion_Row(SolverWork& w, int row, int k, int col) {
  A_at(w, row, col) = 1.0;
  A_at(w, row, col + 1) = -w.a[k];
  A_at(w, row, col + 2) = w.b[k];
  w.B[row] = w.c[k] + w.d[k];
}

// Head conditions with the shear given (types 1 to 3): unknowns y(3), y(2), y(1), y(0), y(-1).
void Fill_Shear_Head_System(Run& run) {
  NodeArrays& nd = run.nodes;
  SolverWork& w = nd.work;
  const HeadLoad& head = nd.head;
  const double h = nd.h;
  const double E2 = h * h;
  const double R1 = nd.EI[1];
  const double axial = 2.0 - head.AxialThrust * E2 / R1;
  A_at(w, 1, 1) = 1.0;
  A_at(w, 1, 2) = -axial;
  A_at(w, 1, 4) = axial;
  A_at(w, 1, 5) = -1.0;
  w.B[1] = 2.0 * head.Condition1 * (h * h * h) / R1;
  Recursion_Row(w, 2, 3, 1);
  Recursion_Row(w, 3, 2, 2);
  switch (head.i_LoadingType) {
  case kShearAndSlope:
    A_at(w, 4, 2) = 1.0;
    A_at(w, 4, 4) = -1.0;
    w.B[4] = 2.0 * h * head.Condition2;
    break;
  case kShearAndRotStiffness: {
    // EI y'' = Kr y' at the head.
    const double restraint = h * head.Condition2 / (2.0 * R1);
    A_at(w, 4, 2) = 1.0 - restraint;
    A_at(w, 4, 3) = -2.0;
    A_at(w, 4, 4) = 1.0 + restraint;
    w.B[4] = 0.0;
    break;
  }
  default: // moment given
    A_at(w, 4, 2) = 1.0;
    A_at(w, 4, 3) = -2.0;
    A_at(w, 4, 4) = 1.0;
    w.B[4] = head.Condition2 * E2 / R1;
    break;
  }
  Recursion_Row(w, 5, 1, 3);
}

// Deflection and moment given (type 4): unknowns y(2), y(1), y(0), y(-1).
void Fill_Deflection_Moment_System(Run& run) {
  NodeArrays& nd = run.nodes;
  SolverWork& w = nd.work;
  const double E2 = nd.h * nd.h;
  A_at(w, 1, 1) = 1.0;
  A_at(w, 1, 2) = -2.0;
  A_at(w, 1, 3) = 1.0;
  w.B[1] = nd.head.Condition2 * E2 / nd.EI[1];
  A_at(w, 2, 2) = 1.0;
  w.B[2] = nd.head.Condition1;
  Recursion_Row(w, 3, 2, 1);
  Recursion_Row(w, 4, 1, 2);
}

// Head values y(2), y(1), y(0), y(-1) of the pass; false when the head system failed.
bool Solve_Head(Run& run, double (&head_y)[4]) {
  NodeArrays& nd = run.nodes;
  SolverWork& w = nd.work;
  w.A.fill(0.0);
  w.B.fill(0.0);
  const HeadLoad& head = nd.head;
  if (head.i_LoadingType == kDeflectionAndSlope) {
    // Solved directly: the head deflection includes the free-field soil movement there.
    const double y1 = head.Condition1 + nd.ys[1];
    const double t = 2.0 * nd.h * head.Condition2;
    const double y2 = (w.a[2] * y1 + w.b[2] * t + w.c[2] + w.d[2]) / (1.0 + w.b[2]);
    const double y0 = y2 - t;
    const double ym1 = (w.a[1] * y0 - y1 + w.c[1] + w.d[1]) / w.b[1];
    head_y[0] = y2;
    head_y[1] = y1;
    head_y[2] = y0;
    head_y[3] = ym1;
    return true;
  }
  if (head.i_LoadingType == kDeflectionAndMoment) {
    Fill_Deflection_Moment_System(run);
    if (!Solve_Head_System(run, 4)) return false;
    for (int i = 0; i < 4; ++i) head_y[i] = w.X[i + 1];
    return true;
  }
  Fill_Shear_Head_System(run);
  if (!Solve_Head_System(run, 5)) return false;
  for (int i = 0; i < 4; ++i) head_y[i] = w.X[i + 2];
  return true;
}

// Larger of two changes; a change that is not a number wins, so that it is reported.
double Larger_Change(double u, double v) {
  if (std::isnan(u) || std::isnan(v)) return std::nan("");
  return u > v ? u : v;
}

// New deflections down the pile and the largest change from the previous pass.
void Back_Substitute(Run& run, const double (&head_y)[4]) {
  NodeArrays& nd = run.nodes;
  SolverWork& w = nd.work;
  SolverState& st = nd.solver;
  const int n = nd.n;
  st.dYmax = Larger_Change(std::fabs(nd.y[1] - head_y[1]), std::fabs(nd.y[2] - head_y[0]));
  st.i_NodeOfDYmax = 2;
  nd.y[2] = head_y[0];
  nd.y[1] = head_y[1];
  nd.y[0] = head_y[2];
  nd.y[-1] = head_y[3];
  for (int k = 3; k <= n; ++k) {
    const double y_new = w.c[k] + w.d[k] + w.a[k] * nd.y[k - 1] - w.b[k] * nd.y[k - 2];
    const double change = std::fabs(nd.y[k] - y_new);
    if (change > st.dYmax) {
      st.dYmax = change;
      st.i_NodeOfDYmax = k;
    }
    nd.y[k] = y_new;
  }
  st.DeltaDYmax = std::fabs(st.dYmax - st.dYprev);
  st.dYprev = st.dYmax;
  // Zero moment at the tip.
  nd.y[n + 1] = 2.0 * nd.y[n] - nd.y[n - 1];
}

void Write_Pivot_Failure(Run& run, int row, double pivot) {
  constexpr std::string_view layout =
      R"((/,/,"**** Runtime Error No. 11 ****",/,/,"Problem:  Solution failed due to small )"
      R"(pivot value.",/,"          Node number = ",I0,/,"          Pivot value = ",ES12.5,/,/,)"
      R"("Solution: This error usually occurs when a lateral bearing capacity failure occurs.  ",)"
      R"(/,"          Reduce the load on the pile and repeat the analysis.",/,)"
      R"("          You may also consider increasing pile diameter or pile length."))";
  put(run.rc.report, layout, row, pivot);
  put(run.rc.messages, layout, row, pivot);
  const SolverWork& w = run.nodes.work;
  Channel& report = run.rc.report;
  put(report, R"((/,/,"A matrix ",/,/,5(5ES12.4,/)))", w.A[0], w.A[1], w.A[2], w.A[3], w.A[4],
      w.A[5], w.A[6], w.A[7], w.A[8], w.A[9], w.A[10], w.A[11], w.A[12], w.A[13], w.A[14], w.A[15],
      w.A[16], w.A[17], w.A[18], w.A[19], w.A[20], w.A[21], w.A[22], w.A[23], w.A[24]);
  put(report, R"((/,/,"b vector ",/,/,5(ES12.4,/)))", w.B[1], w.B[2], w.B[3], w.B[4], w.B[5]);
  put(report, R"((/,/,"x vector ",/,/,5(ES12.4,/)))", w.X[1], w.X[2], w.X[3], w.X[4], w.X[5]);
  Error_Stop(run.rc, "RUN00011", 211);
}

} // namespace

void Set_Head_Conditions(Run& run, const PileHeadLoad& load) {
  HeadLoad& head = run.nodes.head;
  head.i_LoadingType = load.i_LoadingType;
  head.Condition1 = load.Condition1;
  head.Condition2 = load.Condition2;
  head.AxialThrust = load.AxialThrust;
  const bool shear_given =
      load.i_LoadingType >= kShearAndMoment && load.i_LoadingType <= kShearAndRotStiffness;
  const bool moment_given =
      load.i_LoadingType == kShearAndMoment || load.i_LoadingType == kDeflectionAndMoment;
  head.HeadShear = shear_given ? load.Condition1 : 0.0;
  head.HeadMoment = moment_given ? load.Condition2 : 0.0;
  run.nodes.solver.Vt = 0.0;
}

bool Solve_Head_System(Run& run, int size) {
  SolverWork& w = run.nodes.work;
  for (int k = 1; k <= size - 1; ++k) {
    const double pivot = A_at(w, k, k);
    if (std::fabs(pivot) < kSmallPivot) {
      Write_Pivot_Failure(run, k, pivot);
      return false;
    }
    for (int i = k + 1; i <= size; ++i) {
      if (A_at(w, i, k) == 0.0) continue;
      const double f = A_at(w, i, k) / pivot;
      for (int j = k + 1; j <= size; ++j) A_at(w, i, j) -= f * A_at(w, k, j);
      w.B[i] -= f * w.B[k];
    }
  }
  w.X[size] = w.B[size] / A_at(w, size, size);
  for (int i = size - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int j = i + 1; j <= size; ++j) sum += A_at(w, i, j) * w.X[j];
    w.X[i] = (w.B[i] - sum) / A_at(w, i, i);
  }
  return true;
}

void Solve_Pile_Deflections(Run& run, int pass) {
  NodeArrays& nd = run.nodes;
  // A nonlinear section's head stiffness governs the node below it as well.
  if (!fn_Is_Elastic_Section(run, nd.section[2])) nd.EI[2] = nd.EI[1];
  if (pass == 1) nd.solver.dYprev = 0.0;
  nd.solver.Vt = Tip_Shear(run, nd.solver.Vt);
  Compute_Recursion(run);
  double head_y[4];
  if (!Solve_Head(run, head_y)) return;
  Back_Substitute(run, head_y);
}

} // namespace kavro
