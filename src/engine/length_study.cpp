// Pile-head deflection versus pile length: the trials, their report and plot records.
#include "engine/length_study.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/pile_head_stiffness.h"
#include "engine/single_precision.h"
#include "input/line_reader.h"
#include "output/plot_records.h"
#include "output/report_format.h"
#include "soil/py_curves.h"
#include "solver/fd_solver.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

// Number of load cases while the study runs.
constexpr std::int32_t kStudyNumLoads = 20;

// Fraction of the full length by which each trial is shorter than the one before.
constexpr float kLengthStep = 0.05f;

// Length factor of trial t, in single precision: 1 - 0.05 (t - 1).
double Trial_Length_Factor(int t) {
  // The factor is formed in float and then widened, so trial 1 gives exactly 1 and trial 3 gives
  // 0.9f widened (about 0.8999999762), not 0.9; the lengths follow from these single-precision
  // factors.
  const float factor = 1.0f - kLengthStep * static_cast<float>(t - 1);
  return static_cast<double>(factor);
}

// Zeroes the soil reactions, deflections, head shear and largest moment, shear and stress, so a
// trial does not inherit them from the trial before it.
void Clear_Trial_State(NodeArrays& nodes) {
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) {
    nodes.Qs[k] = 0.0;
    nodes.y[k] = 0.0;
  }
  nodes.solver.Vt = 0.0;
  nodes.solver.MaxMoment = 0.0;
  nodes.solver.MaxShear = 0.0;
  nodes.solver.MaxStress = 0.0;
}

// Nodes of the trial length, initial moduli, p-y curves, head conditions and stiffnesses.
void Prepare_Trial(Run& run, int load_case, int t, double Lt) {
  NodeArrays& nodes = run.nodes;
  // The nodes are rebuilt for the trial length Lt before any soil or head data, and each failing
  // step leaves the run status set for Run_Trials to see.
  Build_Pile_Nodes_Of_Length(run, Lt);
  if (failed(run.rc)) return;
  put(run.rc.messages,
      R"(("Computing lateral response of pile for load case number ",I0,", trial length ",I0))",
      load_case, t);
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) nodes.y[k] = 0.0;
  Set_Initial_Soil_Moduli(run);
  if (failed(run.rc)) return;
  Compute_PY_Curves(run);
  if (failed(run.rc)) return;
  // Head conditions are set before the bending stiffness is updated for the head thrust.
  Set_Head_Conditions(run, run.data.loads.load[load_case]);
  Update_EI_For_Head_Thrust(run);
}

// Head values and the largest moment and shear of a converged trial.
LengthStudyPoint Trial_Point(Run& run) {
  NodeArrays& nodes = run.nodes;
  LengthStudyPoint pt;
  // Every node's results are computed here, so M and V are filled before being compared; the
  // strict > keeps the first node on equal magnitudes, and a pile with no nonzero moment reports
  // 0.
  for (int k = 1; k <= nodes.n; ++k) {
    Compute_Nodal_Results(run, k);
    if (std::fabs(nodes.M[k]) > std::fabs(pt.MaxMoment)) pt.MaxMoment = nodes.M[k];
    if (std::fabs(nodes.V[k]) > std::fabs(pt.MaxShear)) pt.MaxShear = nodes.V[k];
  }
  // The trial's length is the depth of its last node, read back from the nodes rather than from
  // Lt.
  pt.PileLength = nodes.s[nodes.n];
  pt.TopDeflection = nodes.y[1];
  pt.TopSlope = nodes.S[1];
  pt.TopShear = nodes.V[1];
  pt.TopMoment = nodes.M[1];
  return pt;
}

