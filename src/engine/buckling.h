// Buckling analysis: the pile is analysed under a fixed pile-head lateral loading for axial
// thrusts that rise in equal steps from zero to a maximum compression load. The pile-head
// deflection grows faster and faster as the thrust nears the buckling load; a hyperbola fitted to
// that growth gives the buckling capacity as its asymptote, limited by the maximum load and by
// the largest thrust that could be analysed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/run.h"

namespace kavro {

// One successful trial, in computation units. Largest moment and shear: largest magnitude over
// the nodes, sign kept; on equal magnitudes the node nearest the head wins.
struct BucklingPoint {
  double AxialThrust = 0.0;
  double TopDeflection = 0.0;
  double MaxMoment = 0.0;
  double MaxShear = 0.0;
  // Kept, not reported.
  double TopSlope = 0.0;
  double TopShear = 0.0;
  double TopMoment = 0.0;
};

// Successful trials in order of success (entry 0 unused) and the hyperbolic fit
// Thrust = [y - y(1)] / (b + a [y - y(1)]), whose asymptote 1 / a is the buckling capacity.
struct BucklingResults {
  std::int32_t i_NumBucklingPoints = 0;
  std::array<BucklingPoint, kMaxBucklingLoads + 1> point{};
  double BucklingFitSlope = 0.0;     // a
  double BucklingFitIntercept = 0.0; // b
  double BucklingRSquared = 0.0;
  double FittedCapacity = 0.0;   // 1 / a, before the limits
  double BucklingCapacity = 0.0; // after the limits
};

// Runs the trials, the fit, the report and the plot records when the run asks for a buckling
// analysis. Trials that fail to converge end the trials quietly; a failure of a called routine
// returns at once with the status it set.
void Run_Buckling_Analysis(Run& run, BucklingResults& results);

// The driver's entry: `Run_Buckling_Analysis` with results that live for the call only.
void Compute_Pile_Buckling(Run& run);

// Writes the buckling report and plot records of the successful trials in `results`, with the
// fit (only with three successes or more) and the limits of the capacity; the maximum load is
// the run's current `BucklingMaxLoad`. The fit stops at the first trial whose deflection does
// not have the sign of the first one, and the points used after the table are reduced to it.
void Write_Buckling_Report(Run& run, BucklingResults& results);

} // namespace kavro
