// Pile-head stiffness matrix: loading steps, the step loop and its failures.
#include "engine/pile_head_stiffness.h"

#include <algorithm>
#include <cmath>

#include "engine/single_precision.h"
#include "output/load_case_results.h"
#include "soil/py_curves.h"
#include "solver/fd_solver.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

// Passes made before a converged solution is accepted.
constexpr int kMinPassesBeforeConvergence = 5;
// Passes during which a large head deflection is tolerated (the moduli are still settling).
constexpr int kPassesBeforeDeflectionLimit = 10;
// The p-y pass numbered as any pass after the first: no thin-layer check and no replacement of
// moduli that are not numbers.
constexpr int kLaterPass = 2;

constexpr std::int32_t kMethodLoadCase1 = 0;
constexpr std::int32_t kMethodMaximaOfLoadCase1 = 1;
constexpr std::int32_t kMethodInputMaxima = 2;
constexpr std::int32_t kLogarithmic = 0;
constexpr std::int32_t kArithmetic = 1;

void Reset_Pass_Maxima(SolverState& st) {
  st.MaxMoment = 0.0;
  st.MaxShear = 0.0;
  st.MaxStress = 0.0;
}

// A head load too small to deflect the pile measurably is replaced by a nominal one: 10 pounds or
// 1 inch-pound, and the same in kN and kN-m; general units keep the value.
double Nominal_If_Tiny(double value, std::int32_t units, double uscs, double si) {
  if (std::fabs(value) >= sp(1.0E-7f)) return value;
  if (units == kUnitsUSCS) return uscs;
  if (units == kUnitsSI) return si;
  return value;
}

// Value of point j of a series of K points rising to X. The arithmetic series is built by adding
// X / K to the previous value, so its rounding follows the running sum.
double Series_Value(std::int32_t distribution, int j, int K, double X, double previous) {
  if (distribution == kArithmetic) return previous + X / K;
  const double X1 = X / K;
  if (j == 1) return X1;
  return X1 + (X - X1) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(K));
}

bool Stiffness_Not_A_Number(Run& run, int pass) {
  if (!std::isnan(run.nodes.y[1]) && !std::isnan(run.nodes.solver.dYmax)) return false;
  put(run.rc.report, R"(("**** Runtime Error No. 28 ****",/))");
  put(run.rc.report,
      R"(("Either top deflection or maximum change in deflection is not a number ",/,)"
      R"("after iteration ",I0," in the pile-head stiffness computation."))",
      pass);
  run.rc.status = 228;
  return true;
}

// A step that did not converge: the run stops when the iteration limit was reached; otherwise the
// stiffness matrix is abandoned without a report and the run goes on.
void Write_Computational_Error(Run& run, int step, int pass, std::int32_t saved_num_loads) {
  Channel& r = run.rc.report;
  put(r,
      R"((///,"A computational error occurred when computing the pile-head stiffness matrix",/))");
  put(r, R"(("Loading step = ",I0))", step);
  put(r, R"(("Iteration Count = ",I0,/))", pass);
  if (pass >= run.data.options.i_MaxIterations) {
    put(r, R"(("The analysis has reached the iterations limit. Please increase the maximum )"
           R"(iterations allowed and repeat the analysis."))");
    Error_Stop(run.rc, "RUN00045", 245);
    return;
  }
  const PileHeadLoad& load = run.data.loads.load[step];
  put(r, R"(("Shear Force = ",F14.3))", load.Condition1);
  put(r, R"(("Moment      = ",F14.3,/))", load.Condition2);
  run.data.loads.i_NumLoads = saved_num_loads;
}

// Nodes, initial moduli and stiffnesses of step i, then its passes. The distributed loads keep
// the values they had when the analysis started (`Qs`).
StepOutcome Run_Stiffness_Step(Run& run, int i, const NodeValues<double>& Qs) {
  NodeArrays& nodes = run.nodes;
  Reset_Pass_Maxima(nodes.solver);
  put(run.rc.messages, R"(("Computing pile response for pile-head stiffness case ",I0))", i);
  for (int k = 1; k <= nodes.n; ++k) nodes.y[k] = 0.0;
  Set_Head_Conditions(run, run.data.loads.load[i]);
  Build_Pile_Nodes(run);
  if (failed(run.rc)) return {};
  nodes.Qs = Qs;
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) nodes.y[k] = 0.0;
  Set_Initial_Soil_Moduli(run);
  if (failed(run.rc)) return {};
  // No p-y evaluation precedes the first pass: it uses the initial moduli.
  Update_EI_For_Head_Thrust(run);
  if (failed(run.rc)) return {};
  return Run_Step_Passes(run, Stiffness_Not_A_Number);
}

