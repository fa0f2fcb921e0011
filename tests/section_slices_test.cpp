// Section outlines, slice layout and the area of every material per slice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/section_slices.h"

namespace kavro {
namespace {

// Pi to double precision, used both for the closed-form areas the tests expect and for the bar
// angles in Ring_Of_Bars.
constexpr double kPi = 3.141592653589793;

// The section record carries the user EI tables and is large: keep it on the heap.
std::unique_ptr<PileSectionRecord> Section(std::int32_t type, double D) {
  auto s = std::make_unique<PileSectionRecord>();
  s->i_SectionType = type;
  s->SectionDiameter = D;
  // Strengths and rebar modulus are the same for every test; each test then sets the type-specific
  // dimensions, bars or strands on the returned record.
  s->ConcreteStrength = 5000.0;
  s->RebarYieldStress = 60000.0;
  s->RebarModulus = 29000000.0;
  return s;
}

// n equal bars evenly spaced on a circle of radius R.
void Ring_Of_Bars(PileSectionRecord& s, int n, double R, double db, double Ab) {
  s.NumBars = n;
  for (int k = 1; k <= n; ++k) {
    // Bar k sits at angle 2π(k-1)/n, so bar 1 is always at (R, 0); with n = 8 the bars are 45
    // degrees apart. Index 0 of the bar table is left unused because the tables are 1-based.
    const double angle = 2.0 * kPi * (k - 1) / n;
    s.BarTable.x[k] = R * std::cos(angle);
    s.BarTable.y[k] = R * std::sin(angle);
    s.BarTable.diameter[k] = db;
    s.BarTable.area[k] = Ab;
  }
}

// Four PCI 270 half-inch strands at the corners of a square of half-width a.
constexpr double kStrandArea = sp(0.153f);
void Four_Strands(PileSectionRecord& s, double a) {
  s.i_StrandType = 1;
  s.i_NumStrands = 4;
  s.StrandFpu = 270000.0;
  // Overrides the modulus that Section set; the expected areas in these tests do not depend on it.
  s.RebarModulus = 28000.0;
  // Corners in order (a,-a), (-a,-a), (-a,a), (a,a); with a = 8 each strand sits 8 in from both
  // axes of the section.
  const double xs[] = {a, -a, -a, a};
  const double ys[] = {-a, -a, a, a};
  for (int k = 1; k <= 4; ++k) {
    s.BarTable.x[k] = xs[k - 1];
    s.BarTable.y[k] = ys[k - 1];
    s.BarTable.diameter[k] = sp(0.5f);
    s.BarTable.area[k] = kStrandArea;
  }
}

// Adds slices 1 to NSLICES only: the slice columns are 1-based and element 0 is not part of any
// slice.
double Sum(const std::array<double, NSLICES + 1>& column) {
  double total = 0.0;
  for (int i = 1; i <= NSLICES; ++i) total += column[i];
  return total;
}

// The run control collects status and report text from the slicing; the model is created on the
// heap with the fixture.
struct Sliced {
  RunControl rc;
  std::unique_ptr<SectionModel> model = std::make_unique<SectionModel>();
};

// Slices the section in USCS units into out.model, leaving any error status and report text in
// out.rc.
void Slice(Sliced& out, const PileSectionRecord& s) {
  Initialize_EI_Vars(out.rc, s, kUnitsUSCS, *out.model);
}

TEST(CircleSegment, MatchesTheClosedFormOfACircularSegment) {
  const double D = 10.0;
  const double R = D / 2.0;
  auto closed_form = [&](double h) {
    // Segment of depth h cut off a circle of radius R. At h = R = 5, acos(0) = π/2 and the second
    // term vanishes, giving 25π/2, which is the half circle πD²/8 checked below.
    return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2.0 * R * h - h * h);
  };
  for (double h : {0.0, 0.7, 2.5, 5.0, 7.9, 10.0}) {
    EXPECT_NEAR(fn_Circle_Segment_Area(D, h), closed_form(h), 1e-12) << "h = " << h;
  }
  EXPECT_NEAR(fn_Circle_Segment_Area(D, 5.0), kPi * D * D / 8.0, 1e-12);
  // Depths outside the circle give nothing or all of it.
  EXPECT_EQ(fn_Circle_Segment_Area(D, -1.0), 0.0);
  // At h = 12 the depth is past the diameter of 10, so the whole circle, 25π, is returned.
  EXPECT_NEAR(fn_Circle_Segment_Area(D, 12.0), kPi * D * D / 4.0, 1e-12);
}

TEST(SliceLayout, SlicesOfEqualHeightFromTheCompressionEdge) {
  Sliced c;
  auto s = Section(kDrilledShaft, 40.0);
  Slice(c, *s);
  const SectionSlices& sl = c.model->slices;
  // A 40 in section cut into NSLICES slices of 0.4 in puts yb[0] at the top edge y = 20 and
  // yb[NSLICES] at the bottom edge y = -20. The depth d of each slice is measured to its middle,
  // so d[1] = 0.2 and d[NSLICES] = 40 - 0.2.
  EXPECT_DOUBLE_EQ(sl.h, 0.4);
  EXPECT_DOUBLE_EQ(sl.yb[0], 20.0);
  EXPECT_NEAR(sl.yb[NSLICES], -20.0, 1e-12);
  EXPECT_DOUBLE_EQ(sl.d[1], 0.2);
  EXPECT_NEAR(sl.d[NSLICES], 39.8, 1e-9);
}

TEST(SliceLookup, TopEdgeIsSliceOneAndBoundariesBelongToTheSliceBelow) {
  Sliced c;
  auto s = Section(kDrilledShaft, 40.0);
  Slice(c, *s);
  const SectionSlices& sl = c.model->slices;
  // A point exactly on the top edge belongs to slice 1.
  EXPECT_EQ(fn_FindSliceY(c.rc, sl, 20.0), 1);
  // A boundary point yb[1] = 19.6 belongs to the slice below it, slice 2.
  EXPECT_EQ(fn_FindSliceY(c.rc, sl, sl.yb[1]), 2);
  // y = 0.01 lies 19.99 in below the top; 19.99 / 0.4 = 49.975, so the point falls in slice 50.
  EXPECT_EQ(fn_FindSliceY(c.rc, sl, 0.01), 50);
  EXPECT_EQ(fn_FindSliceY(c.rc, sl, -19.9), 100);
  EXPECT_TRUE(c.rc.report.text.empty());
}

TEST(SliceLookup, PointOutsideTheSectionIsReportedAndGivesTheLastSlice) {
  Sliced c;
  auto s = Section(kDrilledShaft, 40.0);
  Slice(c, *s);
  // y = -21 is below the section: the lookup still returns the last slice but writes a report.
  EXPECT_EQ(fn_FindSliceY(c.rc, c.model->slices, -21.0), NSLICES);
  const std::string& text = c.rc.report.text;
  // The report opens with the error line and Yreal, then lists every boundary yb[i] with i
  // starting at 0.
  EXPECT_EQ(text.rfind("Error in fn_FindSliceY - Yreal out of legal range\n"
                       "Yreal =   -21.0000\n"
                       "i =  0  SliceY =    20.0000\n"
                       "i =  1  SliceY =    19.6000\n",
                       0),
            0u)
      << text;
  // i is printed in a two-character field, so i = 100 overflows and prints as **.
  EXPECT_NE(text.find("i = **  SliceY =   -20.0000\n"), std::string::npos) << text;
  // Two header lines plus one line for each boundary i = 0 .. NSLICES.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + NSLICES + 1);
  // The bottom edge itself lies in no slice.
  RunControl bottom;
  // A fresh RunControl keeps this report apart from the one above: the bottom edge -20 also gives
  // the last slice, together with a report.
  EXPECT_EQ(fn_FindSliceY(bottom, c.model->slices, c.model->slices.yb[NSLICES]), NSLICES);
  EXPECT_FALSE(bottom.report.text.empty());
}

TEST(SliceAreas, CircleSlicesAreSymmetricSmallestAtTheEdgesAndAddUpToTheCircle) {
  Sliced c;
  auto s = Section(kDrilledShaft, 36.0);
  Slice(c, *s);
  const auto& a = c.model->slices.area_concrete;
  // Slice areas of a 36 in circle add up to π·18² ≈ 1017.9.
  EXPECT_NEAR(Sum(a), kPi * 36.0 * 36.0 / 4.0, 1e-9);
  EXPECT_NEAR(a[1], a[NSLICES], 1e-9);
  EXPECT_NEAR(a[50], a[51], 1e-9);
  // Searches slices 1 to NSLICES, skipping element 0 for the same reason as Sum.
  const auto [lo, hi] = std::minmax_element(a.begin() + 1, a.end());
  EXPECT_DOUBLE_EQ(*lo, std::min(a[1], a[NSLICES]));
  EXPECT_DOUBLE_EQ(*hi, std::max(a[50], a[51]));
}

TEST(SliceAreas, RectangleSlicesAreAllEqual) {
  Sliced c;
  auto s = Section(kRectangularConcrete, 24.0);
  s->SectionDepth = 24.0;
  s->SectionWidth = 18.0;
  Slice(c, *s);
  // Slices of 24 / NSLICES = 0.24 in across an 18 in width all have area 0.24 × 18 = 4.32.
  for (int i = 1; i <= NSLICES; ++i) EXPECT_DOUBLE_EQ(c.model->slices.area_concrete[i], 4.32);
  EXPECT_EQ(c.model->geometry.shape, SectionShape::Rectangle);
}

TEST(SliceAreas, BarInsideOneSliceGoesWholeToThatSlice) {
  Sliced c;
  auto s = Section(kRectangularConcrete, 100.0); // slices 1 in high, slice 5 from 46 to 45
  s->SectionDepth = 100.0;
  s->SectionWidth = 10.0;
  s->NumBars = 1;
  // Slice 5 runs from y = 46 down to 45; a 0.5 in bar centred at 45.5 spans 45.75 to 45.25, so it
  // lies wholly in slice 5.
  s->BarTable.y[1] = 45.5;
  s->BarTable.diameter[1] = 0.5;
  s->BarTable.area[1] = 0.2;
  Slice(c, *s);
  const SectionSlices& sl = c.model->slices;
  EXPECT_DOUBLE_EQ(sl.area_rebar[5], 0.2);
  EXPECT_DOUBLE_EQ(Sum(sl.area_rebar), 0.2);
  // The bar area is taken out of the concrete of the slice that holds it, while slice 4 keeps the
  // full 1 × 10.
  EXPECT_DOUBLE_EQ(sl.area_concrete[5], 10.0 - 0.2);
  EXPECT_DOUBLE_EQ(sl.area_concrete[4], 10.0);
}

TEST(SliceAreas, BarAcrossSlicesIsSplitByTheSegmentsOfItsEqualAreaCircle) {
  Sliced c;
  auto s = Section(kRectangularConcrete, 100.0);
  s->SectionDepth = 100.0;
  s->SectionWidth = 10.0;
  s->NumBars = 2;
  // Bar 1: a round bar centred on the boundary between slices 10 and 11 splits in halves.
  s->BarTable.y[1] = 40.0;
  s->BarTable.diameter[1] = 0.8;
  s->BarTable.area[1] = kPi / 4.0 * 0.64;
  // Bar 2: a 2.5 in bar across slices 20 to 22 (bar area smaller than its outline).
  s->BarTable.y[2] = 29.5;
  s->BarTable.diameter[2] = 2.5;
  s->BarTable.area[2] = 4.0;
  Slice(c, *s);
  const auto& r = c.model->slices.area_rebar;
  EXPECT_NEAR(r[10], kPi / 4.0 * 0.64 / 2.0, 1e-15);
  EXPECT_NEAR(r[11], kPi / 4.0 * 0.64 / 2.0, 1e-15);
  EXPECT_GT(r[20], 0.0);
  EXPECT_GT(r[21], r[20]);
  EXPECT_GT(r[22], 0.0);
  // However the bar is split, its parts add up to the bar area of 4.0 and not to the area of its
  // 2.5 in outline.
  EXPECT_DOUBLE_EQ(r[20] + r[21] + r[22], 4.0);
  // steel_area holds the sum of both bar areas.
  EXPECT_DOUBLE_EQ(c.model->slices.steel_area, kPi / 4.0 * 0.64 + 4.0);
}

TEST(SliceAreas, BarTableBeyondItsRoomIsReportedAndCut) {
  Sliced c;
  auto s = Section(kRectangularConcrete, 24.0);
  s->SectionDepth = 24.0;
  s->SectionWidth = 24.0;
  Slice(c, *s);
  SectionModel& m = *c.model;
  // Sets the count past kMaxBars after slicing, then recomputes only the slice areas.
  m.geometry.num_bars = kMaxBars + 5;
  for (int k = 1; k <= kMaxBars; ++k) m.geometry.bars.area[k] = 0.01;
  Calculate_Section_Slice_Areas(c.rc, m);
  EXPECT_EQ(c.rc.report.text, "  Error in Calculate_Rebar_Slice_Areas - NumBars out of valid "
                              "range = 305 (more than 300 bars)\n");
  // The count is cut down to kMaxBars, 300, so 305 in the report means 5 over the limit.
  EXPECT_EQ(m.geometry.num_bars, kMaxBars);
  // Only the 300 kept bars count: 300 × 0.01 = 3.0.
  EXPECT_NEAR(m.slices.steel_area, 3.0, 1e-12);
}

// Area totals of every sliced shape against their closed forms.
struct ShapeCase {
  // The name also picks the chamfer in Case_Section: a prestressed case gets a 1.5 in chamfer only
  // when its name contains "chamfer".
  const char* name;
  std::int32_t type;
  SectionShape shape;
  double concrete;      // net concrete
  double steel;         // bars or strands
  double casing;        // casing or pipe wall
  double core;          // steel core
  double core_concrete; // concrete inside the core
};

std::unique_ptr<PileSectionRecord> Case_Section(const ShapeCase& k) {
  auto s = Section(k.type, 36.0);
  switch (k.type) {
  case kDrilledShaft:
  case kCasedShaft:
  case kCasedShaftWithCore:
    // Eight bars of area 1.0 on a 14 in radius, so every shaft case expects 8.0 of steel taken out
    // of its concrete.
    Ring_Of_Bars(*s, 8, 14.0, 1.128, 1.0);
    s->CasingThickness = k.type == kDrilledShaft ? 0.0 : 0.5;
    s->CasingYieldStress = 36000.0;
    s->CasingModulus = 29000000.0;
    s->CoreDiameter = 12.0;
    s->CoreThickness = 0.5;
    // The core is filled with concrete only for a case that expects both casing and core concrete;
    // this tells the filled core apart from the hollow one.
    s->b_FillCoreWithConcrete = k.casing > 0.0 && k.core_concrete > 0.0;
    break;
  case kRectangularConcrete:
    s->SectionDepth = 24.0;
    s->SectionWidth = 18.0;
    Ring_Of_Bars(*s, 6, 8.0, 1.0, 0.79);
    break;
  case kSteelPipe:
    s->SectionDiameter = 24.0;
    s->CasingThickness = 0.5;
    break;
  default: // prestressed: 24 in wide, 8 in void, 1.5 in chamfer where the name says so
    s->SectionDiameter = 24.0;
    s->VoidDiameter = 8.0;
    s->CornerChamfer = std::string(k.name).find("chamfer") != std::string::npos ? 1.5 : 0.0;
    s->InitialPrestressForce = 100000.0;
    Four_Strands(*s, 8.0);
    break;
  }
  return s;
}

// A 0.5 in casing on a 36 in shaft is the ring between diameters 36 and 35; the 12 in core with a
// 0.5 in wall is the ring between 12 and 11.
constexpr double kRing36 = kPi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0);
constexpr double kRing12 = kPi / 4.0 * (12.0 * 12.0 - 11.0 * 11.0);
constexpr double kStrands = 4 * kStrandArea;
constexpr double kVoid8 = kPi / 4.0 * 64.0;
// A 24 in square less four corner triangles of leg 12 - 0.2071·24; four equal right isosceles
// triangles of leg L add up to 2L².
constexpr double kOctagon24 =
    24.0 * 24.0 - 2.0 * (12.0 - sp(0.2071f) * 24.0) * (12.0 - sp(0.2071f) * 24.0);
