// Computed bar and strand positions: bundles on a circle, strands around a square, and the clear
// spacings reported with them.
#include "section/reinforcement_layout.h"

#include <cmath>
#include <string>

#include "engine/single_precision.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSin60 = 0.8660254037844386; // third bar of a bundle sits inside the pair
constexpr int kMaxBundles = 300;
constexpr int kMaxBarsPerBundle = 3;

// Runtime errors 39 to 44 of a circular layout: one block in the report, then the stop.
void Stop_Rebar_Layout(RunControl& rc, int number) {
  static constexpr std::string_view kDetail[] = {
      "          Rebar diameter is greater than pile diameter.",
      "          Pile diameter is less than zero.",
      "          Clear cover over rebar is less than zero.",
      "          Number of bar bundles is less than zero or greater than 300.",
      "          Number of bars per bundle is less than zero or greater than 3.",
      "          Computed diameter of rebar circle is less than or equal to zero.",
  };
  const std::string_view problem =
      number == 44 ? "PROBLEM:  Calculation error for rebar positions."
                   : "PROBLEM:  Input error for calculation of rebar positions.";
  put(rc.report,
      R"(("**** RUNTIME ERROR NO. ",I0," ****",/,/,A,/,A,/,)"
      R"("SOLUTION: Correct pile geometry data.",/))",
      number, problem, kDetail[number - 39]);
  Error_Stop(rc, "RUN000" + std::to_string(number), 200 + number);
}

// Room of a 1-based bar array.
std::int64_t Room(std::span<double> v) { return static_cast<std::int64_t>(v.size()) - 1; }

void Place_Bundles(std::span<double> x, std::span<double> y, double R, double db, double a,
                   std::int32_t nBundles, std::int32_t barsPerBundle) {
  const double dth = 2.0 * kPi / nBundles;
  for (std::int32_t k = 1; k <= nBundles; ++k) {
    const double th = (k - 1) * dth;
    if (barsPerBundle == 1) {
      x[k] = nBundles == 1 ? 0.0 : R * std::cos(th);
      y[k] = nBundles == 1 ? 0.0 : R * std::sin(th);
      continue;
    }
    // The outer pair of a bundle straddles the bundle angle, touching each other.
    const std::int32_t first = barsPerBundle * (k - 1) + 1;
    if (nBundles == 1) {
      x[first] = -db / 2.0;
      y[first] = 0.0;
      x[first + 1] = db / 2.0;
      y[first + 1] = 0.0;
    } else {
      x[first] = R * std::cos(th - a / 2.0);
      y[first] = R * std::sin(th - a / 2.0);
      x[first + 1] = R * std::cos(th + a / 2.0);
      y[first + 1] = R * std::sin(th + a / 2.0);
    }
    if (barsPerBundle == 3) {
      const double r3 = R - kSin60 * db;
      x[first + 2] = r3 * std::cos(th);
      y[first + 2] = r3 * std::sin(th);
    }
  }
}

// Strands along one side of the square, from corner (x0, y0) in direction (ux, uy).
void Place_Side(std::span<double> x, std::span<double> y, std::int32_t& next, std::int32_t count,
                double x0, double y0, double ux, double uy, double side, bool corner_counted) {
  if (count < 1) return;
  const double step = corner_counted ? side / count : side / (count + 1);
  const std::int32_t first = corner_counted ? 0 : 1;
  for (std::int32_t j = first; j < first + count; ++j) {
    x[next] = x0 + ux * j * step;
    y[next] = y0 + uy * j * step;
    ++next;
  }
}

} // namespace

