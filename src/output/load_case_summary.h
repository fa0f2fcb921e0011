// Pile-head and maximum values of every load case, kept from the results report of each case
// until the summary tables after the last case print them.
//
// Load cases keep their numbering from 1 (entry 0 unused), as do the pile sections of the
// per-section maxima. The values are in the computation units of the run (pounds and inches, or
// kN and metres), except the node numbers.
#pragma once

#include <array>
#include <cstdint>

#include "input/load_data.h"
#include "input/section_data.h"

namespace kavro {

// Two blocks of 100 load cases. The per-section maxima are kept for every case the input
// accepts, not only for the first block.
inline constexpr int kMaxSummaryCases = 2 * 100;
static_assert(kMaxSummaryCases >= kMaxLoadCases);

// Results of one load case. "Maximum" is the value of largest magnitude with its sign; among
// equal magnitudes the node nearest the pile head wins.
struct LoadCaseSummary {
  // Pile-head loading the case was solved for: its loading type, its two conditions and its
  // axial thrust (an LRFD combination: type 1 with the factored shear, moment and axial force).
  std::int32_t i_LoadingType = 0;
  double Condition1 = 0.0;
  double Condition2 = 0.0;
  double AxialThrust = 0.0;
  double TopShear = 0.0;      // shear force at the pile head (node 1)
  double TopDeflection = 0.0; // deflection of node 1
  double TopRotation = 0.0;   // slope of node 1, radians
  double MaxMoment = 0.0;
  double MaxShear = 0.0;
  double DepthMaxMoment = 0.0; // below the pile head
  double DepthMaxShear = 0.0;
  std::int32_t i_Iterations = 0; // passes of the iteration that solved the case
  // Per pile section: the maxima among the section's nodes and the nodes where they occur.
  std::array<double, kMaxSections + 1> SectionMaxMoment{};
  std::array<double, kMaxSections + 1> SectionMaxShear{};
  std::array<std::int32_t, kMaxSections + 1> i_NodeMaxMoment{};
  std::array<std::int32_t, kMaxSections + 1> i_NodeMaxShear{};
};

// Pile-head reactions of one converged loading step of the pile-head stiffness analysis.
struct StiffnessStepValues {
  double TopDeflection = 0.0;
  double TopRotation = 0.0;
  double TopShear = 0.0;
  double TopMoment = 0.0;
};

struct ResultsState {
  std::array<LoadCaseSummary, kMaxSummaryCases + 1> summary{};
  // Set while the stiffness analysis reports its steps: the results writer then prints nothing
  // and only keeps the pile-head reactions of the step; the summary tables print nothing.
  bool b_StiffnessInProgress = false;
  std::array<StiffnessStepValues, kMaxSummaryCases + 1> StiffnessStep{};
};

// Clears the summary record and the per-case flag of load case L before the case is reported.
inline void Clear_Load_Case_Summary(ResultsState& results, int load_case) {
  results.b_StiffnessInProgress = false;
  if (load_case >= 1 && load_case <= kMaxSummaryCases) results.summary[load_case] = {};
}

} // namespace kavro
