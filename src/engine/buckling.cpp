// Buckling analysis: trials of rising axial thrust under a fixed pile-head lateral loading, the
// hyperbolic fit of the head deflections, the limits on the capacity, and the buckling report
// and plot records.
//
// Trial i uses entry i of the pile-head load table; the table and its count are restored when
// the analysis ends.
#include "engine/buckling.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/pile_head_stiffness.h"
#include "input/line_reader.h"
#include "output/plot_records.h"
#include "output/report_format.h"
#include "soil/py_curves.h"
#include "solver/fd_solver.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

// Count of load cases announced while the trials run.
constexpr std::int32_t kNumLoadsDuringBuckling = 20;
// The section analysis keeps forces in kips for USCS runs.
constexpr double kPoundsPerKip = 1000.0;

// Sections whose input type code is below this one have nonlinear bending.
bool Has_Nonlinear_Bending(std::int32_t section_type) { return section_type < kElasticSection; }

bool Section1_Is_Nonlinear(const Run& run) {
  return run.data.sections.i_NumSections >= 1 &&
         Has_Nonlinear_Bending(run.data.sections.PileSection[1].i_SectionType);
}

std::string_view Force_Label(const Run& run) { return Trim_Right(run.units.force); }
std::string_view Length_Label(const Run& run) { return Trim_Right(run.units.length); }

// The maximum load may not exceed the axial compression capacity of a nonlinear first section.
void Limit_Maximum_Load(Run& run) {
  if (!Section1_Is_Nonlinear(run)) return;
  const double Pc_section = run.data.sections.PileSection[1].AxialCapacityCompression;
  const double Pc = run.data.options.IUNITS == kUnitsUSCS ? Pc_section * kPoundsPerKip : Pc_section;
  BucklingControl& bc = run.data.interaction.buckling;
  if (!(bc.BucklingMaxLoad > Pc)) return;
  Channel& r = run.rc.report;
  put(r, R"((///,"WARNING:  The maximum compression loading specified for the pile buckling "))");
  put(r, R"(("          analysis exceeds the structural capacity of the pile. The maximum "))");
  put(r, R"(("          compression loading has been reduced to the axial compression "))");
  put(r, R"(("          capacity of the pile.",/))");
  bc.BucklingMaxLoad = Pc;
  Record_Warning(run.rc, -356);
}

// Thrusts rise in equal steps from zero to the maximum load; a single trial is unloaded.
double Trial_Thrust(double Pmax, int i, int M) {
  if (M <= 1) return 0.0;
  return (i - 1) * Pmax / (M - 1);
}

// Shear with moment, slope or rotational restraint by the fixity; an unknown fixity keeps the
// entry's second value.
void Write_Trial_Load(const BucklingControl& bc, double P, PileHeadLoad& entry) {
  entry.i_LoadingType = bc.i_BucklingFixity + 1;
  entry.Condition1 = bc.BucklingShear;
  if (bc.i_BucklingFixity == 0) entry.Condition2 = bc.BucklingMoment;
  if (bc.i_BucklingFixity == 1) entry.Condition2 = bc.BucklingSlope;
  if (bc.i_BucklingFixity == 2) entry.Condition2 = bc.BucklingRotStiffness;
  entry.AxialThrust = P;
}

// Nodes with fresh distributed loads, soil moduli from the initial values and one p-y pass, the
// head conditions of trial i and the stiffnesses for its thrust.
void Prepare_Trial(Run& run, int i, double P) {
  NodeArrays& nodes = run.nodes;
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) {
    nodes.Qs[k] = 0.0;
    nodes.y[k] = 0.0;
  }
  Build_Pile_Nodes(run);
  put(run.rc.messages, R"(("Computing lateral response of pile buckling trial ",I0))", i);
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) nodes.y[k] = 0.0;
  Set_Initial_Soil_Moduli(run);
  if (failed(run.rc)) return;
  Compute_PY_Curves(run);
  if (failed(run.rc)) return;
  PileHeadLoad& entry = run.data.loads.load[i];
  Write_Trial_Load(run.data.interaction.buckling, P, entry);
  Set_Head_Conditions(run, entry);
  Update_EI_For_Head_Thrust(run);
}

// A converged trial counts only when its head stays within the excess deflection limit and its
// last change is strictly below the tolerance.
bool Trial_Succeeded(const Run& run) {
  const AnalysisOptions& opt = run.data.options;
  return std::fabs(run.nodes.y[1]) <= opt.MaxAllowableDeflection &&
         run.nodes.solver.dYmax < opt.ConvergenceTolerance;
}

