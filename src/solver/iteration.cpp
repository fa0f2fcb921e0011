// The pass loop of one load case, its convergence test, progress lines and failures.
#include "solver/iteration.h"

#include <algorithm>
#include <cmath>

#include "engine/run_control.h"
#include "input/soil_types.h"
#include "soil/py_curves.h"
#include "solver/fd_solver.h"
#include "solver/pile_model.h"

namespace kavro {

namespace {

// Passes made before a converged solution is accepted.
constexpr int kMinPassesBeforeConvergence = 5;
// Passes during which a large head deflection is tolerated (the moduli are still settling).
constexpr int kPassesBeforeDeflectionLimit = 10;

// True only for a layer that holds nodes (its top node index is above zero) and whose p-y type
// code is vuggy limestone; any other layer is left to the 0 or 50000 start.
bool Layer_Is_Vuggy_Limestone_With_Nodes(const Run& run, int j) {
  return run.nodes.i_TopNodeInLayer[j] > 0 &&
         Soil_Type_Is(run.data.soil.layers[j].i_SoilLayer_py_Type, kCodeVuggyLimestone);
}

} // namespace

// The vuggy limestone criterion sets its initial moduli inside the node loop, so it runs once
// per node for each such layer and counts itself as a rock layer each time.
void Set_Initial_Soil_Moduli(Run& run) {
  NodeArrays& nodes = run.nodes;
  SoilState& soil = run.soil;
  const double xgs = run.data.soil.Xgs;
  // The layer count from the input is capped at kMaxSoilLayers, so a larger count visits no more
  // than that many layers.
  const int layers = std::min(run.data.soil.i_Number_of_Layers, kMaxSoilLayers);
  for (int k = 1; k <= nodes.n; ++k) {
    // A node whose x lies above the ground surface depth Xgs gets no spring; for example, Xgs = 2
    // and x = 1 give 0, while x = 3 gives 50000.
    nodes.Es[k] = (xgs > nodes.x[k]) ? 0.0 : 50000.0;
    for (int j = 1; j <= layers; ++j) {
      if (!Layer_Is_Vuggy_Limestone_With_Nodes(run, j)) continue;
      // The criterion works on the node range kept in the soil state, so the first and last node
      // of the layer must be set before the call.
      soil.i_FirstNode = nodes.i_TopNodeInLayer[j];
      soil.i_LastNode = nodes.i_BottomNodeInLayer[j];
      Run_PY_Criterion(run, j);
      // A failure returns at once, so later nodes keep only their 0 or 50000 start.
      if (failed(run.rc)) return;
      // The layer is marked below rock once any rock layer has been counted before this visit, and
      // the count grows on every visit.
      if (soil.i_RockLayersAbove > 0) soil.b_BelowRock[j] = true;
      ++soil.i_RockLayersAbove;
    }
  }
}

namespace {

// Only the lateral analysis type updates stiffness. The head thrust is converted to list units,
// and both it and its axial thrust number are passed to Update_Nodal_EI.
void Update_Stiffness_For_Thrust(Run& run) {
  if (run.data.options.i_Analysis_Type != kAnalysisLateral) return;
  const double P = fn_Thrust_In_List_Units(run, run.nodes.head.AxialThrust);
  Update_Nodal_EI(run, fn_Axial_Thrust_Number(run, P), P);
}

// Clearing these before each solve makes the maxima those of the current pass alone.
void Reset_Pass_Maxima(SolverState& st) {
  st.MaxMoment = 0.0;
  st.MaxShear = 0.0;
  st.MaxStress = 0.0;
}

// True (after the report) when the head deflection or the largest change is not a number.
bool Not_A_Number(Run& run, int pass) {
  // The head deflection is tested first, so when both values are not a number only the head
  // message is written.
  const double y1 = run.nodes.y[1];
  if (std::isnan(y1)) {
    put(run.rc.report,
        R"(("**** Runtime Error No. 28 ****",/,/,"Top deflection is Not-A-Number after iteration ",)"
        R"(I0))",
        pass);
  } else if (std::isnan(run.nodes.solver.dYmax)) {
    put(run.rc.report,
        R"(("**** Runtime Error No. 28 ****",/,/,"Maximum change in deflection is Not-A-Number )"
        R"(after iteration ",I0))",
        pass);
  } else {
    return false;
  }
  // Status 228 is set here, and Iterate_Load_Case returns the pass count as soon as this yields
  // true.
  run.rc.status = 228;
  return true;
}

