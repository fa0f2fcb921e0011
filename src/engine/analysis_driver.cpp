// The analysis driver: the one place that fixes the order of the records in the report, the plot
// output file and the run message file.
#include "engine/analysis_driver.h"

#include "engine/buckling.h"
#include "engine/load_case_driver.h"
#include "engine/pile_head_stiffness.h"
#include "engine/pushover.h"
#include "output/plot_records.h"
#include "output/summary_tables.h"
#include "section/section_driver.h"

namespace kavro {

namespace {

int Num_Sections(const Run& run) { return run.data.sections.i_NumSections; }

// Axial-thrust wording checks interaction first, then LRFD, so a run with both options set reports
// that the thrusts came from input values.
void Write_Section_Stage_Heading(Run& run) {
  const AnalysisOptions& opt = run.data.options;
  Channel& report = run.rc.report;
  put(report, R"((/,/,80("-"),/,4X,"Computations of Nominal Moment Capacity and Nonlinear )"
              R"(Bending Stiffness",/,80("-"),/))");
  if (opt.b_ComputeInteraction) {
    put(report, R"(("Axial thrust force values were determined from input values",/))");
  } else if (opt.b_UseLRFD) {
    put(report, R"(("Axial thrust force values were determined from LRFD load combinations",/))");
  } else {
    put(report,
        R"(("Axial thrust force values were determined from pile-head loading conditions",/))");
  }
  put(report, R"(("Number of Pile Sections Analyzed = ",I0,/))", Num_Sections(run));
}

// Moment-curvature tables and capacities of every section; `ei_only` selects the progress texts.
void Run_Section_Stage(Run& run, bool ei_only) {
  RunControl& rc = run.rc;
  for (int s = 1; s <= Num_Sections(run); ++s) {
    run.driver.current_section = s;
    if (ei_only) {
      put(rc.messages, R"(("Start computing nonlinear bending stiffness of EI only section ",I0))",
          s);
    } else {
      put(rc.messages, R"(("Start computing nonlinear bending stiffness of section ",I0))", s);
    }
    // The heading is written inside the loop after the first "Start" message, so a run with zero
    // sections never gets it and it appears just before the first section's label.
    if (s == 1) Write_Section_Stage_Heading(run);
    put(rc.report, R"(("Pile Section No. ",I0,":",/,"-------------------"))", s);
    Analyze_Pile_Section(run);
    // A failed section returns before its "Completed" message, so the message file shows where the
    // stage stopped.
    if (failed(rc)) return;
    if (ei_only) {
      put(rc.messages,
          R"(("Completed computing nonlinear bending stiffness of EI only section ",I0,/))", s);
    } else {
      put(rc.messages, R"(("Completed computing nonlinear bending stiffness of section ",I0,/))",
          s);
    }
  }
}

void Run_Load_Cases(Run& run) {
  const AnalysisOptions& opt = run.data.options;
  DriverState& driver = run.driver;
  // The p-y curve print option is switched off for the load cases; its original value is kept in
  // the driver state.
  driver.saved_print_py_curves = opt.b_PrintPYCurves;
  run.data.options.b_PrintPYCurves = false;
  // In an LRFD run the factored combinations take the place of the load cases.
  if (opt.b_UseLRFD) run.data.loads.i_NumLoads = run.data.loads.i_NumLRFDCombinations;
  driver.num_cases = run.data.loads.i_NumLoads;
  for (int i = 1; i <= driver.num_cases; ++i) {
    driver.current_case = i;
    Analyze_Load_Case(run, i);
    // A failed case normally ends the loop at once; a case reported despite its failure still gets
    // its "Completed" line, and the test below then stops the loop.
    if (failed(run.rc) && !Reported_Despite_Failure(run, i)) return;
    put(run.rc.messages, R"(("Completed Analysis for Load Case ",I0,/))", i);
    if (failed(run.rc)) return;
  }
}

void Run_Special_Analyses(Run& run) {
  const AnalysisOptions& opt = run.data.options;
  // Each special analysis stops at its own first status test when an earlier one failed.
  if (opt.b_ComputeKmatrix) {
    put(run.rc.messages, R"(("Computing pile-head stiffness matrix components.",/))");
    Compute_Pile_Head_Stiffness(run);
  }
  if (opt.b_ComputePushover) {
    Compute_Pushover(run);
  } else {
    Write_Plot_Line16_Empty(run.rc.plot);
  }
  if (opt.b_ComputePileBuckling) {
    Compute_Pile_Buckling(run);
  } else {
    Write_Plot_Line18_Empty(run.rc.plot);
  }
}

void Run_Lateral_Analysis(Run& run) {
  Prepare_Pile_Model(run);
  if (failed(run.rc)) return;
  Write_Plot_Line2(run.rc.plot, Num_Sections(run));
  // The section stage runs only for the lateral analysis type with at least one section; other
  // types go straight to the load cases.
  if (run.data.options.i_Analysis_Type == kAnalysisLateral && Num_Sections(run) >= 1) {
    Run_Section_Stage(run, false);
    if (failed(run.rc)) return;
  }
  Run_Load_Cases(run);
  if (failed(run.rc)) return;
  Write_Summary_Tables(run);
  if (failed(run.rc)) return;
  put(run.rc.messages, R"(("Completed Analysis of All Pile Loading Cases",/))");
  Run_Special_Analyses(run);
}

}  // namespace

void Run_Analysis(Run& run) {
  if (run.data.options.i_Analysis_Type == kAnalysisEIOnly) {
    Write_Plot_Line2(run.rc.plot, Num_Sections(run));
    Run_Section_Stage(run, true);
    return;
  }
  Run_Lateral_Analysis(run);
}

}  // namespace kavro