void Calculate_Circular_Rebar_Positions(RunControl& rc, std::span<double> x, std::span<double> y,
                                        double D, double cover, double db, std::int32_t nBundles,
                                        std::int32_t barsPerBundle, bool& ok) {
  ok = true;
  if (D < db) {
    Stop_Rebar_Layout(rc, 39);
    ok = false;
    return;
  }
  if (D <= 0.0) {
    Stop_Rebar_Layout(rc, 40);
    ok = false;
    return;
  }
  // Errors 41 to 43 are all reported before the routine gives up.
  if (cover <= 0.0) {
    Stop_Rebar_Layout(rc, 41);
    ok = false;
  }
  const bool bundles_valid = nBundles >= 1 && nBundles <= kMaxBundles;
  if (!bundles_valid) {
    Stop_Rebar_Layout(rc, 42);
    ok = false;
  }
  const bool per_bundle_valid = barsPerBundle >= 1 && barsPerBundle <= kMaxBarsPerBundle;
  if (!per_bundle_valid) {
    Stop_Rebar_Layout(rc, 43);
    ok = false;
  }
  if (std::abs(db) > 100.0) db = 0.0;
  const double R = (D - db) / 2.0 - cover;
  double a = 0.0; // angle subtended by one bar at the cage radius
  if (R <= 0.0) {
    Stop_Rebar_Layout(rc, 44);
    ok = false;
  } else {
    a = db / R;
  }
  if (!bundles_valid || !per_bundle_valid) return;
  // The section input refuses a cage larger than the bar table before it gets here.
  const std::int64_t count = static_cast<std::int64_t>(nBundles) * barsPerBundle;
  if (count > Room(x) || count > Room(y)) {
    ok = false;
    return;
  }
  Place_Bundles(x, y, R, db, a, nBundles, barsPerBundle);
}

void Calculate_Square_Strand_Positions(std::int32_t variant, std::span<double> x,
                                       std::span<double> y, double B, double cover, double db,
                                       std::int32_t n) {
  if (n < 1 || n > Room(x) || n > Room(y)) return;
  const double a = (B - db) / 2.0 - cover; // half-width of the square through the strands
  const std::int32_t per_side = n / 4;
  const std::int32_t remainder = n % 4;
  // A remainder of 2 or 3 adds one strand to the bottom and the top sides, keeping the layout
  // symmetric about the centre; an odd remainder leaves one strand for the centre.
  const std::int32_t extra = remainder >= 2 ? 1 : 0;
  const bool corner_counted = variant == 1;
  const double side = 2.0 * a;
  std::int32_t next = 1;
  Place_Side(x, y, next, per_side + extra, -a, -a, 1.0, 0.0, side, corner_counted); // bottom
  Place_Side(x, y, next, per_side, a, -a, 0.0, 1.0, side, corner_counted);          // right
  Place_Side(x, y, next, per_side + extra, a, a, -1.0, 0.0, side, corner_counted);  // top
  Place_Side(x, y, next, per_side, -a, a, 0.0, -1.0, side, corner_counted);         // left
  if (remainder % 2 == 1) {
    x[next] = 0.0;
    y[next] = 0.0;
  }
}

BarSpacing fn_Min_Clear_Bar_Spacing(const BarRows& bars, std::int32_t num_bars) {
  BarSpacing best;
  if (num_bars > kMaxBars) num_bars = kMaxBars;
  bool found = false;
  for (std::int32_t i = 1; i < num_bars; ++i) {
    for (std::int32_t j = i + 1; j <= num_bars; ++j) {
      const double centre = std::hypot(bars.x[j] - bars.x[i], bars.y[j] - bars.y[i]);
      const double clear = centre - (bars.diameter[i] + bars.diameter[j]) / 2.0;
      // Bars in contact, such as the bars of one bundle, do not set the spacing.
      if (clear <= sp(1e-4f)) continue;
      if (!found || clear < best.spacing) {
        best = {clear, i, j};
        found = true;
      }
    }
  }
  return best;
}

double fn_Edge_To_Edge_Bar_Spacing(const BarRows& bars, std::int32_t num_bars, double db,
                                   std::int32_t barsPerBundle) {
  // One bar of a bundle and the nearest bar of the next bundle.
  std::int32_t i = 1;
  std::int32_t j = 2;
  if (barsPerBundle == 2) {
    i = 2;
    j = 3;
  } else if (barsPerBundle == 3) {
    i = 2;
    j = 4;
  }
  if (j > num_bars || j > kMaxBars) return 0.0;
  return std::hypot(bars.x[j] - bars.x[i], bars.y[j] - bars.y[i]) - db;
}

} // namespace kavro
