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

// Runs the whole call on a freshly built `run` and returns the result for the front end.
std::int32_t Run_Engine(Run& run, const RunSetup& setup);

// The local date and time now.
std::tm Local_Time_Now();

}  // namespace kavro
