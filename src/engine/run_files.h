// The files of a run: NAMES.DAT, the moment-curvature file list, the channels, the empty-input test.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/run.h"

namespace kavro {

inline constexpr char kNamesFile[] = "NAMES.DAT";
inline constexpr char kReportNamesFile[] = "M_vs_EI_report_names.txt";

// Reads the six lines of `names_path` into run.files and checks lines 1 to 4.
void Read_Run_File_Names(Run& run, const std::string& names_path);

// Opens the report, plot and run message files, then the input data file.
void Open_Run_Files(Run& run);

// Direct runs (no NAMES.DAT): attaches each of the three outputs as its target says, in the
// order messages, report, plot, with runtime error 1 for a file that cannot be opened.
void Open_Direct_Run_Files(Run& run, const OutputTarget& messages, const OutputTarget& report,
                           const OutputTarget& plot);

// Direct runs: loads the input data file at `path`, runtime error 1 when it cannot be read.
void Load_Direct_Input(Run& run, const std::string& path);

// Reads and deletes the list of moment-curvature file names; a missing file is an empty list.
void Read_Report_Name_List(Run& run, const std::string& list_path);

// Stops the run with input error 25 when the input data file is empty.
void Check_Input_Not_Empty(Run& run);

// Discards what the channel holds so far, so that the file is written from its beginning.
void Rewind_Channel(Channel& channel);

// Closes the four channels; text written while no file was attached goes to the console.
void Close_Run_Files(Run& run);

}  // namespace kavro