void Record_Success(Run& run, double P, BucklingResults& results) {
  if (results.i_NumBucklingPoints >= kMaxBucklingLoads) return;
  NodeArrays& nodes = run.nodes;
  BucklingPoint& pt = results.point[++results.i_NumBucklingPoints];
  pt = {};
  pt.AxialThrust = P;
  for (int k = 1; k <= nodes.n; ++k) {
    Compute_Nodal_Results(run, k);
    if (std::fabs(nodes.M[k]) > std::fabs(pt.MaxMoment)) pt.MaxMoment = nodes.M[k];
    if (std::fabs(nodes.V[k]) > std::fabs(pt.MaxShear)) pt.MaxShear = nodes.V[k];
  }
  pt.TopDeflection = nodes.y[1];
  pt.TopSlope = nodes.S[1];
  pt.TopShear = nodes.V[1];
  pt.TopMoment = nodes.M[1];
}

void Write_Labelled_Real(Channel& r, std::string_view layout, double x, std::string_view label) {
  put(r, layout);
  Write_Real(r, x, 12);
  put(r, R"((" ",A))", label);
}

void Write_Results_Heading(Run& run) {
  Channel& r = run.rc.report;
  put(r, R"((/,/,80("-"),/,25X,"Results of Pile Buckling Analysis",/,80("-"),/))");
  put(r, R"(("Maximum Compression Loading for Pile Buckling Analysis = ",$))");
  Write_Real(r, run.data.interaction.buckling.BucklingMaxLoad, 12);
  put(r, R"((" ",A,/))", Force_Label(run));
}

void Write_Head_Condition(Run& run) {
  Channel& r = run.rc.report;
  const PileHeadLoad& entry = run.data.loads.load[1];
  const std::string_view force = Force_Label(run);
  const std::string_view length = Length_Label(run);
  switch (run.data.interaction.buckling.i_BucklingFixity) {
  case 0:
    put(r, R"(("Pile-head Condition 0, Shear Force and Moment",/))");
    put(r, R"(("Shear      = ",F15.0,1X,A))", entry.Condition1, force);
    put(r, R"(("Moment     = ",F15.0,1X,3A))", entry.Condition2, length, "-", force);
    break;
  case 1:
    put(r, R"(("Pile-head Condition 1, Shear Force and Pile-head Slope",/))");
    put(r, R"(("Shear      = ",F15.0,1X,A))", entry.Condition1, force);
    put(r, R"(("Slope      = ",F15.5))", entry.Condition2);
    break;
  case 2:
    put(r, R"(("Pile-head Condition 2, Shear Force and Rotational Restraint",/))");
    put(r, R"(("Shear      = ",F15.0,1X,A))", entry.Condition1, force);
    put(r, R"(("Rot. Rest. = ",ES15.7,1X,3A,"/Radian"))", entry.Condition2, length, "-", force);
    break;
  default:
    break;
  }
}

// The largest moment of the table by signed comparison, against the moment capacity of the
// first section at the first thrust of its moment-curvature table.
void Write_Moment_Ratio(Run& run, const BucklingResults& results) {
  double Mbig = results.point[1].MaxMoment;
  for (int j = 2; j <= results.i_NumBucklingPoints; ++j) {
    Mbig = std::max(Mbig, results.point[j].MaxMoment);
  }
  const double Mp = run.mct.curve[1][1].Mn;
  put(run.rc.report,
      R"((/,"Maximum moment is ",F5.2,"% of the plastic moment capacity of pile section 1",/))",
      std::fabs(100.0 * Mbig / Mp));
}

void Write_Trial_Table(Run& run, const BucklingResults& results) {
  Channel& r = run.rc.report;
  put(r, R"((//,"   Trial          Axial        Pile Head        Maximum        Maximum  "))");
  put(r, R"(("   Thrust         Thrust       Deflection       Moment          Shear   "))");
  if (run.data.options.IUNITS == kUnitsUSCS) {
    put(r, R"(("   Number           lbs          inches         in-lbs           lbs    "))");
  } else {
    put(r, R"(("   Number           kN           meters          kN-m            kN     "))");
  }
  put(r, R"(("------------   ------------   ------------   ------------   ------------"))");
  for (int j = 1; j <= results.i_NumBucklingPoints; ++j) {
    const BucklingPoint& pt = results.point[j];
    Write_Int(r, j, 8);
    Write_Blanks(r, 7);
    Write_Real(r, pt.AxialThrust, 12);
    for (double x : {pt.TopDeflection, pt.MaxMoment, pt.MaxShear}) {
      Write_Blanks(r, 3);
      Write_Real(r, x, 12);
    }
    End_Line(r);
  }
  if (Section1_Is_Nonlinear(run)) Write_Moment_Ratio(run, results);
}

