// Cost of the lateral analysis per load case: a 500-increment elastic pipe pile in three layers
// of soft clay, 100 load cases of growing shear, run through the whole engine with the report,
// the plot file and the run messages written to disk. The counter "per_case" is the time of one
// load case.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "soft_clay_problem.h"

namespace {

namespace fs = std::filesystem;

using kavro::bench::kSoftClayLoadCases;

void BM_LateralAnalysis(benchmark::State& state) {
  std::string tmpl = (fs::temp_directory_path() / "kavro-bench-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  std::ofstream(dir / "pile.inp") << kavro::bench::Soft_Clay_Problem();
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
      benchmark::Counter(static_cast<double>(state.iterations()) * kSoftClayLoadCases,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LateralAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
