// Outline of a nonlinear pile section and its slice layout.
//
// Each section type becomes a circle, a rectangle or a polygon (chamfered square, octagon), with
// central voids, a casing or a steel core where it has them. The outline is cut into NSLICES
// strips of equal height from the compression edge down; the areas per material are in
// section_areas.cpp and the stress laws in materials.cpp.
#include "section/section_slices.h"

#include <algorithm>
#include <cmath>

#include "engine/single_precision.h"
#include "section/materials.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;

void Add_Vertex(SectionGeometry& g, double x, double y) {
  if (g.num_vertices >= kMaxPolygonVertices) return;
  ++g.num_vertices;
  g.vx[g.num_vertices] = x;
  g.vy[g.num_vertices] = y;
}

// Square of width B with corners cut by c, counterclockwise from the bottom right.
void Chamfered_Square_Outline(SectionGeometry& g, double B, double c) {
  Add_Vertex(g, B / 2 - c, -B / 2);
  Add_Vertex(g, B / 2, -B / 2 + c);
  Add_Vertex(g, B / 2, B / 2 - c);
  Add_Vertex(g, B / 2 - c, B / 2);
  Add_Vertex(g, -B / 2 + c, B / 2);
  Add_Vertex(g, -B / 2, B / 2 - c);
  Add_Vertex(g, -B / 2, -B / 2 + c);
  Add_Vertex(g, -B / 2 + c, -B / 2);
}

// Regular octagon of width B across the flats: half a side is B tan(22.5 deg) / 2.
void Octagon_Outline(SectionGeometry& g, double B) {
  const double a = sp(0.2071f) * B;
  Add_Vertex(g, a, -B / 2);
  Add_Vertex(g, B / 2, -a);
  Add_Vertex(g, B / 2, a);
  Add_Vertex(g, a, B / 2);
  Add_Vertex(g, -a, B / 2);
  Add_Vertex(g, -B / 2, a);
  Add_Vertex(g, -B / 2, -a);
  Add_Vertex(g, -a, -B / 2);
}

// Depth of a polygon: the extent of its vertices in y.
void Polygon_Depth(SectionGeometry& g) {
  if (g.num_vertices < 1) return;
  double ymin = g.vy[1];
  double ymax = g.vy[1];
  for (std::int32_t i = 2; i <= g.num_vertices; ++i) {
    ymin = std::min(ymin, g.vy[i]);
    ymax = std::max(ymax, g.vy[i]);
  }
  g.D = ymax - ymin;
}

void Add_Opening(SectionGeometry& g, double Dc, double tc) {
  if (g.num_voids >= kMaxSectionVoids) return;
  ++g.num_voids;
  g.voids[g.num_voids] = CircularOpening{0.0, 0.0, Dc, tc, 0, 0};
}

bool Is_Prestressed(std::int32_t type) {
  return type >= kCircularPrestressed && type <= kOctagonalHollowPrestressed;
}

void Copy_Bars(const PileSectionRecord& s, SectionGeometry& g) {
  if (s.i_SectionType == kSteelPipe) return;
  // A prestressed section keeps its strands in the bar table; the bar count is the strand count.
  g.num_bars = Is_Prestressed(s.i_SectionType) ? s.i_NumStrands : s.NumBars;
  g.bars = s.BarTable;
}

} // namespace

SectionShape fn_Section_Shape(const PileSectionRecord& s) {
  switch (s.i_SectionType) {
  case kRectangularConcrete:
    return SectionShape::Rectangle;
  case kDrilledShaft:
  case kCircularPrestressed:
    return SectionShape::Circle;
  case kCasedShaft:
    return SectionShape::CircleWithCasing;
  case kCasedShaftWithCore:
    return SectionShape::CircleWithCasingAndCore;
  case kSteelPipe:
    return SectionShape::SteelPipe;
  case kCircularHollowPrestressed:
    return SectionShape::CircleWithCore;
  case kSquarePrestressed:
    return s.CornerChamfer > 0.0 ? SectionShape::Polygon : SectionShape::Rectangle;
  case kSquareHollowPrestressed:
    return s.CornerChamfer > 0.0 ? SectionShape::PolygonWithVoid : SectionShape::RectangleWithVoid;
  case kOctagonalPrestressed:
    return SectionShape::Polygon;
  case kOctagonalHollowPrestressed:
    return SectionShape::PolygonWithVoid;
  default:
    return SectionShape::NotSliced;
  }
}

void Set_Section_Geometry(const PileSectionRecord& s, SectionGeometry& g) {
  g = SectionGeometry{};
  g.shape = fn_Section_Shape(s);
  g.D = s.SectionDiameter;
  g.b_FillCoreWithConcrete = s.b_FillCoreWithConcrete;
  const std::int32_t type = s.i_SectionType;
  const double B = s.SectionDiameter; // pile width of square and octagonal piles

  if (type == kRectangularConcrete) {
    g.D = s.SectionDepth;
    g.W = s.SectionWidth;
  } else if (type == kSquarePrestressed || type == kSquareHollowPrestressed) {
    if (s.CornerChamfer > 0.0) {
      Chamfered_Square_Outline(g, B, s.CornerChamfer);
      Polygon_Depth(g);
    } else {
      g.W = B;
    }
  } else if (type == kOctagonalPrestressed || type == kOctagonalHollowPrestressed) {
    Octagon_Outline(g, B);
    Polygon_Depth(g);
  }

  if (type == kCasedShaft || type == kCasedShaftWithCore || type == kSteelPipe) {
    g.tcas = s.CasingThickness;
  }
  if (type == kSteelPipe) {
    const double d = g.D - 2.0 * g.tcas;
    g.pipe_area = (kPi / 4.0) * (g.D * g.D - d * d);
  }
  if (type == kCasedShaftWithCore) Add_Opening(g, s.CoreDiameter, s.CoreThickness);
  if (type == kCircularHollowPrestressed || type == kSquareHollowPrestressed ||
      type == kOctagonalHollowPrestressed) {
    Add_Opening(g, s.VoidDiameter, 0.0);
  }
  Copy_Bars(s, g);
}

