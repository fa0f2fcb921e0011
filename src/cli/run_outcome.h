// How a finished run is told to the shell: the exit status and the one-line summary.
//
// The engine's result says how a run ended: a positive run status when it stopped (100 + N after
// input error N, 200 + N after runtime error N, other positive codes for other fatal stops), and
// zero or minus a warning number when it went to its end. The program turns that into an exit
// status a script can branch on and into one line for the user. Header-only, so the tests can
// check the rule without starting the program.
#pragma once

#include <cstdint>
#include <string>

namespace kavro {

inline constexpr int kExitNormal = 0;     // the run went to its end, with or without warnings
inline constexpr int kExitUsage = 1;      // bad arguments, missing input file, unusable path
inline constexpr int kExitInputError = 2; // the input data file was rejected
inline constexpr int kExitRunFailed = 3;  // runtime error or any other fatal stop

inline bool Is_Input_Error(std::int32_t result) { return result >= 101 && result <= 199; }
inline bool Is_Runtime_Error(std::int32_t result) { return result >= 201 && result <= 299; }

inline int Exit_Status_For_Result(std::int32_t result) {
  if (result <= 0) return kExitNormal;
  if (Is_Input_Error(result)) return kExitInputError;
  return kExitRunFailed;
}

// "normal end", "normal end (warnings: -355)", "input error No. 91", "runtime error No. 2", or
// "fatal status 99" for a positive result outside the two error ranges.
inline std::string Describe_Result(std::int32_t result) {
  if (result == 0) return "normal end";
  if (result < 0) return "normal end (warnings: " + std::to_string(result) + ")";
  if (Is_Input_Error(result)) return "input error No. " + std::to_string(result - 100);
  if (Is_Runtime_Error(result)) return "runtime error No. " + std::to_string(result - 200);
  return "fatal status " + std::to_string(result);
}

// The line printed when a run is over; `report` is empty when no report file was written.
inline std::string Summary_Line(std::int32_t result, const std::string& report) {
  if (report.empty()) return Describe_Result(result) + ": no report written";
  return Describe_Result(result) + ": report in " + report;
}

} // namespace kavro
