// One load case of the lateral analysis, in the order in which its records reach the report, the
// plot output file and the run message file.
#include "engine/load_case_driver.h"

#include <cmath>

#include "engine/length_study.h"
#include "solver/lrfd_combinations.h"
#include "engine/run_control.h"
#include "output/load_case_results.h"
#include "output/plot_records.h"
#include "soil/py_output.h"
#include "solver/iteration.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

constexpr std::int32_t kStatusNoConvergence = 210;

// Runtime error 82: a converged solution whose deflections, bending stiffnesses, soil moduli or
// bending moments are not finite (an overflow in the solution) is no result to report.
bool Results_Not_Finite(Run& run) {
  const NodeArrays& nd = run.nodes;
  const double h2 = nd.h * nd.h;
  for (int m = 1; m <= nd.n; ++m) {
    const double moment =
        m > 1 && m < nd.n ? nd.EI[m] * (nd.y[m - 1] - 2.0 * nd.y[m] + nd.y[m + 1]) / h2 : 0.0;
    if (std::isfinite(nd.y[m]) && std::isfinite(nd.EI[m]) && std::isfinite(nd.Es[m]) &&
        std::isfinite(moment)) {
      continue;
    }
    constexpr std::string_view layout =
        R"((/,/,"**** Runtime Error No. 82 ****",/,/,"Problem:  The deflection, bending )"
        R"(stiffness, soil modulus or bending moment at node ",I0," of load case ",I0,)"
        R"(" is not a finite number.",/,"Solution: Check the section and soil data for )"
        R"(values far beyond those of a real pile.",/))";
    put(run.rc.report, layout, m, run.driver.current_case);
    put(run.rc.messages, layout, m, run.driver.current_case);
    Error_Stop(run.rc, "RUN00082", 282);
    return true;
  }
  return false;
}

// After the first case: the p-y curves at the requested depths, or the empty record that says
// there are none.
void Write_PY_Output(Run& run) {
  if (run.driver.saved_print_py_curves) {
    if (failed(run.rc)) return;
    // The option is on only while the curves are written, so later cases write none.
    run.data.options.b_PrintPYCurves = true;
    Report_PY_Curves_At_Depths(run);
    run.data.options.b_PrintPYCurves = false;
    return;
  }
  Write_Plot_Line6_Empty(run.rc.plot);
}

void Write_Length_Study_Or_Empty(Run& run, int i) {
  // The combinations of an LRFD run never ask for the length study.
  if (run.data.options.b_UseLRFD) {
    Write_Plot_Line11_Empty_LRFD(run.rc.plot, i);
    return;
  }
  if (run.data.loads.load[i].b_ComputeYtopVsLength) {
    put(run.rc.messages,
        R"((/,"Computing top deflection vs. pile embedment length for load case ",I0,"."))", i);
    if (!failed(run.rc)) Compute_Ytop_Vs_Length(run, i);
    return;
  }
  Write_Plot_Line11_Empty(run.rc.plot, i);
}

} // namespace

bool Reported_Despite_Failure(const Run& run, int i) {
  return run.rc.status == kStatusNoConvergence &&
         run.data.loads.load[i].i_LoadingType == kDeflectionAndMoment;
}

void Prepare_Pile_Model(Run& run) {
  Set_Layer_Geometry(run);
  Place_Pile_Nodes(run, run.data.sections.PileLength);
}

void Analyze_Load_Case(Run& run, int i) {
  RunControl& rc = run.rc;
  run.driver.current_case = i;
  Build_Pile_Nodes(run);
  if (failed(rc)) return;
  put(rc.messages, R"(("Computing lateral response of pile for load number ",I0))", i);
  Clear_Warnings(rc);
  for (int k = 1; k <= NodeValues<double>::kLast; ++k) run.nodes.y[k] = 0.0;
  // The pile-head loads of a combination are load case i; its distributed loads are set here.
  if (run.data.options.b_UseLRFD) Set_LRFD_Nodal_Loads(run, i);

  const int iterations = Iterate_Load_Case(run);
  if (failed(rc) && !Reported_Despite_Failure(run, i)) return;
  if (!failed(rc) && Results_Not_Finite(run)) return;
  if (!failed(rc)) {
    put(rc.messages, R"(("The convergence criteria have been met for load case ",I0))", i);
  }
  if (i == 1) Write_PY_Output(run);
  Clear_Load_Case_Summary(run.results, i);
  Write_Load_Case_Results(run, i, iterations);
  Write_Length_Study_Or_Empty(run, i);
}

} // namespace kavro
