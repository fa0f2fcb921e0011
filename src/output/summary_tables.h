// Summary tables after the last load case: one row per load case with its pile-head loading and
// main results, the Line 13 plot record of every case, and in LRFD runs the performance table that
// compares the largest moment of every section with its factored moment capacity.
#pragma once

#include <cstdint>

#include "engine/run.h"

namespace kavro {

// Writes the summary of every load case 1 .. i_NumLoads (nothing while the pile-head stiffness
// analysis runs); an LRFD run adds its performance table, and a failing section under a
// combination records warning 400.
void Write_Summary_Tables(Run& run);

// The largest moment of section s under LRFD combination L against its factored moment capacity
// (an elastic section has none: it neither passes nor fails).
struct LRFDPerformanceRow {
  bool elastic = false;
  double phi = 0.0;      // resistance factor for moment
  double capacity = 0.0; // factored moment capacity
  double moment = 0.0;   // largest moment developed in the section
  double fraction = 0.0; // moment / capacity
  bool fails = false;
  double shear = 0.0;    // largest shear developed in the section
  double top_deflection = 0.0;
  double top_rotation = 0.0;
};
LRFDPerformanceRow Compute_LRFD_Performance_Row(const Run& run, int L, int s, int thrust_index);

// Column headings of the summary table: the load type definitions and unit lines of an ordinary
// run, or the LRFD form; the rule line that closes them is always written.
void Write_Summary_Heading(Channel& report, std::int32_t units, bool lrfd);

// One row of the summary table with the loading and results kept for the case; `loading_type`
// picks the texts of the two conditions (an LRFD run shows type 1). Nothing for a type outside
// 1 .. 5.
void Write_Summary_Row(Channel& report, int load_case, std::int32_t loading_type,
                       const LoadCaseSummary& sum);

} // namespace kavro
