// One call of the engine, from the run files to the result value.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/run.h"

namespace kavro {

// Where the engine finds its handshake files, and the clock it prints in the report header.
struct RunSetup {
  std::string names_path = "NAMES.DAT";
  std::string report_names_path = "M_vs_EI_report_names.txt";
  std::tm now{};  // local date and time of the analysis
};

// Where one output of a direct run goes: nowhere (nothing is formatted), into the channel's
// in-memory text, or into a file at `path`.
enum class OutputMode { Discard, Memory, File };
struct OutputTarget {
  OutputMode mode = OutputMode::Discard;
  std::string path;
};

// A run described by its caller instead of by NAMES.DAT: nothing is read from or written to the
// working directory unless a path says so.
struct DirectRunSetup {
  std::string input_path;                  // read when `input_text` is null
  const std::string* input_text = nullptr; // the input data file's text, when held in memory
  // The six names of the run (input, report, plot, messages, user, company); the report header
  // prints the first four.
  RunFileNames names;
  OutputTarget report, plot, messages;
  std::vector<std::string> moment_curvature_files; // entry (s - 1) * T + k: section s, thrust k
  std::tm now{};
};

// Status of a run stopped by an exception (runtime error 83): memory exhausted or a failure of
// the standard library. No exception leaves the two entries below.
inline constexpr std::int32_t kStatusException = 283;

// Runs the whole call on a freshly built `run` and returns the result for the front end.
std::int32_t Run_Engine(Run& run, const RunSetup& setup) noexcept;

// Runs one analysis as `setup` describes on a freshly built `run` (whose channels may carry
// observers) and returns the same result value as `Run_Engine`.
std::int32_t Run_Engine_Direct(Run& run, const DirectRunSetup& setup) noexcept;

// Reads the identification line and the input data file held in run.input into run.data; an
// input that is refused is the run status (input error 91 for a file without the identification).
void Read_Input(Run& run);

// The local date and time now.
std::tm Local_Time_Now();

}  // namespace kavro
