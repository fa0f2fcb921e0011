// One call of the engine: run files, input, header, echo, conversion, analysis, end of run.
//
// Each step runs only while the run status is 0; the first failure jumps to the end-of-run
// sequence, which writes the end lines and closes the files whatever the outcome. The engine core
// throws nothing, but the standard library may (memory exhausted): both entries catch every
// exception here and end the run with a fatal status instead.
#include "engine/engine.h"

#include <exception>

#include "engine/analysis_driver.h"
#include "engine/report_header.h"
#include "engine/run_files.h"
#include "input/read_input.h"
#include "input/unit_conversion.h"
#include "output/input_echo.h"
#include "output/plot_records.h"

namespace kavro {

namespace {

// Input error 91: the first line does not identify an input data file of this program.
void Stop_Not_An_Input_File(RunControl& rc) {
  constexpr std::string_view layout =
      R"((/,"**** Input Data Error No. 91 ****",/,/,"Problem:  The first line of the input )"
      R"(data file does not hold the identification KAVROP7.",/,"Solution: Check that the )"
      R"(file named in NAMES.DAT is an input data file of this program.",/))";
  put(rc.messages, layout);
  put(rc.report, layout);
  Error_Stop(rc, "INP00091", 191);
}

// Everything from the loaded input data file to the end of the analysis.
void Analyse_Input(Run& run, const std::tm& now) {
  RunControl& rc = run.rc;
  Check_Input_Not_Empty(run);
  if (failed(rc)) return;
  Read_Input(run);
  if (failed(rc)) return;
  Set_Unit_Labels(run.units, run.data.options.IUNITS);
  Write_Report_Header(run, now);
  const AnalysisOptions& opt = run.data.options;
  Write_Plot_Line1(rc.plot, opt.i_Analysis_Type, opt.IUNITS, opt.b_ComputeKmatrix);
  Write_Input_Echo(run);
  if (failed(rc)) return;
  Convert_Input_Units(run.data);
  Run_Analysis(run);
}

// Everything between the run files and the end-of-run sequence.
void Run_Stages(Run& run, const RunSetup& setup) {
  Read_Run_File_Names(run, setup.names_path);
  if (failed(run.rc)) return;
  Open_Run_Files(run);
  if (failed(run.rc)) return;
  Read_Report_Name_List(run, setup.report_names_path);
  Analyse_Input(run, setup.now);
}

void Direct_Run_Stages(Run& run, const DirectRunSetup& setup) {
  run.files = setup.names;
  run.report_names.names = setup.moment_curvature_files;
  const bool from_path = setup.input_text == nullptr;
  Open_Direct_Run_Files(run, setup.messages, setup.report, setup.plot,
                        from_path ? &setup.input_path : nullptr);
  if (failed(run.rc)) return;
  if (setup.input_text != nullptr) {
    run.input.content = *setup.input_text;
  } else {
    Load_Direct_Input(run, setup.input_path);
    if (failed(run.rc)) return;
  }
  Analyse_Input(run, setup.now);
}

// Runtime error 83: an exception reached the entry point. Writing the message may itself fail
// (memory exhausted); the status is set whatever happens.
void Stop_On_Exception(Run& run, const char* what) noexcept {
  run.rc.status = kStatusException;
  try {
    constexpr std::string_view layout =
        R"((/,/,"**** Runtime Error No. 83 ****",/,/,"Problem:  The analysis stopped on an )"
        R"(unexpected condition: ",A,/,"Solution: Check the free memory of the computer and )"
        R"(run the analysis again.",/))";
    put(run.rc.console, layout, what);
    put(run.rc.messages, layout, what);
    put(run.rc.report, layout, what);
  } catch (...) {
  }
}

// End lines only over complete files: an output that could not be written turns the run into
// runtime error 80 before any end line could claim a normal end. A failure of the final close
// is still told on the console.
std::int32_t Finish_Run(Run& run) {
  std::int32_t result = 0;
  if (!Flush_Run_Files(run)) {
    result = Stop_Output_Not_Written(run);
  } else {
    result = End_Of_Run(run.rc);
    if (!Flush_Run_Files(run)) result = Stop_Output_Not_Written(run);
  }
  Close_Run_Files(run);
  const RunControl& rc = run.rc;
  const bool close_failed =
      rc.report.write_failed || rc.plot.write_failed || rc.messages.write_failed;
  if (close_failed && result != 280) result = Stop_Output_Not_Written(run);
  return result;
}

// Runs `stages`, then the end of the run; no exception leaves.
template <class Stages>
std::int32_t Run_Guarded(Run& run, Stages&& stages) noexcept {
  try {
    stages();
  } catch (const std::exception& e) {
    Stop_On_Exception(run, e.what());
  } catch (...) {
    Stop_On_Exception(run, "unknown exception");
  }
  try {
    return Finish_Run(run);
  } catch (...) {
    return kStatusException;
  }
}

}  // namespace

void Read_Input(Run& run) {
  if (!Read_Identification(run.input)) {
    Stop_Not_An_Input_File(run.rc);
    return;
  }
  Read_Input_Data(run.input, run.data, run.rc);
  if (failed(run.rc)) return;
  put(run.rc.messages, R"(("Input of data completed",/))");
}

std::int32_t Run_Engine_Direct(Run& run, const DirectRunSetup& setup) noexcept {
  return Run_Guarded(run, [&] { Direct_Run_Stages(run, setup); });
}

std::int32_t Run_Engine(Run& run, const RunSetup& setup) noexcept {
  return Run_Guarded(run, [&] { Run_Stages(run, setup); });
}

std::tm Local_Time_Now() {
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  return now;
}

}  // namespace kavro