// Four 1.5 in corner triangles, as in the octagon: 2 × 1.5².
constexpr double kChamferedSquare24 = 24.0 * 24.0 - 2.0 * 1.5 * 1.5;

const ShapeCase kShapeCases[] = {
    {"drilled shaft", kDrilledShaft, SectionShape::Circle, kPi * 324.0 - 8.0, 8.0, 0, 0, 0},
    {"rectangle", kRectangularConcrete, SectionShape::Rectangle, 432.0 - 6 * 0.79, 6 * 0.79, 0, 0,
     0},
    {"cased shaft", kCasedShaft, SectionShape::CircleWithCasing, kPi / 4.0 * 35.0 * 35.0 - 8.0, 8.0,
     kRing36, 0, 0},
    {"cased shaft, filled core", kCasedShaftWithCore, SectionShape::CircleWithCasingAndCore,
     kPi / 4.0 * (35.0 * 35.0 - 144.0) - 8.0, 8.0, kRing36, kRing12, kPi / 4.0 * 121.0},
    {"cased shaft, hollow core", kCasedShaftWithCore, SectionShape::CircleWithCasingAndCore,
     kPi / 4.0 * (35.0 * 35.0 - 144.0) - 8.0, 8.0, kRing36, kRing12, 0},
    {"steel pipe", kSteelPipe, SectionShape::SteelPipe, 0, 0,
     kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 0, 0},
    {"circular prestressed", kCircularPrestressed, SectionShape::Circle, kPi * 144.0 - kStrands,
     kStrands, 0, 0, 0},
    {"hollow circular prestressed", kCircularHollowPrestressed, SectionShape::CircleWithCore,
     kPi * 144.0 - kVoid8 - kStrands, kStrands, 0, 0, 0},
    {"square prestressed", kSquarePrestressed, SectionShape::Rectangle, 576.0 - kStrands, kStrands,
     0, 0, 0},
    {"hollow square prestressed", kSquareHollowPrestressed, SectionShape::RectangleWithVoid,
     576.0 - kVoid8 - kStrands, kStrands, 0, 0, 0},
    {"square with chamfer", kSquarePrestressed, SectionShape::Polygon,
     kChamferedSquare24 - kStrands, kStrands, 0, 0, 0},
    {"hollow square with chamfer", kSquareHollowPrestressed, SectionShape::PolygonWithVoid,
     kChamferedSquare24 - kVoid8 - kStrands, kStrands, 0, 0, 0},
    {"octagon", kOctagonalPrestressed, SectionShape::Polygon, kOctagon24 - kStrands, kStrands, 0, 0,
     0},
    {"hollow octagon", kOctagonalHollowPrestressed, SectionShape::PolygonWithVoid,
     kOctagon24 - kVoid8 - kStrands, kStrands, 0, 0, 0},
};

