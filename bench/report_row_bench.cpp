// Cost of one row of the nodal results table (ten numbers through Write_Real), the most frequent
// report line of a run.
#include <benchmark/benchmark.h>

#include "output/report_format.h"

namespace {

void BM_ResultsTableRow(benchmark::State& state) {
  kavro::Channel report;
  double x = 0.123456;
  for (auto _ : state) {
    kavro::Write_Real(report, x * 10.0, 10);
    for (int k = 0; k < 9; ++k) kavro::Write_Real(report, x * (k - 4) * 1.0e3, 11);
    kavro::End_Line(report);
    x += 1.0e-3;
    if (report.text.size() > (1u << 20)) report.text.clear();
  }
}
BENCHMARK(BM_ResultsTableRow);

}  // namespace