void Write_Progress(Run& run, int pass) {
  const SolverState& st = run.nodes.solver;
  const int load_case = run.driver.current_case;
  const double y1 = run.nodes.y[1];
  put(run.rc.messages,
      R"(("Analysis Case ",I0,",",T20,"Iteration ",I0,",",T36,"Y(top) =",ES12.4,", dYmax =",)"
      R"(ES12.4,", Node ",I0,", Delta dYmax =",ES12.4))",
      load_case, pass, y1, st.dYmax, st.i_NodeOfDYmax, st.DeltaDYmax);
  // The report receives only the last five allowed passes; with i_MaxIterations = 100 these are
  // passes 96 to 100, while messages receive every pass.
  if (pass > run.data.options.i_MaxIterations - 5) {
    put(run.rc.report,
        R"(("For Analysis Case ",I0,", Iteration ",I0,",",T37," Y(top) =",ES12.4,", dYmax =",)"
        R"(ES12.4,", Node ",I0,", Delta dYmax =",ES12.4))",
        load_case, pass, y1, st.dYmax, st.i_NodeOfDYmax, st.DeltaDYmax);
  }
}

// The same error block goes to the report and to the messages, and only some line endings differ.
// Error_Stop (code RUN00009, status 209) runs after both are written.
void Write_Excess_Deflection(Run& run) {
  const double y1 = run.nodes.y[1];
  const double limit = run.data.options.MaxAllowableDeflection;
  const std::string_view label = run.units.length;
  for (Channel* channel : {&run.rc.report, &run.rc.messages}) {
    const bool report = channel == &run.rc.report;
    put(*channel, R"((/,/,"**** Runtime Error No. 9 ****",/))");
    put(*channel, R"(("An error in the analysis was detected by the program.  ",/))");
    put(*channel, R"(("Problem:  The computed deflection is larger than the specified excess )"
                  R"(deflection limit.",/))");
    if (report) {
      put(*channel, R"(("The computed deflection of the pile head is ",ES12.4," ",A,/))", y1,
          label);
    } else {
      put(*channel, R"(("The computed deflection of the pile head is ",ES12.4," ",A))", y1, label);
    }
    put(*channel, R"(("The specified excess deflection limit is    ",ES12.4," ",A,/))", limit,
        label);
    if (report) {
      put(*channel, R"(("This error may be due to overloading the pile or bad input data.",//))");
    } else {
      put(*channel, R"(("This error may be due to overloading the pile or bad input data.",/))");
    }
    put(*channel, R"(("Solution:  Please check input values for pile loading and soil )"
                  R"(properties for accuracy ",/))");
    put(*channel, R"(("and/or increase the diameter and/or length of the pile if necessary.",/))");
  }
  Error_Stop(run.rc, "RUN00009", 209);
}

} // namespace

// The setup order matters: the initial moduli, the p-y curves of pass 1, the head conditions of
// the current case, then the thrust-dependent stiffness. A setup failure returns 0 passes.
int Iterate_Load_Case(Run& run) {
  RunControl& rc = run.rc;
  const AnalysisOptions& opt = run.data.options;
  Set_Initial_Soil_Moduli(run);
  if (failed(rc)) return 0;
  Compute_PY_Curves(run, 1, false);
  if (failed(rc)) return 0;
  Set_Head_Conditions(run, run.data.loads.load[run.driver.current_case]);
  Update_Stiffness_For_Thrust(run);
  if (failed(rc)) return 0;

  for (int pass = 1; pass <= opt.i_MaxIterations; ++pass) {
    Reset_Pass_Maxima(run.nodes.solver);
    Solve_Pile_Deflections(run, pass);
    if (failed(rc)) return pass;
    if (Not_A_Number(run, pass)) return pass;
    Write_Progress(run, pass);
    const double dYmax = run.nodes.solver.dYmax;
    // Meeting the tolerance ends the case only after pass 5. A pass converged at pass 3 falls
    // through, and the curves and stiffness are updated again.
    if (opt.ConvergenceTolerance >= std::fabs(dYmax)) {
      if (pass > kMinPassesBeforeConvergence) return pass;
    } else if (pass > kPassesBeforeDeflectionLimit &&
               std::fabs(run.nodes.y[1]) >= opt.MaxAllowableDeflection) {
      Write_Excess_Deflection(run);
      return pass;
    }
    // The p-y curves are rebuilt from this pass's deflections, and the stiffness from the thrust,
    // before the next solve.
    Compute_PY_Curves(run, pass, true);
    if (failed(rc)) return pass;
    Update_Stiffness_For_Thrust(run);
    if (failed(rc)) return pass;
    // When the next pass would exceed the limit, the convergence analysis is written and the
    // current pass returned. The last allowed pass therefore always returns inside the loop.
    if (pass + 1 > opt.i_MaxIterations) {
      Write_Convergence_Failure(run);
      return pass;
    }
  }
  // Reached only when i_MaxIterations is below 1 and no pass runs.
  return 0;
}

} // namespace kavro
