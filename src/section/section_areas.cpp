// Area of every material in every slice of a nonlinear pile section.
//
// The gross outline is spread over the slices first; then each component (bars or strands,
// casing, voids and steel cores) is added to its own column and taken out of the concrete, in
// the order of the section's shape, so the concrete column ends up holding the net concrete.
// Circles (bars, casing rings, cores) are split between slices by circular segments.
#include <cmath>

#include "section/section_slices.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;

using SliceColumn = std::array<double, NSLICES + 1>;

struct SliceRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// Adds factor times the part of a circle that lies in each slice. The circle's top is at ytop
// and its bottom at ybot (these choose the slices); Dcirc is the diameter of the segments, and
// the bottom slice receives what is left of full_area, so the pieces add up to it exactly.
SliceRange Add_Circle_Strips(RunControl& rc, const SectionSlices& s, double ytop, double ybot,
                             double Dcirc, double full_area, double factor, SliceColumn& out) {
  const SliceRange r{fn_FindSliceY(rc, s, ytop), fn_FindSliceY(rc, s, ybot)};
  if (r.first >= r.last) {
    out[r.first] += factor * full_area;
    return r;
  }
  double above = 0.0; // area of the circle above the bottom of slice k
  for (std::int32_t k = r.first; k < r.last; ++k) {
    const double cumulative = fn_Circle_Segment_Area(Dcirc, ytop - s.yb[k]);
    out[k] += factor * (cumulative - above);
    above = cumulative;
  }
  out[r.last] += factor * (full_area - above);
  return r;
}

// Strips of a circle of diameter D that fills the section's depth: differences of the
// segments above the slice boundaries.
void Add_Full_Circle_Strips(const SectionSlices& s, double D, SliceColumn& out) {
  double above = 0.0;
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    const double cumulative = fn_Circle_Segment_Area(D, i * s.h);
    out[i] += cumulative - above;
    above = cumulative;
  }
}

void Gross_Concrete_Areas(SectionModel& model) {
  const SectionGeometry& g = model.geometry;
  SectionSlices& s = model.slices;
  switch (g.shape) {
  case SectionShape::Rectangle:
  case SectionShape::RectangleWithVoid:
    s.area_concrete.fill(g.W * g.D / NSLICES);
    s.area_concrete[0] = 0.0;
    break;
  case SectionShape::Circle:
  case SectionShape::CircleWithCore:
  case SectionShape::CircleWithCasing:
  case SectionShape::CircleWithCasingAndCore:
    Add_Full_Circle_Strips(s, g.D, s.area_concrete);
    break;
  case SectionShape::Polygon:
  case SectionShape::PolygonWithVoid: {
    double above = fn_Polygon_Area_Above(g, s.yb[0]);
    for (std::int32_t i = 1; i <= NSLICES; ++i) {
      const double cumulative = fn_Polygon_Area_Above(g, s.yb[i]);
      s.area_concrete[i] = cumulative - above;
      above = cumulative;
    }
    break;
  }
  default: // a steel pipe has no concrete
    break;
  }
}

void Clear_Area_Columns(SectionSlices& s) {
  s.area_concrete.fill(0.0);
  s.area_rebar.fill(0.0);
  s.area_casing.fill(0.0);
  s.area_core.fill(0.0);
  s.area_core_concrete.fill(0.0);
  s.concrete_area = 0.0;
  s.steel_area = 0.0;
}

} // namespace

void Calculate_Rebar_Slice_Areas(RunControl& rc, SectionModel& model) {
  SectionGeometry& g = model.geometry;
  SectionSlices& s = model.slices;
  if (g.num_bars > kMaxBars) {
    put(rc.report,
        R"L((2X,"Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = ",I0,)L"
        R"L(" (more than ",I0," bars)"))L",
        g.num_bars, kMaxBars);
    g.num_bars = kMaxBars; // the bar table has no room beyond this
  }
  for (std::int32_t b = 1; b <= g.num_bars; ++b) {
    const double y = g.bars.y[b];
    const double db = g.bars.diameter[b];
    const double Ab = g.bars.area[b];
    // The bar is split between slices as a circle of its own area.
    const double De = std::sqrt(4.0 * Ab / kPi);
    Add_Circle_Strips(rc, s, y + db / 2.0, y - db / 2.0, De, Ab, 1.0, s.area_rebar);
  }
  for (std::int32_t i = 1; i <= NSLICES; ++i) s.area_concrete[i] -= s.area_rebar[i];
}

