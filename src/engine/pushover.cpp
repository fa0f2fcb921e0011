// Pushover analysis: loading steps of imposed pile-head deflection, their pass loop, and the
// pushover report and plot records.
//
// The steps are written into the pile-head load table (deflection, zero moment or zero slope, the
// pushover thrust) while the analysis runs; the table and its count are restored afterwards.
#include "engine/pushover.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/pile_head_stiffness.h"
#include "input/line_reader.h"
#include "output/plot_records.h"
#include "output/report_format.h"
#include "solver/fd_solver.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

constexpr std::int32_t kFreeHead = 0;
constexpr std::int32_t kFixedHead = 1;
constexpr std::int32_t kFreeAndFixedHead = 2;
constexpr std::int32_t kLogarithmic = 0;
constexpr std::int32_t kArithmetic = 1;
constexpr std::int32_t kUserDefined = 2;

void Reset_Pass_Maxima(SolverState& st) {
  st.MaxMoment = 0.0;
  st.MaxShear = 0.0;
  st.MaxStress = 0.0;
}

int Number_Of_Points(const PushoverControl& pc) { return std::max(pc.i_NumPushoverPoints, 0); }

// Both head fixities analyse every deflection twice: free head first, then fixed head.
int Number_Of_Steps(const PushoverControl& pc) {
  const int N = Number_Of_Points(pc);
  const int steps = pc.i_PushoverFixity == kFreeAndFixedHead ? 2 * N : N;
  return std::min(steps, kMaxLoadCases);
}

bool Known_Distribution(std::int32_t distribution) {
  return distribution == kLogarithmic || distribution == kArithmetic ||
         distribution == kUserDefined;
}

// Loading of every step in the pile-head load table. An unknown fixity leaves the loading type
// and an unknown distribution the deflection of the entries as they are.
void Write_Step_Loads(Run& run, int steps) {
  const PushoverControl& pc = run.data.interaction.pushover;
  const int N = Number_Of_Points(pc);
  for (int i = 1; i <= steps; ++i) {
    PileHeadLoad& entry = run.data.loads.load[i];
    if (pc.i_PushoverFixity == kFreeHead) entry.i_LoadingType = kDeflectionAndMoment;
    if (pc.i_PushoverFixity == kFixedHead) entry.i_LoadingType = kDeflectionAndSlope;
    if (pc.i_PushoverFixity == kFreeAndFixedHead) {
      entry.i_LoadingType = i <= N ? kDeflectionAndMoment : kDeflectionAndSlope;
    }
    if (Known_Distribution(pc.i_PushoverDistribution)) {
      entry.Condition1 = fn_Pushover_Deflection(pc, i > N ? i - N : i);
    }
    entry.Condition2 = 0.0;
    entry.AxialThrust = pc.PushoverAxialThrust;
  }
}

// Nodes, initial soil moduli, head conditions and stiffnesses of step i. The distributed loads
// keep the values of the last analysed loading: the rebuilt nodes get back the old ones.
void Prepare_Step(Run& run, int i) {
  NodeArrays& nodes = run.nodes;
  Reset_Pass_Maxima(nodes.solver);
  put(run.rc.messages, R"(("Computing pile response for pushover case ",I0))", i);
  Set_Head_Conditions(run, run.data.loads.load[i]);
  const NodeValues<double> kept_loads = nodes.Qs;
  Build_Pile_Nodes(run);
  nodes.Qs = kept_loads;
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) nodes.y[k] = 0.0;
  Set_Initial_Soil_Moduli(run);
  if (failed(run.rc)) return;
  // The first pass uses the initial moduli: no p-y evaluation precedes it.
  Update_EI_For_Head_Thrust(run);
}

// Head values and the largest moment and shear along the pile of a converged step.
void Record_Step(Run& run, int i, PushoverResults& results) {
  NodeArrays& nodes = run.nodes;
  PushoverPoint& pt = results.point[i];
  pt = {};
  pt.i_LoadingType = run.data.loads.load[i].i_LoadingType;
  if (pt.i_LoadingType == kDeflectionAndMoment) ++results.i_NumFreeHeadSteps;
  if (pt.i_LoadingType == kDeflectionAndSlope) ++results.i_NumFixedHeadSteps;
  for (int k = 1; k <= nodes.n; ++k) {
    Compute_Nodal_Results(run, k);
    if (k == 1) {
      pt.TopDeflection = nodes.y[1];
      pt.TopShear = nodes.V[1];
      pt.TopMoment = nodes.M[1];
    }
    if (std::fabs(nodes.M[k]) >= pt.MaxMoment) {
      pt.MaxMoment = std::fabs(nodes.M[k]);
      pt.DepthMaxMoment = nodes.s[k];
    }
    if (std::fabs(nodes.V[k]) >= pt.MaxShear) {
      pt.MaxShear = std::fabs(nodes.V[k]);
      pt.DepthMaxShear = nodes.s[k];
    }
  }
}