void Run_Stiffness_Steps(Run& run) {
  AnalysisOptions& opt = run.data.options;
  opt.b_PrintPYCurves = false;
  opt.b_PrintSummaryOnly = true; // for the rest of the run
  Set_Stiffness_Loading_Steps(run);
  const int K = std::clamp(run.data.interaction.stiffness.i_NumKmatrixPoints, 0, kMaxKmatrixPoints);
  const int steps = 2 * K;
  if (steps <= 0) return;
  std::int32_t& num_loads = run.data.loads.i_NumLoads;
  const std::int32_t saved_num_loads = num_loads;
  num_loads = steps;
  const NodeValues<double> Qs = run.nodes.Qs;
  for (int i = 1; i <= steps; ++i) {
    const StepOutcome outcome = Run_Stiffness_Step(run, i, Qs);
    if (outcome.end == StepEnd::Stopped) return;
    if (outcome.end != StepEnd::Converged) {
      Write_Computational_Error(run, i, outcome.pass, saved_num_loads);
      return;
    }
    // The results writer keeps the head reactions and, after the last step, reports the matrix.
    run.results.b_StiffnessInProgress = true;
    Write_Load_Case_Results(run, i, outcome.pass);
    if (failed(run.rc)) return;
  }
  num_loads = saved_num_loads;
}

} // namespace

void Update_EI_For_Head_Thrust(Run& run) {
  const double P = fn_Thrust_In_List_Units(run, run.nodes.head.AxialThrust);
  Update_Nodal_EI(run, fn_Axial_Thrust_Number(run, P), P);
}

StepOutcome Run_Step_Passes(Run& run, NotANumberTest not_a_number) {
  const AnalysisOptions& opt = run.data.options;
  NodeArrays& nodes = run.nodes;
  for (int pass = 1; pass <= opt.i_MaxIterations; ++pass) {
    Reset_Pass_Maxima(nodes.solver);
    Solve_Pile_Deflections(run, pass);
    if (failed(run.rc)) return {StepEnd::Stopped, pass};
    if (not_a_number != nullptr && not_a_number(run, pass)) return {StepEnd::Stopped, pass};
    if (opt.ConvergenceTolerance >= nodes.solver.dYmax) {
      if (pass > kMinPassesBeforeConvergence) return {StepEnd::Converged, pass};
    } else if (pass > kPassesBeforeDeflectionLimit &&
               std::fabs(nodes.y[1]) >= opt.MaxAllowableDeflection) {
      return {StepEnd::ExcessDeflection, pass};
    }
    Compute_PY_Curves(run, kLaterPass, true);
    if (failed(run.rc)) return {StepEnd::Stopped, pass};
    Update_EI_For_Head_Thrust(run);
    if (failed(run.rc)) return {StepEnd::Stopped, pass};
  }
  return {StepEnd::PassesExhausted, opt.i_MaxIterations + 1};
}

void Set_Stiffness_Loading_Steps(Run& run) {
  const StiffnessMatrixControl& sc = run.data.interaction.stiffness;
  const std::int32_t units = run.data.options.IUNITS;
  auto& load = run.data.loads.load;
  const int K = std::clamp(sc.i_NumKmatrixPoints, 0, kMaxKmatrixPoints);
  const double Q1 = load[1].AxialThrust;
  for (int j = 1; j <= 2 * K; ++j) load[j].AxialThrust = Q1;
  if (sc.i_KmatrixDistribution != kLogarithmic && sc.i_KmatrixDistribution != kArithmetic) return;

  // Maximum of each series and the loading types of its steps.
  double X_displaced = 0.0;
  double X_rotated = 0.0;
  std::int32_t type_displaced = kDeflectionAndSlope;
  std::int32_t type_rotated = kDeflectionAndSlope;
  switch (sc.i_KmatrixMethod) {
  case kMethodLoadCase1:
    X_displaced = Nominal_If_Tiny(load[1].Condition1, units, 10.0, sp(0.0444822f));
    X_rotated = Nominal_If_Tiny(load[1].Condition2, units, 1.0, sp(0.0001129848f));
    type_displaced = kShearAndSlope;
    type_rotated = kDeflectionAndMoment;
    break;
  case kMethodMaximaOfLoadCase1:
    X_displaced = run.results.summary[1].TopDeflection;
    X_rotated = run.results.summary[1].TopRotation;
    break;
  case kMethodInputMaxima:
    X_displaced = sc.KmatrixMaxDisplacement;
    X_rotated = sc.KmatrixMaxRotation;
    break;
  default:
    return;
  }
  // Displaced steps hold the head against rotation; rotated steps hold it against translation.
  double displaced = 0.0;
  double rotated = 0.0;
  for (int j = 1; j <= K; ++j) {
    displaced = Series_Value(sc.i_KmatrixDistribution, j, K, X_displaced, displaced);
    rotated = Series_Value(sc.i_KmatrixDistribution, j, K, X_rotated, rotated);
    PileHeadLoad& d = load[j];
    d.i_LoadingType = type_displaced;
    d.Condition1 = displaced;
    d.Condition2 = 0.0;
    PileHeadLoad& r = load[K + j];
    r.i_LoadingType = type_rotated;
    r.Condition1 = 0.0;
    r.Condition2 = rotated;
  }
}

void Compute_Pile_Head_Stiffness(Run& run) {
  if (!run.data.options.b_ComputeKmatrix) return;
  // The steps use the slot of load case 1; its input loading comes back afterwards.
  const PileHeadLoad load_case_1 = run.data.loads.load[1];
  Run_Stiffness_Steps(run);
  run.data.loads.load[1] = load_case_1;
}

} // namespace kavro
