// The files of a run: NAMES.DAT, the moment-curvature file list, the channels, the empty-input test.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/run.h"

namespace kavro {

inline constexpr char kNamesFile[] = "NAMES.DAT";
inline constexpr char kReportNamesFile[] = "M_vs_EI_report_names.txt";

// Reads the six lines of `names_path` into run.files and checks lines 1 to 4.
void Read_Run_File_Names(Run& run, const std::string& names_path);

// One file of a run, with what it is for the messages ("output report file").
struct NamedFile {
  std::string_view what;
  std::string path;
};

// Runtime error 81 when two of `files` designate the same file (compared as files: links and
// different spellings of one path collide). Called before anything is opened for writing.
bool Check_Distinct_Files(RunControl& rc, std::span<const NamedFile> files);

// Refuses four names that are not four distinct files, then opens the report, plot and run
// message files, then loads the input data file.
void Open_Run_Files(Run& run);

// Direct runs (no NAMES.DAT): attaches each of the three outputs as its target says, in the
// order messages, report, plot, with runtime error 1 for a file that cannot be opened; the
// input file (when read from `input_path`) and the output files must be distinct files.
void Open_Direct_Run_Files(Run& run, const OutputTarget& messages, const OutputTarget& report,
                           const OutputTarget& plot, const std::string* input_path);

// Direct runs: loads the input data file at `path`, runtime error 1 when it cannot be read.
void Load_Direct_Input(Run& run, const std::string& path);

// Reads and deletes the list of moment-curvature file names; a missing file is an empty list.
void Read_Report_Name_List(Run& run, const std::string& list_path);

// Stops the run with input error 25 when the input data file is empty.
void Check_Input_Not_Empty(Run& run);

// Discards what the channel holds so far, so that the file is written from its beginning.
void Rewind_Channel(Channel& channel);

// Pushes the buffered text of the three output files to disk; false when any write, flush or
// close of one of them has failed so far.
bool Flush_Run_Files(Run& run);

// Runtime error 80: an output file is incomplete. Writes the message and the end line to the
// console and to the report and run message files that can still be written; returns 280.
std::int32_t Stop_Output_Not_Written(Run& run);

// Closes the four channels; text written while no file was attached goes to the console.
void Close_Run_Files(Run& run);

}  // namespace kavro
