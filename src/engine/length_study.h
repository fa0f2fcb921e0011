// Pile-head deflection versus pile length: a load case analysed again with the pile shortened in
// steps of 5 % of its length, to show the embedment below which the pile stops behaving as a long
// pile (the head deflection and the largest moment and shear grow quickly below it).
#pragma once

#include <array>
#include <cstdint>

#include "engine/run.h"

namespace kavro {

// Trial lengths from the full length down to 5 % of it.
inline constexpr int kNumLengthTrials = 20;

// One successful trial, in computation units.
struct LengthStudyPoint {
  double PileLength = 0.0;
  double TopDeflection = 0.0;
  double TopSlope = 0.0;
  double TopShear = 0.0;
  double TopMoment = 0.0;
  double MaxMoment = 0.0; // largest magnitude over the nodes, sign kept; the first node wins a tie
  double MaxShear = 0.0;
};

// The successful trials of one load case (entry 0 unused).
struct LengthStudyResults {
  std::int32_t i_NumLengthPoints = 0;
  std::array<LengthStudyPoint, kNumLengthTrials + 1> point{};
};

// The study of load case p (1-based) with its report and plot records (Lines 11 and 12). The pile
// length, increment length and number of load cases are as they were afterwards, unless a failure
// set the run status.
void Compute_Ytop_Vs_Length(Run& run, int load_case);

// The same, keeping the successful trials in `results`.
void Compute_Ytop_Vs_Length(Run& run, int load_case, LengthStudyResults& results);

} // namespace kavro
