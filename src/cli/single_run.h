// One analysis of one input into an output folder, as `kavro run` and `kavro batch` make it.
//
// The analysis runs through the library API in its own run context (so a batch runs several at
// once) and writes its outputs into a private staging folder inside the output folder; when it is
// over they are renamed into place, so a reader of DIR/STEM.out only ever sees a complete file of
// one run. An output this run did not write completely is never put in place, and the file of an
// earlier run under that name is removed, so that no stale output passes for this run's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "kavro/analysis.h"

namespace kavro {

struct SingleRunPlan {
  std::filesystem::path input;   // absolute path of the input data file or JSON input
  std::filesystem::path out_dir; // absolute folder of the outputs (must exist)
  std::string stem;              // outputs are STEM.out, STEM.plt, STEM.msg (and STEM.json)
  bool json = false;             // also write the results as STEM.json
};

struct SingleRunOutcome {
  std::int32_t result = 0;    // the engine's result, or the status of an output not put in place
  bool report_placed = false; // DIR/STEM.out is this run's report
  std::string problem;        // why outputs could not be prepared or placed (for the console)
  api::AnalysisResult analysis;
};

// Status of an output that could not be written or put in place (runtime error 80).
inline constexpr std::int32_t kOutputNotWritten = 280;

// The final path of output `extension` (".out", ".plt", ".msg", ".json").
std::filesystem::path Output_Path(const SingleRunPlan& plan, const char* extension);

// Runs the analysis and puts its outputs in place.
SingleRunOutcome Run_Single(const SingleRunPlan& plan);

}  // namespace kavro