// The pushover form of the not-a-number stop, tested after every pass.
bool Pushover_Not_A_Number(Run& run, int pass) {
  if (!std::isnan(run.nodes.y[1]) && !std::isnan(run.nodes.solver.dYmax)) return false;
  put(run.rc.report, R"(("**** Runtime Error No. 28 ****",/))");
  put(run.rc.report,
      R"(("Either top deflection or maximum change in deflection is not a number after )"
      R"(iteration ",I0," for pushover analysis"))",
      pass);
  run.rc.status = 228;
  return true;
}

// A step that leaves the excess deflection limit or runs out of passes ends the analysis.
void Write_Step_Failure(Run& run, int i, int pass) {
  const PileHeadLoad& entry = run.data.loads.load[i];
  Channel& r = run.rc.report;
  put(r,
      R"((///,"Error in computing pile pushover analysis",/,"i_Pushover_Analysis = ",I0,/,)"
      R"("Iteration Count = ",I0,/))",
      i, pass);
  put(r, R"(("Shear Force = ",F14.3))", entry.Condition1);
  put(r, R"(("Moment      = ",F14.3,/))", entry.Condition2);
}

void Write_Labelled_Real(Channel& r, std::string_view layout, double x, std::string_view label) {
  put(r, layout);
  Write_Real(r, x, 12);
  put(r, R"((" ",A))", label);
}

void Write_Report_Heading(Run& run) {
  const PushoverControl& pc = run.data.interaction.pushover;
  const UnitLabels& u = run.units;
  Channel& r = run.rc.report;
  put(r, R"((/,/,80("-")))");
  put(r, R"((26X,"Results of Push-over Analysis"))");
  put(r, R"((80("-"),//))");
  put(r, R"(("Computation Methods Used for Push-over Analyses:"))");
  switch (pc.i_PushoverFixity) {
  case kFreeHead:
    put(r, R"((" - Computations Use Free-head Condition"))");
    break;
  case kFixedHead:
    put(r, R"((" - Computations Use Fixed-head Condition"))");
    break;
  case kFreeAndFixedHead:
    put(r, R"((" - Computations Use Free-head and Fixed-head Conditions"))");
    break;
  default:
    break;
  }
  switch (pc.i_PushoverDistribution) {
  case kLogarithmic:
    put(r, R"((" - Computations use a logarithmic distribution of pile-head deflections",/))");
    break;
  case kArithmetic:
    put(r, R"((" - Computations use an arithmetic distribution of pile-head deflections",/))");
    break;
  case kUserDefined:
    put(r, R"((" - Computations use user-defined pile-head deflections",/))");
    break;
  default:
    break;
  }
  const std::string_view length = Trim_Right(u.length);
  put(r, R"(("Number of push-over steps",T56,"= ",I12))", pc.i_NumPushoverPoints);
  Write_Labelled_Real(r, R"(("Minimum pushover deflection",T56,"= ",$))", pc.PushoverMinDeflection,
                      length);
  Write_Labelled_Real(r, R"(("Maximum pushover deflection",T56,"= ",$))", pc.PushoverMaxDeflection,
                      length);
  put(r, R"(("Axial thrust force for pushover analysis",T56,"= ",$))");
  Write_Real(r, pc.PushoverAxialThrust, 12);
  put(r, R"((" ",A,//))", Trim_Right(u.force));
}

// The moments of the table are in the computation unit (in-lb in USCS), not in the in-kip that
// the section reports leave in the run's moment label.
std::string_view Moment_Label(const Run& run) {
  if (run.data.options.IUNITS == kUnitsUSCS) return "in-lb";
  return Trim_Right(run.units.moment);
}

void Write_Column_Heading(Run& run) {
  const UnitLabels& u = run.units;
  Channel& r = run.rc.report;
  put(r, R"(("  Pushover      Pile-head      Pile-head       Pile-head     Max. Moment    )"
         R"(Max. Shear      Depth to       Depth to  "))");
  put(r, R"(("   Point         Fixity        Deflection     Shear Force      in Pile        )"
         R"(in Pile      Max. Moment    Max. Shear "))");
  put(r,
      R"#(("   Number       Condition",T36,A,T51,A,T60,A," (abs)",T78,A," (abs)",T95,A,T110,A))#",
      Trim_Right(u.length), Trim_Right(u.force), Moment_Label(run), Trim_Right(u.force),
      Trim_Right(u.long_length), Trim_Right(u.long_length));
  put(r, R"(("------------   ------------   ------------   ------------   ------------   )"
         R"(------------   ------------   ------------"))");
}

