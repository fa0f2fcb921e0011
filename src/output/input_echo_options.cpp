// Echo of the title, the analysis options and the loading type, with what belongs to them: the
// reset of a negative convergence tolerance and the check of the number of cycles.
#include <cstdint>

#include "engine/single_precision.h"
#include "output/input_echo_steps.h"

namespace kavro {

namespace {

// The number of cycles is shown, and tested against, as a whole number (fraction dropped).
long long Whole_Cycles(double cycles) { return static_cast<long long>(cycles); }

// Only the three known unit codes get a description line; any other code prints the heading alone.
void Echo_Units_Line(Channel& report, std::int32_t units) {
  put(report, R"(("Engineering Units of Input Data and Computations:"))");
  if (units == kUnitsUSCS) {
    put(report, R"((" - Engineering units are US Customary Units: pounds, inches, feet",/))");
  } else if (units == kUnitsSI) {
    put(report, R"((" - Engineering units are SI Units: kilonewtons, meters, millimeters",/))");
  } else if (units == kUnitsGeneral) {
    put(report, R"((" - Engineering units are Generic Units: force, length",/))");
  }
}

void Echo_Control_Options(Channel& report, const AnalysisOptions& opt, const EchoUnits& u) {
  put(report, R"(("Analysis Control Options:"))");
  // T56 tabs every value to column 56 so the option values line up under one another.
  put(report, R"(("- Maximum number of iterations allowed",T56,"= ",I12))", opt.i_MaxIterations);
  // ES12.4 keeps a small tolerance readable in scientific form, where an F12.4 field would round a
  // value such as 1.0E-06 to 0.0000.
  put(report, R"(("- Deflection tolerance for convergence",T56,"= ",ES12.4,1X,A))",
      opt.ConvergenceTolerance, u.section_length);
  put(report, R"(("- Maximum allowable deflection",T56,"= ",F12.4,1X,A))",
      opt.MaxAllowableDeflection, u.section_length);
  put(report, R"(("- Number of pile increments",T56,"= ",I12,/))", opt.i_NumPileIncrements);
}

void Echo_Cycles(Channel& report, const AnalysisOptions& opt) {
  put(report, R"(("Loading Type and Number of Cycles of Loading:"))");
  if (opt.b_CyclicLoading) {
    put(report, R"((" - Cyclic loading specified"))");
    // Only the whole-number part is printed: 2.9 cycles appear as 2.
    put(report, R"((" - Number of cycles of loading = ",I0,/))", Whole_Cycles(opt.NumberOfCycles));
  } else {
    put(report, R"((" - Static loading specified",/))");
  }
}

void Echo_Computational_Options(Channel& report, const AnalysisOptions& opt) {
  put(report, R"(("Computational Options:"))");
  if (opt.b_UseLRFD) {
    put(report, R"((" - Use Load and Resistance Factors (LRFD) in computations"))");
  } else {
    put(report, R"((" - Use unfactored loads in computations"))");
  }
  if (opt.b_ComputeKmatrix) {
    put(report, R"((" - Compute pile-head foundation stiffness matrix  "))");
  } else {
    put(report, R"((" - No computation of pile-head foundation stiffness matrix "))");
  }
  // Every analysis type other than kAnalysisEIOnly gets the full-response line.
  if (opt.i_Analysis_Type == kAnalysisEIOnly) {
    put(report, R"((" - Compute nonlinear bending properties of pile only"))");
  } else {
    put(report, R"((" - Compute pile response under loading and nonlinear bending properties )"
                R"L(of pile",/,"   (if nonlinear properties are specified)"))L");
  }
  if (opt.b_ComputePushover) {
    put(report, R"((" - Compute push-over analysis of pile for specified deflections"))");
  } else {
    put(report, R"((" - Push-over analysis of pile not selected"))");
  }
  if (opt.b_ComputePileBuckling) {
    put(report, R"((" - Compute buckling analysis of pile for specified loading",/))");
  } else {
    put(report, R"((" - Buckling analysis of pile not selected",/))");
  }
}

// Takes the whole problem data because the tip-shear test reads the interaction input, while the
// other two tests read the options.
void Echo_Input_Data_Options(Channel& report, const ProblemData& pd) {
  put(report, R"(("Input Data Options:"))");
  // Any positive number of multipliers counts as using group-action modifiers, the same test that
  // lets Echo_PY_Modifiers print its table.
  if (pd.options.i_NumPYMultipliers > 0) {
    put(report, R"(("- Analysis uses p-y modification factors for group action"))");
  } else {
    put(report, R"(("- Analysis does not use p-y modification factors (individual pile or )"
                R"L(shaft only)"))L");
  }
  if (pd.interaction.i_NumTipShearPoints > 0) {
    put(report, R"(("- Analysis includes tip shear resistance for short pile or shaft"))");
  } else {
    put(report, R"(("- Analysis assumes zero shear resistance at the pile tip"))");
  }
  if (pd.options.b_UseSoilMovement) {
    put(report, R"(("- Analysis includes loading by soil movements acting on pile",/))");
  } else {
    put(report, R"(("- Analysis assumes no loading by soil movements acting on pile",/))");
  }
}