// Each case is sliced on its own and its slice columns are checked against the totals in
// kShapeCases.
TEST(SliceAreas, EveryShapeAddsUpToItsGrossAreasPerMaterial) {
  for (const ShapeCase& k : kShapeCases) {
    Sliced c;
    auto s = Case_Section(k);
    Slice(c, *s);
    // Stops this case at a slicing error, since the area checks would then mean nothing.
    ASSERT_EQ(c.rc.status, 0) << k.name << "\n" << c.rc.report.text;
    EXPECT_TRUE(c.rc.report.text.empty()) << k.name << "\n" << c.rc.report.text;
    const SectionSlices& sl = c.model->slices;
    EXPECT_EQ(c.model->geometry.shape, k.shape) << k.name;
    EXPECT_NEAR(Sum(sl.area_concrete), k.concrete, 1e-9) << k.name;
    EXPECT_NEAR(Sum(sl.area_rebar), k.steel, 1e-12) << k.name;
    EXPECT_NEAR(Sum(sl.area_casing), k.casing, 1e-9) << k.name;
    EXPECT_NEAR(Sum(sl.area_core), k.core, 1e-9) << k.name;
    EXPECT_NEAR(Sum(sl.area_core_concrete), k.core_concrete, 1e-9) << k.name;
    // The totals kept with the table (a pipe keeps none).
    const bool pipe = k.shape == SectionShape::SteelPipe;
    // A steel pipe keeps zero in both totals, so its casing area shows up only in the area_casing
    // column.
    EXPECT_NEAR(sl.concrete_area, pipe ? 0.0 : k.concrete, 1e-9) << k.name;
    EXPECT_NEAR(sl.steel_area, pipe ? 0.0 : k.steel, 1e-12) << k.name;
  }
}

