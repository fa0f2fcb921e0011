// Cost of the lateral analysis per load case with no file written: the problem of
// lateral_bench.cpp run in memory through the direct entry, the report and the plot file
// discarded (nothing formatted), the run messages kept in memory. What remains is the numerical
// work and the bookkeeping around it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "soft_clay_problem.h"

namespace {

void BM_LateralAnalysisNoFiles(benchmark::State& state) {
  const std::string input = kavro::bench::Soft_Clay_Problem();
  kavro::DirectRunSetup setup;
  setup.input_text = &input;
  setup.names.line[0] = "pile.inp";
  setup.report.mode = kavro::OutputMode::Discard;
  setup.plot.mode = kavro::OutputMode::Discard;
  setup.messages.mode = kavro::OutputMode::Memory;
  std::int32_t result = 0;
  for (auto _ : state) {
    auto run = std::make_unique<kavro::Run>();
    result = kavro::Run_Engine_Direct(*run, setup);
    benchmark::DoNotOptimize(result);
  }
  if (result > 0) state.SkipWithError("the analysis did not end normally");
  state.counters["per_case"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kavro::bench::kSoftClayLoadCases,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LateralAnalysisNoFiles)->Unit(benchmark::kMillisecond);

} // namespace
