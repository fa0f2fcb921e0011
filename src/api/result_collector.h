// Collects the results of a run as data, from the very records written to the plot output file.
//
// The collector observes the plot channel: every record reaches it with its layout and values
// before it is formatted (also when the plot file itself is not wanted), so the returned arrays
// hold exactly the numbers the plot file prints, at full precision. Records are recognised by
// their label ("Line 10(", "Line 4b", ...). Values that the plot file does not carry (slope, soil
// modulus, convergence figures, summary depths, the LRFD performance table) are read from the run
// context at the moment their load case's record is written.
#pragma once

#include "engine/run.h"
#include "kavro/analysis.h"

namespace kavro {

struct ResultCollector {
  const Run* run = nullptr;
  api::AnalysisResult* out = nullptr;
  int summary_records = 0;        // Line 13 records seen so far
  int length_study_case = -1;     // index in out->load_cases of the open length study
  bool curve_open = false;        // a moment-curvature curve takes the next Line 5 records
  bool py_curve_open = false;     // a p-y curve takes the next Line 8 records
};

// Makes `collector` observe the plot channel of `run`; both must outlive the run.
void Attach_Result_Collector(Run& run, ResultCollector& collector, api::AnalysisResult& out);

// After the run: status, error, warnings, units and title from the run context.
void Finish_Result(const Run& run, std::int32_t result, api::AnalysisResult& out);

}  // namespace kavro
