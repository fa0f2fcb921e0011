// Cost of the moment-curvature tables of one drilled shaft: 36 in diameter, 12 bars of 1 sq. in.
// on a circle, 20 axial thrusts from tension to three quarters of the squash load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "input/options.h"
#include "section/capacities.h"
#include "section/moment_curvature.h"

namespace {

using namespace kavro;

// Count of axial thrusts in one timed iteration; it also sets the thrust spacing, which splits the
// range into kThrusts - 1 equal steps.
constexpr int kThrusts = 20;

std::unique_ptr<PileSectionRecord> Drilled_Shaft() {
  auto s = std::make_unique<PileSectionRecord>();
  s->i_SectionType = kDrilledShaft;
  s->SectionDiameter = 36.0;
  s->ConcreteStrength = 4000.0;
  s->RebarYieldStress = 60000.0;
  s->RebarModulus = 29000000.0;
  s->NumBars = 12;
  const double R = 14.436; // (36 - 1.128) / 2 - 3
  // The bar tables are filled from index 1 to 12, one bar every 30 degrees on radius R, the first
  // on the positive x axis.
  for (int k = 1; k <= 12; ++k) {
    const double angle = 2.0 * 3.141592653589793 * (k - 1) / 12.0;
    s->BarTable.x[k] = R * std::cos(angle);
    s->BarTable.y[k] = R * std::sin(angle);
    s->BarTable.diameter[k] = 1.128;
    s->BarTable.area[k] = 1.0;
  }
  return s;
}

void BM_DrilledShaftCurves(benchmark::State& state) {
  const auto sec = Drilled_Shaft();
  auto ns = std::make_unique<NonlinearSection>();
  RunControl rc;
  Initialize_EI_Vars(rc, *sec, kUnitsUSCS, ns->model);
  Compute_Axial_Capacities(rc.report, *sec, ns->model.mat, kUnitsUSCS, ns->cap);
  // With 20 thrusts the range splits into 19 steps: k = 0 gives 0.5 * Pt and k = 19 gives 0.75 *
  // Pc, both ends included.
  const double step = (0.75 * ns->cap.Pc - 0.5 * ns->cap.Pt) / (kThrusts - 1);
  int points = 0;
  for (auto _ : state) {
    points = 0;
    for (int k = 0; k < kThrusts; ++k) {
      const double P = 0.5 * ns->cap.Pt + k * step;
      // Each curve starts from a freshly initialized model, not from the state left by the
      // previous thrust.
      Initialize_EI_Vars(rc, *sec, kUnitsUSCS, ns->model);
      Compute_Thrust_Curve(rc, *sec, *ns, P);
      points += ns->steps.n;
    }
    benchmark::DoNotOptimize(ns->steps.M[1]);
  }
  state.counters["points"] = points;
  if (rc.status != 0) state.SkipWithError("the section computation failed");
}
BENCHMARK(BM_DrilledShaftCurves)->Unit(benchmark::kMillisecond);

} // namespace