// Runs the trials until one fails; false when the run status was set.
bool Run_Trials(Run& run, int load_case, LengthStudyResults& results) {
  const AnalysisOptions& opt = run.data.options;
  const double L0 = run.data.sections.PileLength;
  const double Xgs = run.data.soil.Xgs;
  for (int t = 1; t <= kNumLengthTrials; ++t) {
    Clear_Trial_State(run.nodes);
    // Example: with L0 = 100 and Xgs = 12 the test below needs Lt of at least about 17, so trial
    // 17 (Lt = 20) runs and trials 18 to 20 (15, 10, 5) are all skipped.
    const double Lt = Trial_Length_Factor(t) * L0;
    // A pile that would barely reach the ground surface is not analysed (nor any shorter one).
    if (Xgs + sp(kLengthStep) * L0 > Lt) continue;
    Prepare_Trial(run, load_case, t, Lt);
    if (failed(run.rc)) return false;
    // Stopped means a called routine set the status; any other end short of convergence ends the
    // trials but keeps the successes so far for the report.
    const StepOutcome outcome = Run_Step_Passes(run, nullptr);
    if (outcome.end == StepEnd::Stopped) return false;
    if (outcome.end != StepEnd::Converged) return true;
    // A converged trial is kept only if its head deflection is within the allowed limit and its
    // last change is below the tolerance; otherwise the next, shorter trial still runs.
    const bool within_limits = std::fabs(run.nodes.y[1]) <= opt.MaxAllowableDeflection &&
                               run.nodes.solver.dYmax < opt.ConvergenceTolerance;
    if (!within_limits) continue;
    // Successes fill entries from 1 in trial order, so entry j need not be trial j.
    results.point[++results.i_NumLengthPoints] = Trial_Point(run);
  }
  return true;
}

void Write_Boundary_Conditions(Run& run, const PileHeadLoad& load) {
  Channel& r = run.rc.report;
  const std::string_view force = Trim_Right(run.units.force);
  const std::string_view length = Trim_Right(run.units.length);
  const double c1 = load.Condition1;
  const double c2 = load.Condition2;
  const double q = load.AxialThrust;
  const auto shear_line = [&] { put(r, R"(("Shear      = ",F15.0,1X,A))", c1, force); };
  const auto moment_line = [&] {
    put(r, R"(("Moment     = ",F15.0,1X,3A))", c2, length, "-", force);
  };
  const auto axial_line = [&] { put(r, R"(("Axial Load = ",F15.0,1X,A))", q, force); };
  // Condition1 is a shear or a deflection and Condition2 a moment, slope or rotational restraint,
  // chosen by the loading type; an unknown type writes no boundary lines.
  switch (load.i_LoadingType) {
  case kShearAndMoment:
    put(r, R"(("Boundary Condition Type 1, Shear and Moment",/))");
    shear_line();
    moment_line();
    axial_line();
    break;
  case kShearAndSlope:
    put(r, R"(("Boundary Condition Type 2, Shear and Slope",/))");
    shear_line();
    put(r, R"(("Slope      = ",F15.5))", c2);
    axial_line();
    break;
  case kShearAndRotStiffness:
    put(r, R"(("Boundary Condition Type 3, Shear and Rotational Restraint",/))");
    shear_line();
    put(r, R"(("Rot. Rest. = ",ES15.7,1X,3A,"/Radian"))", c2, length, "-", force);
    axial_line();
    break;
  case kDeflectionAndMoment:
    put(r, R"(("Boundary Condition Type 4, Deflection and Moment",/))");
    put(r, R"(("Deflection = ",F15.5,1X,A))", c1, length);
    moment_line();
    axial_line();
    break;
  case kDeflectionAndSlope:
    put(r, R"(("Boundary Condition Type 5, Deflection and Slope",/))");
    put(r, R"(("Deflection = ",F15.5,1X,A))", c1, length);
    put(r, R"(("Slope      = ",F15.5))", c2);
    axial_line();
    break;
  default:
    break;
  }
}