// One row of the table and its plot record; the report gives depths in feet for USCS.
void Write_Row(Run& run, int i, const PushoverPoint& pt, bool b_FixedHeadPart) {
  Channel& r = run.rc.report;
  const bool uscs = run.data.options.IUNITS == kUnitsUSCS;
  put(r, "(I7,$)", i);
  Write_Blanks(r, 8);
  if (!b_FixedHeadPart && pt.i_LoadingType == kDeflectionAndMoment) {
    put(r, R"((" Free-head  ",$))");
  } else if (b_FixedHeadPart || pt.i_LoadingType == kDeflectionAndSlope) {
    put(r, R"((" Fixed-head ",$))");
  }
  const double values[] = {pt.TopDeflection,
                           pt.TopShear,
                           pt.MaxMoment,
                           pt.MaxShear,
                           uscs ? pt.DepthMaxMoment / 12.0 : pt.DepthMaxMoment,
                           uscs ? pt.DepthMaxShear / 12.0 : pt.DepthMaxShear};
  for (double x : values) {
    Write_Blanks(r, 3);
    Write_Real(r, x, 12);
  }
  End_Line(r);
  Write_Plot_Line17_Pushover(run.rc.plot, i, pt.i_LoadingType,
                             {pt.TopDeflection, pt.TopShear, pt.MaxMoment, pt.MaxShear,
                              pt.DepthMaxMoment, pt.DepthMaxShear});
}

void Write_Pushover_Report(Run& run, const PushoverResults& results) {
  const std::int32_t fixity = run.data.interaction.pushover.i_PushoverFixity;
  Write_Report_Heading(run);
  Write_Column_Heading(run);
  Write_Plot_Line16(run.rc.plot, results.i_NumFreeHeadSteps, results.i_NumFixedHeadSteps, fixity);
  const int free_steps = std::min<int>(results.i_NumFreeHeadSteps, kMaxSpecialAnalysisSteps);
  const int fixed_steps = std::min<int>(results.i_NumFixedHeadSteps, kMaxSpecialAnalysisSteps);
  if (fixity == kFreeHead) {
    for (int i = 1; i <= free_steps; ++i) Write_Row(run, i, results.point[i], false);
  } else if (fixity == kFixedHead) {
    for (int i = 1; i <= fixed_steps; ++i) Write_Row(run, i, results.point[i], false);
  } else if (fixity == kFreeAndFixedHead) {
    for (int i = 1; i <= free_steps; ++i) Write_Row(run, i, results.point[i], false);
    const int last = std::min(free_steps + fixed_steps, kMaxSpecialAnalysisSteps);
    for (int i = free_steps + 1; i <= last; ++i) Write_Row(run, i, results.point[i], true);
  }
}

} // namespace

double fn_Pushover_Deflection(const PushoverControl& pc, int j) {
  const double Dmin = pc.PushoverMinDeflection;
  const double Dmax = pc.PushoverMaxDeflection;
  const int N = pc.i_NumPushoverPoints;
  switch (pc.i_PushoverDistribution) {
  case kLogarithmic:
    if (j <= 1) return Dmin;
    return Dmin +
           (Dmax - Dmin) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(N));
  case kArithmetic:
    // With a single point the increment is undefined; the first point is the minimum anyway.
    if (j <= 1) return Dmin;
    return Dmin + (j - 1) * (Dmax - Dmin) / (N - 1);
  case kUserDefined:
    return pc.PushoverDeflections[std::clamp(j, 1, kMaxPushoverDeflections)];
  default:
    return 0.0;
  }
}

void Run_Pushover_Analysis(Run& run, PushoverResults& results) {
  AnalysisOptions& opt = run.data.options;
  if (!opt.b_ComputePushover) return;
  opt.b_PrintSummaryOnly = true;
  opt.b_PrintPYCurves = false;
  LoadInput& loads = run.data.loads;
  const int steps = Number_Of_Steps(run.data.interaction.pushover);
  // The load table is lent to the steps; what they overwrite is put back at the end.
  const std::int32_t saved_num_loads = loads.i_NumLoads;
  const auto saved_loads = loads.load;
  Write_Step_Loads(run, steps);
  loads.i_NumLoads = steps;
  results.i_NumFreeHeadSteps = 0;
  results.i_NumFixedHeadSteps = 0;

  for (int i = 1; i <= steps; ++i) {
    Prepare_Step(run, i);
    if (failed(run.rc)) return;
    const StepOutcome outcome = Run_Step_Passes(run, Pushover_Not_A_Number);
    if (outcome.end == StepEnd::Stopped) return;
    if (outcome.end != StepEnd::Converged) {
      Write_Step_Failure(run, i, outcome.pass);
      break;
    }
    Record_Step(run, i, results);
  }
  Write_Pushover_Report(run, results);
  loads.i_NumLoads = saved_num_loads;
  loads.load = saved_loads;
}

void Compute_Pushover(Run& run) {
  PushoverResults results;
  Run_Pushover_Analysis(run, results);
}

} // namespace kavro