// Least squares of Y = X / P on X = y - y(1) over the trials after the first, as long as their
// deflections keep the sign of the first one. A degenerate fit leaves a = 0 (capacity 0), b = 1
// and R squared 0 where the quotients are not numbers.
void Fit_Hyperbola(BucklingResults& results) {
  if (results.i_NumBucklingPoints <= 2) return;
  const auto& pt = results.point;
  const double y1 = pt[1].TopDeflection;
  int m = results.i_NumBucklingPoints - 1;
  for (int j = 2; j <= results.i_NumBucklingPoints; ++j) {
    if (pt[j].TopDeflection * y1 <= 0.0) {
      m = j - 2;
      results.i_NumBucklingPoints = j - 1;
      break;
    }
  }
  const double n = m;
  double sum_X = 0.0;
  double sum_Y = 0.0;
  for (int j = 2; j <= m + 1; ++j) {
    const double X = pt[j].TopDeflection - y1;
    sum_X += X;
    sum_Y += X / pt[j].AxialThrust;
  }
  const double X_mean = sum_X / n;
  const double Y_mean = sum_Y / n;
  double Sxy = 0.0;
  double Sxx = 0.0;
  double Syy = 0.0;
  for (int j = 2; j <= m + 1; ++j) {
    const double X = pt[j].TopDeflection - y1;
    const double Y = X / pt[j].AxialThrust;
    Sxy += (X - X_mean) * (Y - Y_mean);
    Sxx += (X - X_mean) * (X - X_mean);
    Syy += (Y - Y_mean) * (Y - Y_mean);
  }
  double a = Sxy / Sxx;
  double b = Y_mean - a * X_mean;
  const double R = Sxy / (n * std::sqrt(Sxx / n) * std::sqrt(Syy / n));
  double R2 = R * R;
  if (std::isnan(a)) {
    a = 0.0;
  } else {
    results.BucklingCapacity = 1.0 / a;
  }
  if (std::isnan(b)) b = 1.0;
  if (std::isnan(R2)) R2 = 0.0;
  results.BucklingFitSlope = a;
  results.BucklingFitIntercept = b;
  results.BucklingRSquared = R2;
}

// The fitted capacity is trusted no further than the maximum load and the largest thrust that
// could be analysed.
void Write_Fit_Section(Run& run, BucklingResults& results) {
  Channel& r = run.rc.report;
  const std::string_view force = Force_Label(run);
  const double Pmax = run.data.interaction.buckling.BucklingMaxLoad;
  const int J = results.i_NumBucklingPoints;
  const double Plast = J >= 1 ? results.point[J].AxialThrust : 0.0;
  results.FittedCapacity = results.BucklingCapacity;
  put(r, R"((/,/,"Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y - y(1)]/(b + )"
         R"(a[y - y(1)]",/))");
  Write_Labelled_Real(r, R"(("Pile buckling capacity estimated from hyperbolic curve = ",$))",
                      results.FittedCapacity, force);
  Write_Labelled_Real(r, R"(("Maximum axial thrust from analysis",T56,"= ",$))", Plast, force);
  double& capacity = results.BucklingCapacity;
  capacity = Pmax > Plast ? Plast : std::min(Pmax, capacity);
  if (capacity == Pmax) {
    put(r, R"((/,"Axial Buckling capacity is limited by the axial structural capacity of the )"
           R"(pile.",/))");
  }
  if (capacity == Plast) {
    put(r, R"((/,"Axial Buckling capacity is limited by the peak axial thrust reached in the )"
           R"(buckling analysis.",/))");
  }
  Write_Labelled_Real(r, R"#(("Fitting parameter a (slope)",T56,"= ",$))#",
                      results.BucklingFitSlope, force);
  Write_Labelled_Real(r, R"#(("Fitting parameter b (intercept)",T56,"= ",$))#",
                      results.BucklingFitIntercept, force);
  Write_Labelled_Real(r, R"#(("Lateral pile deflection at zero axial thrust, y(1)",T56,"= ",$))#",
                      results.point[1].TopDeflection, Length_Label(run));
  put(r, R"(("R Squared",T56,"= ",$))");
  Write_Real(r, results.BucklingRSquared, 12);
  End_Line(r);
  End_Line(r);
}