void Write_Trial_Table(Run& run, const LengthStudyResults& results) {
  Channel& r = run.rc.report;
  const bool uscs = run.data.options.IUNITS == kUnitsUSCS;
  put(r, R"((//,"    Pile       Pile Head       Maximum       Maximum"))");
  put(r, R"(("   Length      Deflection      Moment         Shear "))");
  if (uscs) {
    put(r, R"(("    feet         inches        in-lbs          lbs "))");
  } else {
    put(r, R"(("   meters        meters         kN-m           kN  "))");
  }
  put(r, R"(("------------  ------------  ------------  ------------"))");
  for (int j = 1; j <= results.i_NumLengthPoints; ++j) {
    const LengthStudyPoint& pt = results.point[j];
    // For USCS runs the length is divided by 12 to print feet, e.g. 480 becomes 40; the other
    // columns are printed as computed.
    Write_Real(r, uscs ? pt.PileLength / 12.0 : pt.PileLength, 11);
    Write_Real(r, pt.TopDeflection, 14);
    Write_Real(r, pt.MaxMoment, 14);
    Write_Real(r, pt.MaxShear, 14);
    End_Line(r);
  }
}

void Write_Study_Report(Run& run, int load_case, const LengthStudyResults& results) {
  Channel& r = run.rc.report;
  Channel& plot = run.rc.plot;
  put(r,
      R"((/,/,80("-"),/,12X,"Pile-head Deflection vs. Pile Length for Load Case ",I0,/,80("-"),/))",
      load_case);
  Write_Boundary_Conditions(run, run.data.loads.load[load_case]);
  if (results.i_NumLengthPoints == 0) {
    put(r, R"((//,"No computations for top deflection vs. pile length were successful for this )"
           R"(load case.",/))");
    put(r, R"(("Results of last two iterations:",/))");
    Write_Plot_Line11(plot, 0, load_case);
    return;
  }
  Write_Trial_Table(run, results);
  Write_Plot_Line11(plot, results.i_NumLengthPoints, load_case);
  for (int j = 1; j <= results.i_NumLengthPoints; ++j) {
    const LengthStudyPoint& pt = results.point[j];
    Write_Plot_Line12(plot, pt.PileLength, pt.TopDeflection, pt.MaxMoment, pt.MaxShear,
                      run.data.options.IUNITS);
  }
}

} // namespace

void Compute_Ytop_Vs_Length(Run& run, int load_case, LengthStudyResults& results) {
  // A load case outside 1 to kMaxLoadCases returns without changing options, loads or the report.
  if (load_case < 1 || load_case > kMaxLoadCases) return;
  AnalysisOptions& opt = run.data.options;
  std::int32_t& num_loads = run.data.loads.i_NumLoads;
  const double L0 = run.data.sections.PileLength;
  const std::int32_t saved_num_loads = num_loads;
  // The load count is 20 only for the study's duration; p-y printing and summary-only are switched
  // off first.
  num_loads = kStudyNumLoads;
  opt.b_PrintPYCurves = false;
  opt.b_PrintSummaryOnly = false;
  results.i_NumLengthPoints = 0;

  // On a failure the early return leaves the load count at 20 and the pile at the last trial
  // length.
  if (!Run_Trials(run, load_case, results)) return;
  Write_Study_Report(run, load_case, results);

  NodeArrays& nodes = run.nodes;
  // The pile length is restored to the full length; the clamp keeps the divisor between 1 and
  // kMaxIncrements, e.g. 600 over 100 increments gives an increment of 6.
  nodes.L = L0;
  nodes.h = L0 / std::clamp(opt.i_NumPileIncrements, 1, kMaxIncrements);
  num_loads = saved_num_loads;
  // Cases after a study are reported in full, whatever the input asked for.
  opt.b_PrintSummaryOnly = false;
}

void Compute_Ytop_Vs_Length(Run& run, int load_case) {
  // The successful trials are discarded when the call ends.
  LengthStudyResults results;
  Compute_Ytop_Vs_Length(run, load_case, results);
}

} // namespace kavro
