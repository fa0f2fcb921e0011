// Pushover analysis: the pile head is pushed laterally through a series of imposed deflections,
// free to rotate, held against rotation, or both, and every step reports the head shear that the
// deflection requires and the largest moment and shear in the pile. The steps trace the lateral
// load-deflection curve of the pile.
//
// Each step is a full nonlinear analysis with the node model, p-y curves and bending stiffness of
// the load cases, with the pass loop shared by the special analyses.
#pragma once

#include <array>
#include <cstdint>

#include "engine/run.h"

namespace kavro {

// Results of one converged pushover step, in computation units.
struct PushoverPoint {
  std::int32_t i_LoadingType = 0; // 4 free head (zero moment), 5 fixed head (zero slope)
  double TopDeflection = 0.0;
  double TopShear = 0.0;
  double TopMoment = 0.0; // kept, not reported
  // Largest magnitudes over the nodes and the distances along the pile where they occur; on equal
  // magnitudes the deeper node wins.
  double MaxMoment = 0.0;
  double MaxShear = 0.0;
  double DepthMaxMoment = 0.0;
  double DepthMaxShear = 0.0;
};

// The converged steps of one pushover analysis (steps counted from 1, entry 0 unused).
struct PushoverResults {
  std::int32_t i_NumFreeHeadSteps = 0;
  std::int32_t i_NumFixedHeadSteps = 0;
  std::array<PushoverPoint, kMaxSpecialAnalysisSteps + 1> point{};
};

// Pile-head deflection of pushover point j (1 .. N) for the logarithmic, arithmetic or
// user-defined distribution of the control data.
double fn_Pushover_Deflection(const PushoverControl& pc, int j);

// Runs the pushover analysis when the run asks for it: the steps, the report and the plot
// records. Ends with the run status unchanged, 228 after a deflection that is not a number, or
// the status of a failed routine. A step that does not converge ends the analysis with an error
// block and the report of the steps so far, without stopping the run.
void Run_Pushover_Analysis(Run& run, PushoverResults& results);

// The driver's entry: `Run_Pushover_Analysis` with results that live for the call only.
void Compute_Pushover(Run& run);

} // namespace kavro