TEST(SliceAreas, CoreSteelLiesOnlyInTheSlicesTheCoreSpans) {
  Sliced c;
  auto s = Case_Section(kShapeCases[3]); // cased shaft with a 12 in core in a 36 in shaft
  Slice(c, *s);
  const SectionModel& m = *c.model;
  // The core spans y = 6 .. -6: depths 12 to 24, slices 34 to 67 of 0.36 in.
  EXPECT_EQ(m.geometry.voids[1].first_slice, 34);
  EXPECT_EQ(m.geometry.voids[1].last_slice, 67);
  for (int i = 1; i <= NSLICES; ++i) {
    if (i < 34 || i > 67) {
      EXPECT_EQ(m.slices.area_core[i], 0.0) << "slice " << i;
    }
  }
}

TEST(PolygonArea, OctagonAboveALineMatchesItsClosedForm) {
  SectionGeometry g;
  auto s = Section(kOctagonalPrestressed, 24.0);
  // Only the geometry is built, without slicing, so the polygon area can be checked by itself.
  Set_Section_Geometry(*s, g);
  ASSERT_EQ(g.num_vertices, 8);
  // Half of the top flat side of the 24 in octagon.
  const double a = sp(0.2071f) * 24.0;
  EXPECT_DOUBLE_EQ(g.D, 24.0);
  // A line along the top edge y = 12 leaves no area above it; the centre line leaves half, and the
  // bottom edge leaves all of it.
  EXPECT_NEAR(fn_Polygon_Area_Above(g, 12.0), 0.0, 1e-12);
  EXPECT_NEAR(fn_Polygon_Area_Above(g, 0.0), kOctagon24 / 2.0, 1e-9);
  EXPECT_NEAR(fn_Polygon_Area_Above(g, -12.0), kOctagon24, 1e-9);
  // Through the sloped corner 2 in below the top: trapezoid of width 2a at the top widening
  // by 2 in on each side (the corners are at 45 degrees).
  EXPECT_NEAR(fn_Polygon_Area_Above(g, 10.0), 2.0 * (2.0 * a + 2.0), 1e-9);
}

TEST(SectionShapeCodes, ChamferDecidesBetweenRectangleAndPolygon) {
  auto s = Section(kSquarePrestressed, 14.0);
  // A square prestressed section without a chamfer is a plain rectangle, and a chamfer turns it
  // into a polygon.
  EXPECT_EQ(fn_Section_Shape(*s), SectionShape::Rectangle);
  s->CornerChamfer = 0.75;
  EXPECT_EQ(fn_Section_Shape(*s), SectionShape::Polygon);
  // An elastic section is not sliced at all, whatever its chamfer.
  s->i_SectionType = kElasticSection;
  EXPECT_EQ(fn_Section_Shape(*s), SectionShape::NotSliced);
  EXPECT_TRUE(Is_Concrete_Shape(SectionShape::CircleWithCasingAndCore));
  EXPECT_FALSE(Is_Concrete_Shape(SectionShape::SteelPipe));
  // Is_Concrete_Shape answers false for PolygonWithVoid as well as for a steel pipe.
  EXPECT_FALSE(Is_Concrete_Shape(SectionShape::PolygonWithVoid));
}

} // namespace
} // namespace kavro