void Echo_Output_Options(Channel& report, const AnalysisOptions& opt) {
  put(report, R"(("Output Options:"))");
  if (opt.b_PrintPYCurves) {
    put(report, R"(("- p-y curves computed and reported at user-specified depths"))");
  } else {
    put(report, R"(("- No p-y curves to be computed and reported for user-specified depths"))");
  }
  // The printing increment is shown only for full output, since summary-only output has no
  // full-length listing to space.
  if (opt.b_PrintSummaryOnly) {
    put(report, R"(("- Only summary tables of pile-head deflection, maximum bending moment,"))");
    put(report, R"(("  and maximum shear force are to be written to output report file.",/,/))");
  } else {
    put(report, R"(("- Values of pile-head deflection, bending moment, shear force, and "))");
    put(report, R"(("  soil reaction are printed for full length of pile."))");
    put(report, R"L(("- Printing Increment (nodal spacing of output points)",T56,"= ",I0,/,/))L",
        opt.i_PrintIncrement);
  }
}

// A negative tolerance would never let the iteration converge. The reader limits USCS and SI
// tolerances, so in practice only generic units get here; the value set matches the message.
void Reset_Negative_Tolerance(Channel& report, AnalysisOptions& opt) {
  // Zero and positive tolerances are kept as given; only a strictly negative value is replaced.
  if (opt.ConvergenceTolerance >= 0.0) return;
  // Every code other than USCS, SI and generic alike, takes the metre value in the else branch.
  if (opt.IUNITS == kUnitsUSCS) {
    opt.ConvergenceTolerance = sp(0.000001f);
    put(report, R"(("(Specified convergence tolerance of 0 reset by program to 0.000001 )"
                R"L(inches)",/))L");
  } else {
    opt.ConvergenceTolerance = 2.54E-07;
    put(report, R"(("(Specified convergence tolerance of 0 reset by program to 2.54E-07 )"
                R"L(meters)",/))L");
  }
}

// Writes the error through Echo_Error and then calls Error_Stop with code INP00028 and number 128;
// the count in the message is truncated like the echo before it.
void Stop_Cycles_Out_Of_Range(RunControl& rc, double cycles) {
  Echo_Error(rc,
             R"((/,/,"**** Input Data Error No. 28 ****",/,/,)"
             R"("Problem:  Cyclic loading type was specified and the number of cycles of )"
             R"(loading",/,"are outside the valid range of 2 to 5,000.",/,/,)"
             R"("Solution:  Either correct the number of cycles of loading to be within 2 to )"
             R"(5,000",/,"or specify static loading.",/,"Number of cycles of loading = ",I0))",
             Whole_Cycles(cycles));
  Error_Stop(rc, "INP00028", 128);
}

} // namespace

void Echo_Title(Run& run) {
  const TitleLines& title = run.data.title;
  // The title lines are indexed from 0, unlike the 1-based input tables, and each one is written
  // in a 256-column field.
  put(run.rc.report, R"((//,80("-"),/,32X,"Problem Title",/,80("-"),/,/,5(A256,/)))", title[0],
      title[1], title[2], title[3], title[4]);
}

void Echo_Program_Options(Run& run) {
  Channel& report = run.rc.report;
  // The options are taken as non-const because Reset_Negative_Tolerance may change the tolerance
  // at the end.
  AnalysisOptions& opt = run.data.options;
  put(report, R"((/,80("-"),/,31X,"Program Options",/,80("-"),/))");
  Echo_Units_Line(report, opt.IUNITS);
  Echo_Control_Options(report, opt, Echo_Units(run.units));
  Echo_Cycles(report, opt);
  Echo_Computational_Options(report, opt);
  Echo_Input_Data_Options(report, run.data);
  Echo_Output_Options(report, opt);
  // The reset runs last, after the control options have echoed the tolerance as given, so a
  // negative input appears above the reset message; later steps see the replaced value.
  Reset_Negative_Tolerance(report, opt);
}

void Echo_Loading_Type(Run& run) {
  Channel& report = run.rc.report;
  const AnalysisOptions& opt = run.data.options;
  // Static loading has no cycle count, so neither the count nor its range check applies.
  if (!opt.b_CyclicLoading) {
    put(report, R"((/,/,/,80("-"),/,33X,"Loading Type",/,80("-"),/,/,)"
                R"("Static loading criteria were used when computing p-y curves for all )"
                R"(analyses."))");
    return;
  }
  put(report,
      R"((/,/,/,80("-"),/,34X,"Loading Type",/,80("-"),/,/,)"
      R"("Cyclic loading criteria were used for computation of p-y curves for all )"
      R"(analyses.",/,/,"Number of cycles of loading = ",I0))",
      Whole_Cycles(opt.NumberOfCycles));
  // The check uses the unrounded count while the echo shows it truncated: 1.5 fails and is shown
  // as 1, and 5000.5 fails although it is shown as 5000.
  if (opt.NumberOfCycles < 2.0 || opt.NumberOfCycles > 5000.0) {
    // The count has already been echoed, so the report shows the rejected value before the error
    // message.
    Stop_Cycles_Out_Of_Range(run.rc, opt.NumberOfCycles);
  }
}

} // namespace kavro