void Write_Note(Channel& r) {
  put(r, R"(("Note: The axial buckling capacity is a function of pile-head loading, pile-head "))");
  put(r,
      R"(("fixity conditions, pile embedment, pile dimensions and stiffness, and local soil "))");
  put(r, R"(("conditions. It is recommended that all analyses of pile buckling be performed "))");
  put(r, R"(("using the maximum pile-head loads expected for the structure in order to compute"))");
  put(r, R"(("the most conservative estimate of pile buckling capacity.",/))");
  put(r, R"(("The pile buckling capacity estimated from the hyperbolic curve fitting method "))");
  put(r, R"(("usually over-estimates the pile buckling capacity for nonlinear piles because "))");
  put(r, R"(("buckling capacity may be controlled by the development of a plastic hinge in "))");
  put(r, R"(("the pile. Please check the magnitude of maximum moment developed in the pile "))");
  put(r,
      R"(("and compare the value to the plastic moment capacity for the pile. If the values "))");
  put(r, R"(("are close, report the buckling capacity as the last computed value of axial "))");
  put(r, R"(("thrust for which a solution was reported. ",/))");
}

void Write_Plot_Records(Run& run, const BucklingResults& results) {
  Channel& plot = run.rc.plot;
  const std::int32_t units = run.data.options.IUNITS;
  const int J = results.i_NumBucklingPoints;
  if (J == 0) {
    Write_Plot_Line11(plot, 0, 0);
    return;
  }
  Write_Plot_Line17_Buckling(plot, J, results.BucklingCapacity, results.BucklingFitSlope,
                             results.BucklingFitIntercept, units);
  for (int j = 1; j <= J; ++j) {
    const BucklingPoint& pt = results.point[j];
    Write_Plot_Line18(plot, pt.AxialThrust, pt.TopDeflection, pt.MaxMoment, pt.MaxShear, units);
  }
}

} // namespace

void Write_Buckling_Report(Run& run, BucklingResults& results) {
  Channel& r = run.rc.report;
  Write_Results_Heading(run);
  Write_Head_Condition(run);
  if (results.i_NumBucklingPoints == 0) {
    put(r, R"((//,"No computations for pile buckling were successful.",/))");
    put(r, R"(("Results of last two iterations:",/))");
  } else {
    Write_Trial_Table(run, results);
  }
  Fit_Hyperbola(results);
  Write_Fit_Section(run, results);
  Write_Note(r);
  Write_Plot_Records(run, results);
}

void Run_Buckling_Analysis(Run& run, BucklingResults& results) {
  AnalysisOptions& opt = run.data.options;
  if (!opt.b_ComputePileBuckling) return;
  opt.b_PrintPYCurves = false;
  opt.b_PrintSummaryOnly = false;
  LoadInput& loads = run.data.loads;
  // The load table is lent to the trials; what they overwrite is put back at the end.
  const std::int32_t saved_num_loads = loads.i_NumLoads;
  const auto saved_loads = loads.load;
  loads.i_NumLoads = kNumLoadsDuringBuckling;
  results = {};

  Limit_Maximum_Load(run);
  const BucklingControl& bc = run.data.interaction.buckling;
  const int M = std::clamp(bc.i_NumBucklingLoads, 0, kMaxBucklingLoads);
  for (int i = 1; i <= M; ++i) {
    const double P = Trial_Thrust(bc.BucklingMaxLoad, i, M);
    Prepare_Trial(run, i, P);
    if (failed(run.rc)) return;
    // No not-a-number test: such a trial runs out of passes.
    const StepOutcome outcome = Run_Step_Passes(run, nullptr);
    if (outcome.end == StepEnd::Stopped) return;
    // A trial that fails to converge ends the trials; the report covers the successes so far.
    if (outcome.end != StepEnd::Converged) break;
    if (Trial_Succeeded(run)) Record_Success(run, P, results);
  }
  Write_Buckling_Report(run, results);
  loads.i_NumLoads = saved_num_loads;
  loads.load = saved_loads;
  opt.b_PrintSummaryOnly = false;
}

void Compute_Pile_Buckling(Run& run) {
  BucklingResults results;
  Run_Buckling_Analysis(run, results);
}

} // namespace kavro
