// The benchmark problem of the lateral analysis: a 500-increment elastic pipe pile in three
// layers of soft clay, 100 load cases of growing shear, full report (print increment 1).
#pragma once

#include <string>

namespace kavro_bench {

constexpr int kLoadCases = 100;

inline std::string Soft_Clay_Input_Text() {
  std::string text =
      "KAVROP7\nTITLE\nBenchmark: 500 increments, layered soft clay, 100 load cases\n\n\n\n\n"
      "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
      "UseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\n"
      "MaxIterations 200\nMaxDeflection 100.0\nTolerance 1.0E-5\nIncrements 500\n"
      "PrintSummaryOnly NO\nPrintIncrement 1\nPrintPYCurves NO\nComputeInteraction NO\n"
      "ComputePushover NO\nComputePileBuckling NO\n"
      "SECTIONS\n1\n1\n11\n80.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n"
      "SOIL LAYERS\n3\n"
      "1 0.0 15.0\n110 400 0.02\n110 600 0.02\n"
      "1 15.0 40.0\n50 600 0.01\n50 1000 0.01\n"
      "1 40.0 100.0\n60 1000 0.005\n60 2000 0.005\n"
      "LOADING\n" +
      std::to_string(kLoadCases) + "\n";
  for (int i = 1; i <= kLoadCases; ++i) {
    text += std::to_string(i) + " 1 " + std::to_string(500 * i) + " 0 0 1\n";
  }
  return text + "0\nEND\n";
}

} // namespace kavro_bench