void Calculate_Casing_Slice_Areas(RunControl& rc, SectionModel& model) {
  const SectionGeometry& g = model.geometry;
  SectionSlices& s = model.slices;
  if (g.tcas <= 0.0) return;
  const double Di = g.D - 2.0 * g.tcas;
  Add_Full_Circle_Strips(s, g.D, s.area_casing);
  Add_Circle_Strips(rc, s, g.D / 2.0 - g.tcas, -g.D / 2.0 + g.tcas, Di, kPi / 4.0 * Di * Di, -1.0,
                    s.area_casing);
  if (g.shape == SectionShape::SteelPipe) return;
  for (std::int32_t i = 1; i <= NSLICES; ++i) s.area_concrete[i] -= s.area_casing[i];
}

void Calculate_Core_Slice_Areas(RunControl& rc, SectionModel& model, std::int32_t k) {
  SectionGeometry& g = model.geometry;
  SectionSlices& s = model.slices;
  if (k < 1 || k > g.num_voids) return;
  CircularOpening& c = g.voids[k];
  const double top = c.y + c.Dc / 2.0;
  const double bottom = c.y - c.Dc / 2.0;
  const double outer_area = kPi / 4.0 * c.Dc * c.Dc;
  const SliceRange r =
      Add_Circle_Strips(rc, s, top, bottom, c.Dc, outer_area, -1.0, s.area_concrete);
  c.first_slice = r.first;
  c.last_slice = r.last;
  if (!(c.tc > 0.0 || g.b_FillCoreWithConcrete)) return; // a void only removes concrete

  const double Di = c.Dc - 2.0 * c.tc;
  const double inner_area = kPi / 4.0 * Di * Di;
  Add_Circle_Strips(rc, s, top, bottom, c.Dc, outer_area, 1.0, s.area_core);
  Add_Circle_Strips(rc, s, top - c.tc, bottom + c.tc, Di, inner_area, -1.0, s.area_core);
  // Only a filled core holds concrete; a hollow core is steel around an empty hole.
  if (g.b_FillCoreWithConcrete) {
    Add_Circle_Strips(rc, s, top - c.tc, bottom + c.tc, Di, inner_area, 1.0, s.area_core_concrete);
  }
}

void Calculate_Section_Slice_Areas(RunControl& rc, SectionModel& model) {
  SectionSlices& s = model.slices;
  Clear_Area_Columns(s);
  Gross_Concrete_Areas(model);
  const SectionShape shape = model.geometry.shape;
  switch (shape) {
  case SectionShape::Rectangle:
  case SectionShape::Circle:
  case SectionShape::Polygon:
    Calculate_Rebar_Slice_Areas(rc, model);
    break;
  case SectionShape::RectangleWithVoid:
  case SectionShape::CircleWithCore:
    Calculate_Rebar_Slice_Areas(rc, model);
    Calculate_Core_Slice_Areas(rc, model, 1);
    break;
  case SectionShape::CircleWithCasing:
    Calculate_Casing_Slice_Areas(rc, model);
    Calculate_Rebar_Slice_Areas(rc, model);
    break;
  case SectionShape::CircleWithCasingAndCore:
    Calculate_Casing_Slice_Areas(rc, model);
    Calculate_Rebar_Slice_Areas(rc, model);
    Calculate_Core_Slice_Areas(rc, model, 1);
    break;
  case SectionShape::SteelPipe:
    Calculate_Casing_Slice_Areas(rc, model);
    return; // no concrete and no bars: the totals are not kept
  case SectionShape::PolygonWithVoid:
    Calculate_Rebar_Slice_Areas(rc, model);
    for (std::int32_t k = 1; k <= model.geometry.num_voids; ++k) {
      Calculate_Core_Slice_Areas(rc, model, k);
    }
    break;
  default:
    return;
  }
  for (std::int32_t i = 1; i <= NSLICES; ++i) {
    s.concrete_area += s.area_concrete[i];
    s.steel_area += s.area_rebar[i];
  }
}

} // namespace kavro
