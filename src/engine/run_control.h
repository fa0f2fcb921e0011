// Run status, error stop, warning registry and the output channels of one run.
//
// The engine has no exceptions: a routine that finds a fatal problem writes its own message block,
// then calls `Error_Stop`, which sets the run status. Every caller tests `failed(rc)` right after a
// call that can fail and returns at once, so the run unwinds to the entry point, which still
// writes the end-of-run lines and closes the files. Warnings do not stop a run; they are counted
// per warning number and summarised at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "output/record_writer.h"

namespace kavro {

inline constexpr int kMaxWarningNumber = 4000;
inline constexpr std::int32_t kMaxWarningCount = 4000;

// Counts of recorded warnings, indexed by warning number (slot 0 unused).
struct WarningRegistry {
  std::array<std::int32_t, kMaxWarningNumber + 1> count{};
  // Warnings about the input itself: they stay when the registry is emptied for a load case.
  std::array<bool, kMaxWarningNumber + 1> kept{};
};

// The channels, status and warnings of one run: what every stage needs to report and to fail.
struct RunControl {
  Channel console;   // standard error
  Channel report;    // output report
  Channel plot;      // plot output file
  Channel messages;  // run message file
  // 0 while the run goes on; 100 + N after input error N, 200 + N after runtime error N.
  std::int32_t status = 0;
  std::array<char, 9> error_code{}; // eight-character code of the fatal error ("INP00091")
  WarningRegistry warnings;
};

// True once a fatal condition has been met: the caller must return at once.
inline bool failed(const RunControl& rc) { return rc.status > 0; }

// Writes the premature-end line of an input error to the report and sets the run status.
void Error_Stop(RunControl& rc, std::string_view code, std::int32_t number);

// Counts one occurrence of a warning (numbers are negative by convention).
void Record_Warning(RunControl& rc, std::int32_t number);

// Counts one occurrence of a warning about the input data, which every later load case keeps.
void Record_Input_Warning(RunControl& rc, std::int32_t number);

// Empties the registry (start of every load case), except for the warnings about the input.
void Clear_Warnings(RunControl& rc);

// Writes the explanation of warning `number` (positive) as the warning summary prints it.
void Write_Warning_Explanation(Channel& report, std::int32_t number);

// Lists every recorded warning with its count and explanation.
void Write_Warning_Summary(RunControl& rc);

// End lines, warning note and summary; returns the result of the run for the front end.
std::int32_t End_Of_Run(RunControl& rc);

// Result rule: positive status, else minus the one warning number, else -300 for several, else 0.
std::int32_t Run_Result(const RunControl& rc);

// Stops the run at a stage that this build cannot run yet, with a runtime error that says so.
void Stop_Not_Yet_Supported(RunControl& rc, std::string_view what);

}  // namespace kavro