void Calculate_Slice_Depths(SectionModel& model) {
  const SectionGeometry& g = model.geometry;
  SectionSlices& s = model.slices;
  double top = g.D / 2.0;
  s.h = g.D / NSLICES;
  const bool polygon = g.shape == SectionShape::Polygon || g.shape == SectionShape::PolygonWithVoid;
  if (polygon && g.num_vertices >= 1) {
    double ymin = g.vy[1];
    double ymax = g.vy[1];
    for (std::int32_t i = 2; i <= g.num_vertices; ++i) {
      ymin = std::min(ymin, g.vy[i]);
      ymax = std::max(ymax, g.vy[i]);
    }
    s.h = std::fabs(ymax - ymin) / NSLICES;
    top = ymax;
  }
  for (std::int32_t j = 0; j <= NSLICES; ++j) s.yb[j] = top - j * s.h;
  s.d[1] = s.h / 2.0;
  for (std::int32_t i = 1; i < NSLICES; ++i) s.d[i + 1] = s.d[i] + s.h;
}

std::int32_t fn_FindSliceY(RunControl& rc, const SectionSlices& s, double y) {
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    if (s.yb[i] < y && y <= s.yb[i - 1]) return i;
  }
  put(rc.report, R"(("Error in fn_FindSliceY - Yreal out of legal range"))");
  put(rc.report, R"(("Yreal = ",F10.4))", y);
  for (std::int32_t j = 0; j <= NSLICES; ++j) {
    put(rc.report, R"(("i = ",I2,"  SliceY = ",F10.4))", j, s.yb[j]);
  }
  return NSLICES;
}

double fn_Circle_Segment_Area(double Dcirc, double h) {
  const double b = std::clamp(1.0 - 2.0 * h / Dcirc, -1.0, 1.0);
  const double t = std::fabs(b) < 1e-12 ? kPi / 2.0 : std::acos(b); // half angle of the chord
  return Dcirc * Dcirc / 8.0 * (2.0 * t - std::sin(2.0 * t));
}

double fn_Polygon_Area_Above(const SectionGeometry& g, double y) {
  // Clip the outline to the half-plane at or above y; an edge crossing the line contributes the
  // crossing point. Points closer than the merge tolerance count once.
  const std::int32_t n = g.num_vertices;
  std::array<double, 2 * kMaxPolygonVertices + 1> cx;
  std::array<double, 2 * kMaxPolygonVertices + 1> cy;
  std::int32_t m = 0;
  const double merge = sp(1e-8f);
  auto push = [&](double x, double yy) {
    if (m > 0) {
      const double dx = x - cx[m];
      const double dy = yy - cy[m];
      if (dx * dx + dy * dy < merge) return;
    }
    ++m;
    cx[m] = x;
    cy[m] = yy;
  };
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t j = i % n + 1;
    const bool in_i = g.vy[i] >= y;
    const bool in_j = g.vy[j] >= y;
    if (in_i) push(g.vx[i], g.vy[i]);
    if (in_i != in_j) {
      const double t = (y - g.vy[i]) / (g.vy[j] - g.vy[i]);
      push(g.vx[i] + t * (g.vx[j] - g.vx[i]), y);
    }
  }
  if (m > 1) {
    const double dx = cx[m] - cx[1];
    const double dy = cy[m] - cy[1];
    if (dx * dx + dy * dy < merge) --m;
  }
  if (m < 3 || m > NSLICES) return 0.0;
  double twice = 0.0;
  for (std::int32_t i = 1; i <= m; ++i) {
    const std::int32_t j = i % m + 1;
    twice += cx[i] * cy[j] - cx[j] * cy[i];
  }
  return std::fabs(twice) / 2.0;
}

void Initialize_EI_Vars(RunControl& rc, const PileSectionRecord& section, std::int32_t IUNITS,
                        SectionModel& model) {
  model.IUNITS = IUNITS;
  model.eps_ext = 0.0;
  Set_Section_Geometry(section, model.geometry);
  Set_Material_Constants(section, IUNITS, model.mat);
  Calculate_Slice_Depths(model);
  SectionSlices& s = model.slices;
  for (auto* column : {&s.strain, &s.stress_concrete, &s.stress_rebar, &s.stress_casing,
                       &s.stress_core, &s.stress_core_concrete, &s.force_concrete, &s.force_rebar,
                       &s.force_casing, &s.force_core, &s.force_core_concrete}) {
    column->fill(0.0);
  }
  Calculate_Section_Slice_Areas(rc, model);
  if (failed(rc)) return;
  if (Has_Strands(model.mat.kind)) Calculate_Strains_Due_To_Prestressing(rc, section, model);
}

} // namespace kavro
