// The pile model: node positions, nodal properties, node-to-section and node-to-layer maps,
// distributed lateral loads and free-field soil movements.
#include "solver/pile_model.h"

#include <algorithm>
#include <cmath>

#include "solver/lrfd_combinations.h"

namespace kavro {

namespace {

constexpr double kQuarterPi = 0.7853981633974483; // area of a circle over b^2
constexpr double kPiOver64 = 0.04908738521234052; // moment of inertia of a circle over b^4
constexpr double kSoilMovementSameDepth = 1.0E-5; // two movement points at one depth

double sq(double v) { return v * v; }

int Num_Profile_Points(const Run& run) {
  return std::clamp(run.data.sections.PilePropertyProfile.i_NumPropertyPoints, 0,
                    kMaxPropertyPoints);
}

int Num_Sections(const Run& run) {
  return std::clamp(run.data.sections.i_NumSections, 0, kMaxSections);
}

int Num_Layers(const Run& run) {
  return std::clamp(run.data.soil.i_Number_of_Layers, 0, kMaxSoilLayers);
}

PileProperties Point_Properties(const PropertyProfilePoints& pp, int p) {
  return {pp.Diameter[p], pp.PoleWidth[p], pp.Inertia[p], pp.Area[p],
          pp.Modulus[p] * pp.Inertia[p]};
}

// An elastic section's properties follow from its shape, each dimension varying linearly between
// the section's top and bottom (t is the position between them, 0 at the top).
void Elastic_Shape_Properties(const PileSectionRecord& sec, double t, PileProperties& pr) {
  auto along = [t](double top, double bottom) { return top + t * (bottom - top); };
  switch (sec.i_ElasticShape) {
  case kShapeRectangular: {
    pr.b = along(sec.TopWidth, sec.BottomWidth);
    const double d = along(sec.TopDepth, sec.BottomDepth);
    pr.A = pr.b * d;
    pr.I = pr.b * (d * sq(d)) / 12.0;
    break;
  }
  case kShapeCircular:
    pr.b = along(sec.TopWidth, sec.BottomWidth);
    pr.A = kQuarterPi * sq(pr.b);
    pr.I = kPiOver64 * sq(sq(pr.b));
    break;
  case kShapeCircularPipe: {
    pr.b = along(sec.TopWidth, sec.BottomWidth);
    const double wall = along(sec.TopDepth, sec.BottomDepth);
    const double di = pr.b - 2.0 * wall;
    pr.A = kQuarterPi * (sq(pr.b) - sq(di));
    pr.I = kPiOver64 * (sq(sq(pr.b)) - sq(sq(di)));
    break;
  }
  case kShapeEmbeddedPole:
    pr.b = along(sec.TopWidth, sec.BottomWidth);
    pr.w = 0.0;
    pr.A = 0.0;
    pr.I = along(sec.TopInertia, sec.BottomInertia);
    break;
  case kShapeStrongHPile:
  case kShapeWeakHPile:
    // The profile width of an H-pile is already its constant width.
    pr.A = sec.TopArea;
    pr.I = sec.TopInertia;
    break;
  default:
    return; // an unknown shape keeps the profile values
  }
  pr.EI = sec.ElasticModulus * pr.I;
}

} // namespace

bool fn_Is_Elastic_Section(const Run& run, int section) {
  if (section < 1 || section > kMaxSections) return false;
  const std::int32_t type = run.data.sections.PileSection[section].i_SectionType;
  return type == kElasticSection || type == kElasticPlasticSection;
}

void Set_Layer_Geometry(Run& run) {
  SoilInput& soil = run.data.soil;
  const int layers = Num_Layers(run);
  for (int j = 1; j <= layers - 1; ++j) soil.layers[j + 1].XLayerTop = soil.layers[j].XLayerBottom;
  if (layers >= 1) soil.layers[1].XLayerTop = soil.Xgs;
}

PileProperties Get_Pile_Properties(const Run& run, double s) {
  const PropertyProfilePoints& pp = run.data.sections.PilePropertyProfile;
  const int last = Num_Profile_Points(run);
  if (last < 1) return {};
  int p = 2;
  while (p <= last && !(s <= pp.Depth[p])) ++p;
  if (p > last || s == pp.Depth[last]) return Point_Properties(pp, last);
  if (s == pp.Depth[p]) return Point_Properties(pp, p);

  const double t = (s - pp.Depth[p - 1]) / (pp.Depth[p] - pp.Depth[p - 1]);
  auto along = [t](double upper, double lower) { return upper + t * (lower - upper); };
  PileProperties pr;
  pr.b = along(pp.Diameter[p - 1], pp.Diameter[p]);
  pr.w = along(pp.PoleWidth[p - 1], pp.PoleWidth[p]);
  pr.I = along(pp.Inertia[p - 1], pp.Inertia[p]);
  pr.A = along(pp.Area[p - 1], pp.Area[p]);
  const double ei_upper = pp.Modulus[p - 1] * pp.Inertia[p - 1];
  pr.EI = ei_upper + t * (pp.Modulus[p] * pp.Inertia[p] - ei_upper);

  const int section = p / 2;
  if (fn_Is_Elastic_Section(run, section)) {
    Elastic_Shape_Properties(run.data.sections.PileSection[section], t, pr);
  }
  return pr;
}

void Place_Pile_Nodes(Run& run, double L) {
  NodeArrays& nodes = run.nodes;
  const AnalysisOptions& opt = run.data.options;
  const int increments = std::clamp(opt.i_NumPileIncrements, 1, kMaxIncrements);
  nodes.L = L;
  nodes.h = L / increments;
  nodes.n = increments + 1;
  const double cos_batter = std::cos(run.data.interaction.PileBatterAngle);
  for (int k = 1; k <= nodes.n; ++k) nodes.s[k] = (k - 1) * nodes.h;
  // The last node lies exactly at the tip, so that its depth and its half tributary length
  // follow from the pile length rather than from a rounded sum of increments.
  if (nodes.s[nodes.n] != L) nodes.s[nodes.n] = L;
  for (int k = 1; k <= nodes.n; ++k) {
    nodes.x[k] = nodes.s[k] * cos_batter;
    if (!opt.b_UseLRFD) nodes.Qs[k] = fn_Distributed_Load_At_Node(run, nodes.s[k]);
    nodes.EI[k] = Get_Pile_Properties(run, nodes.s[k]).EI;
  }
}

void Build_Pile_Nodes_Of_Length(Run& run, double L) {
  Place_Pile_Nodes(run, L);
  Assign_Nodes_To_Sections(run);
  Assign_Nodes_To_Layers(run);
  // The nodal loads of the load types follow the node spacing, so they are reported anew.
  if (run.data.options.b_UseLRFD) Distribute_LRFD_Loads(run);
  if (run.data.interaction.i_NumSoilMovePoints >= 2) {
    Soil_Movement_At_Nodes(run);
  } else {
    for (int k = 1; k <= run.nodes.n; ++k) run.nodes.ys[k] = 0.0;
  }
}

void Build_Pile_Nodes(Run& run) { Build_Pile_Nodes_Of_Length(run, run.data.sections.PileLength); }

void Assign_Nodes_To_Sections(Run& run) {
  NodeArrays& nodes = run.nodes;
  const int sections = Num_Sections(run);
  if (sections == 1) {
    for (int k = 1; k <= nodes.n; ++k) nodes.section[k] = 1;
    return;
  }
  nodes.section[1] = 1;
  for (int k = 2; k <= nodes.n; ++k) {
    for (int j = 1; j <= sections; ++j) {
      const PileSectionRecord& sec = run.data.sections.PileSection[j];
      if (sec.SectionTop < nodes.s[k] && nodes.s[k] <= sec.SectionBottom) nodes.section[k] = j;
    }
  }
}

void Assign_Nodes_To_Layers(Run& run) {
  NodeArrays& nodes = run.nodes;
  const int layers = Num_Layers(run);
  const int n = nodes.n;
  nodes.i_TopNodeInLayer.fill(0);
  nodes.i_BottomNodeInLayer.fill(0);
  int last_found = 0;
  for (int j = 1; j <= layers; ++j) {
    const SoilLayer& layer = run.data.soil.layers[j];
    int m = 1;
    while (m <= n && !(layer.XLayerTop <= nodes.x[m])) ++m;
    if (m > n) m = n;
    if (layer.XLayerBottom >= nodes.x[m]) {
      nodes.i_TopNodeInLayer[j] = m;
      last_found = j;
      if (layer.XLayerBottom >= nodes.x[n]) break;
    } else {
      nodes.i_TopNodeInLayer[j] = 0;
    }
  }
  if (last_found == 0) return;
  // A layer ends just above the first node of the next layer that holds nodes, so a node on an
  // interface belongs to the lower layer.
  int next_top = n + 1;
  for (int j = last_found; j >= 1; --j) {
    if (nodes.i_TopNodeInLayer[j] == 0) continue;
    nodes.i_BottomNodeInLayer[j] = next_top - 1;
    next_top = nodes.i_TopNodeInLayer[j];
  }
}

double fn_Load_Over_Tributary_Length(std::span<const double> depth,
                                     std::span<const double> intensity, int points, double s,
                                     double h, double L) {
  if (points < 1) return 0.0;
  const double lo = std::max(0.0, s - h / 2.0);
  const double hi = std::min(L, s + h / 2.0);
  if (hi < depth[1]) return 0.0;

  // Trapezoids over the parts of the tributary interval that each table segment covers; a
  // segment of zero length (two points at one depth) carries nothing, so the lower point's
  // intensity continues below that depth.
  double total = 0.0;
  for (int i = 1; i < points; ++i) {
    const double d0 = depth[i];
    const double d1 = depth[i + 1];
    if (!(d1 > d0)) continue;
    const double a = std::max(lo, d0);
    const double b = std::min(hi, d1);
    if (!(b > a)) continue;
    const double slope = (intensity[i + 1] - intensity[i]) / (d1 - d0);
    const double qa = intensity[i] + (a - d0) * slope;
    const double qb = intensity[i] + (b - d0) * slope;
    total += (b - a) * (qa + qb) / 2.0;
  }
  return total;
}

double fn_Distributed_Load_At_Node(const Run& run, double s) {
  const DistributedLoad& load = run.data.loads.distributed;
  const int points = std::clamp(load.i_NumDistLoadPoints, 0, kMaxDistLoadPoints);
  if (points < 1) return 0.0;
  const double h = run.nodes.h;
  const double L = run.nodes.L;
  const double total = fn_Load_Over_Tributary_Length(load.depth, load.intensity, points, s, h, L);
  const bool end_node = (s == 0.0 || s == L);
  return end_node ? total / (h / 2.0) : total / h;
}

void Soil_Movement_At_Nodes(Run& run) {
  NodeArrays& nodes = run.nodes;
  const InteractionInput& ia = run.data.interaction;
  const int points = std::clamp(ia.i_NumSoilMovePoints, 0, kMaxSoilMovePoints);
  const auto& table = ia.SoilMovementProfile;
  int i = 2;
  for (int k = 1; k <= nodes.n; ++k) {
    const double s = nodes.s[k];
    if (points < 2 || s < table[1].depth || s > table[points].depth) {
      nodes.ys[k] = 0.0;
      continue;
    }
    // Node distances increase, so the search goes on from the previous node's segment.
    while (i < points && !(s <= table[i].depth)) ++i;
    const SoilMovePoint& upper = table[i - 1];
    const SoilMovePoint& lower = table[i];
    if (std::fabs(lower.depth - upper.depth) < kSoilMovementSameDepth) {
      nodes.ys[k] = (lower.movement + upper.movement) / 2.0;
    } else {
      nodes.ys[k] = upper.movement + (s - upper.depth) * (lower.movement - upper.movement) /
                                         (lower.depth - upper.depth);
    }
  }
}

} // namespace kavro
