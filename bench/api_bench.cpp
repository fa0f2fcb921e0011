// Cost of an analysis through the library API, per load case, on the soft-clay benchmark problem:
// with no files written (results as data only), and with the three files written as `kavro run`
// writes them. The counter "per_case" is the time of one load case.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "kavro/analysis.h"
#include "soft_clay_problem.h"

namespace {

namespace fs = std::filesystem;

void Count_Per_Case(benchmark::State& state, const kavro::api::AnalysisResult& last) {
  if (!last.ok()) state.SkipWithError("the analysis did not end normally");
  state.counters["per_case"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kavro::bench::kSoftClayLoadCases,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ApiNoFiles(benchmark::State& state) {
  const std::string input = kavro::bench::Soft_Clay_Problem();
  kavro::api::AnalysisResult result;
  for (auto _ : state) {
    result = kavro::api::analyze_text(input);
    benchmark::DoNotOptimize(result.load_cases.data());
  }
  Count_Per_Case(state, result);
}
BENCHMARK(BM_ApiNoFiles)->Unit(benchmark::kMillisecond);

void BM_ApiWithFiles(benchmark::State& state) {
  std::string tmpl = (fs::temp_directory_path() / "kavro-bench-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  const std::string input = kavro::bench::Soft_Clay_Problem();
  kavro::api::RunOptions options;
  options.report_path = (dir / "pile.out").string();
  options.plot_path = (dir / "pile.plt").string();
  options.messages_path = (dir / "pile.msg").string();
  kavro::api::AnalysisResult result;
  for (auto _ : state) {
    result = kavro::api::analyze_text(input, options);
    benchmark::DoNotOptimize(result.load_cases.data());
  }
  fs::remove_all(dir);
  Count_Per_Case(state, result);
}
BENCHMARK(BM_ApiWithFiles)->Unit(benchmark::kMillisecond);

}  // namespace
