// Cost of the lateral analysis per load case: a 500-increment elastic pipe pile in three layers
// of soft clay, 100 load cases of growing shear, run through the whole engine with the report,
// the plot file and the run messages written to disk. The counter "per_case" is the time of one
// load case; the target is well under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoadCases = 100;

std::string Input_Text() {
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

void BM_LateralAnalysis(benchmark::State& state) {
  std::string tmpl = (fs::temp_directory_path() / "kavro-bench-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  std::ofstream(dir / "pile.inp") << Input_Text();
  std::ofstream(dir / "NAMES.DAT") << (dir / "pile.inp").string() << "\n"
                                   << (dir / "pile.out").string() << "\n"
                                   << (dir / "pile.plt").string() << "\n"
                                   << (dir / "pile.msg").string() << "\nbench\nbench\n";
  kavro::RunSetup setup;
  setup.names_path = (dir / "NAMES.DAT").string();
  setup.report_names_path = (dir / "M_vs_EI_report_names.txt").string();
  std::int32_t result = 0;
  for (auto _ : state) {
    auto run = std::make_unique<kavro::Run>();
    result = kavro::Run_Engine(*run, setup);
    benchmark::DoNotOptimize(result);
  }
  fs::remove_all(dir);
  if (result > 0) state.SkipWithError("the analysis did not end normally");
  state.counters["per_case"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLoadCases,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LateralAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
