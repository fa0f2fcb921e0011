// Pile diameter and distributed lateral load at a distance along the pile.
#include "soil/pile_at_depth.h"

#include <algorithm>

namespace kavro {

double fn_Pile_Diameter_At(const ProblemData& pd, double s) {
  const PropertyProfilePoints& p = pd.sections.PilePropertyProfile;
  const int n = std::clamp(p.i_NumPropertyPoints, 0, kMaxPropertyPoints);
  if (n < 1) return 0.0;
  int k = 0;
  for (int i = 2; i <= n; ++i) {
    if (s <= p.Depth[i]) {
      k = i;
      break;
    }
  }
  if (k == 0 || s == p.Depth[n]) return p.Diameter[n];
  if (s == p.Depth[k]) return p.Diameter[k];
  const double t = (s - p.Depth[k - 1]) / (p.Depth[k] - p.Depth[k - 1]);
  return p.Diameter[k - 1] + t * (p.Diameter[k] - p.Diameter[k - 1]);
}

double fn_Distributed_Load_At(const ProblemData& pd, double s, double h, double L) {
  const DistributedLoad& q = pd.loads.distributed;
  const int n = std::clamp(q.i_NumDistLoadPoints, 0, kMaxDistLoadPoints);
  if (n < 1 || h <= 0.0) return 0.0;
  const double top = std::max(0.0, s - h / 2.0);
  const double bottom = std::min(L, s + h / 2.0);
  if (bottom <= q.depth[1]) return 0.0;
  // The load is linear between table points; a repeated depth is a step, which the segment loop
  // handles by skipping the zero-length segment.
  double total = 0.0;
  for (int i = 2; i <= n; ++i) {
    const double d0 = q.depth[i - 1];
    const double d1 = q.depth[i];
    const double lo = std::max(top, d0);
    const double hi = std::min(bottom, d1);
    if (hi <= lo) continue;
    const double slope = (q.intensity[i] - q.intensity[i - 1]) / (d1 - d0);
    const double q_lo = q.intensity[i - 1] + slope * (lo - d0);
    const double q_hi = q.intensity[i - 1] + slope * (hi - d0);
    total += (q_lo + q_hi) / 2.0 * (hi - lo);
  }
  const bool b_End = s == 0.0 || s == L;
  return total / (b_End ? h / 2.0 : h);
}

} // namespace kavro
