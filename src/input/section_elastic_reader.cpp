// Sub-blocks of sections without a cross-section analysis: elastic and elastic-plastic
// properties, and the moment versus bending stiffness (or curvature) curves of a user-defined EI
// section.
#include <array>
#include <cstddef>

#include "input/section_lines.h"
#include "input/section_reader.h"

namespace kavro {

namespace {

using P = PileSectionRecord;
using U = SectionUnit;

// Each descriptor pairs a record field with a unit kind and a description, and Read_Section_Lines
// reads one value per line into that field. The unit kind tells how the value is treated; SI
// lengths, areas and inertias are read in millimetre units and stored in metres.
constexpr SectionLine kModulus = {&P::ElasticModulus, U::Plain, "the elastic modulus"};
constexpr SectionLine kTopPlastic = {&P::TopPlasticMoment, U::Plain,
                                     "the plastic moment capacity at the top"};
constexpr SectionLine kBottomPlastic = {&P::BottomPlasticMoment, U::Plain,
                                        "the plastic moment capacity at the bottom"};
constexpr SectionLine kTopWidth = {&P::TopWidth, U::Length, "the width at the top"};
constexpr SectionLine kBottomWidth = {&P::BottomWidth, U::Length, "the width at the bottom"};
constexpr SectionLine kTopDepth = {&P::TopDepth, U::Length, "the depth at the top"};
constexpr SectionLine kBottomDepth = {&P::BottomDepth, U::Length, "the depth at the bottom"};
constexpr SectionLine kTopArea = {&P::TopArea, U::Area, "the area at the top"};
constexpr SectionLine kBottomArea = {&P::BottomArea, U::Area, "the area at the bottom"};
constexpr SectionLine kTopInertia = {&P::TopInertia, U::Inertia,
                                     "the moment of inertia at the top"};
constexpr SectionLine kBottomInertia = {&P::BottomInertia, U::Inertia,
                                        "the moment of inertia at the bottom"};

// Lines after the modulus (and the plastic moments of an elastic-plastic section), by shape.
constexpr SectionLine kRectangleLines[] = {kTopWidth, kBottomWidth, kTopDepth,   kBottomDepth,
                                           kTopArea,  kBottomArea,  kTopInertia, kBottomInertia};
// A solid circle reads no depths, only widths, areas and inertias at the top and bottom.
constexpr SectionLine kCircleLines[] = {kTopWidth,   kBottomWidth, kTopArea,
                                        kBottomArea, kTopInertia,  kBottomInertia};
// An H-pile reads only top values and the two plate thicknesses; the bottom values are copied from
// the top after reading.
constexpr SectionLine kHPileLines[] = {
    kTopWidth,
    kTopDepth,
    {&P::FlangeThickness, U::Length, "the flange thickness"},
    {&P::WebThickness, U::Length, "the web thickness"},
    kTopArea,
    kTopInertia,
};
// The embedded pole adds the drilled hole diameter as its last line and stores it in
// SectionDiameter.
constexpr SectionLine kPoleLines[] = {
    kTopWidth,
    kBottomWidth,
    kTopArea,
    kBottomArea,
    kTopInertia,
    kBottomInertia,
    {&P::SectionDiameter, U::Length, "the drilled hole diameter"}};

bool Is_H_Pile(std::int32_t shape) {
  return shape == kShapeStrongHPile || shape == kShapeWeakHPile;
}

// The circular pipe shares the eight-line rectangle list. An unknown shape returns an empty span,
// which the caller treats as an input error.
std::span<const SectionLine> Shape_Lines(std::int32_t shape) {
  switch (shape) {
  case kShapeRectangular:
  case kShapeCircularPipe:
    return kRectangleLines;
  case kShapeCircular:
    return kCircleLines;
  case kShapeStrongHPile:
  case kShapeWeakHPile:
    return kHPileLines;
  case kShapeEmbeddedPole:
    return kPoleLines;
  default:
    return {};
  }
}

// Shared by both elastic sub-blocks; an elastic-plastic section reads its plastic moments right
// after the modulus.
void Read_Elastic_Lines(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k,
                        bool plastic) {
  PileSectionRecord& s = pd.sections.PileSection[k];
  const std::int32_t units = pd.options.IUNITS;
  if (!Read_Int_Line(in, rc, "the elastic section shape", s.i_ElasticShape)) return;
  const std::span<const SectionLine> shape_lines = Shape_Lines(s.i_ElasticShape);
  if (shape_lines.empty()) {
    // The lines that follow depend on the shape and cannot be read without it.
    Stop_Section_Input(rc,
                       R"((/,"INPUT ERROR - Unrecognized elastic section shape ",I0,)"
                       R"(" for Section ",I0))",
                       s.i_ElasticShape, k);
    return;
  }
  const bool h_pile = Is_H_Pile(s.i_ElasticShape);
  // Twelve slots cover the longest list: the modulus, two plastic moments and the eight rectangle
  // lines make eleven.
  std::array<SectionLine, 12> lines{};
  std::size_t count = 0;
  lines[count++] = kModulus;
  if (plastic) {
    lines[count++] = kTopPlastic;
    // An H-pile reads one plastic moment; the bottom one is copied from it after reading.
    if (!h_pile) lines[count++] = kBottomPlastic;
  }
  for (const SectionLine& line : shape_lines) lines[count++] = line;
  // Lines are read in the order they were assembled; e.g. an elastic-plastic circular section
  // reads the modulus, the top and bottom plastic moments, then six shape lines, nine in all.
  if (!Read_Section_Lines(in, rc, units, s, std::span(lines.data(), count))) return;
  if (h_pile) {
    // A rolled section is prismatic: one set of values serves the top and the bottom.
    s.BottomDepth = s.TopDepth;
    s.BottomArea = s.TopArea;
    s.BottomInertia = s.TopInertia;
    if (plastic) s.BottomPlasticMoment = s.TopPlasticMoment;
  }
}

void Stop_Undefined_Stiffness(RunControl& rc, std::int32_t j, std::int32_t c, std::int32_t k) {
  Stop_Section_Input(rc,
                     R"((/,"INPUT ERROR - Bending stiffness undefined at point ",I0,)"
                     R"(" of nonlinear EI curve ",I0," of Section ",I0))",
                     j, c, k);
}

// Completes each point with the value that was not entered. A moment-curvature curve that starts
// at the origin has no secant stiffness there; the origin takes the stiffness of the next point.
bool Derive_Missing_Column(RunControl& rc, UserEICurveRecord& curve, bool moment_ei, std::int32_t c,
                           std::int32_t k) {
  const std::int32_t n = curve.i_NumPoints;
  // The loop runs from the last point down, so the origin case can borrow the stiffness already
  // derived for point j+1.
  for (std::int32_t j = n; j >= 1; --j) {
    const double M = curve.Moment[j];
    if (moment_ei) {
      // When stiffness is entered, a zero at any point is an error, because the curvature would
      // divide by it.
      if (curve.BendingStiffness[j] == 0.0) {
        Stop_Undefined_Stiffness(rc, j, c, k);
        return false;
      }
      // Example: a moment of 100 with an entered stiffness of 50000 gives a curvature of 0.002.
      curve.Curvature[j] = M / curve.BendingStiffness[j];
    } else if (curve.Curvature[j] != 0.0) {
      curve.BendingStiffness[j] = M / curve.Curvature[j];
    } else if (M == 0.0 && j < n && curve.BendingStiffness[j + 1] != 0.0) {
      curve.BendingStiffness[j] = curve.BendingStiffness[j + 1];
    } else {
      Stop_Undefined_Stiffness(rc, j, c, k);
      return false;
    }
  }
  return true;
}

bool Read_User_Curve(InputReader& in, RunControl& rc, UserEICurveRecord& curve, bool moment_ei,
                     std::int32_t c, std::int32_t k) {
  // Each curve is read as the thrust line, the point count line, then for each point a moment line
  // and a stiffness-or-curvature line.
  FreeFormatRecord thrust = Begin_Record(in, "the axial thrust of a nonlinear EI curve");
  if (!Read_Real(thrust, rc, curve.AxialThrust)) return false;
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the number of points of a nonlinear EI curve", n)) return false;
  // The count is checked before any point is stored, because points are written into arrays sized
  // kMaxUserEIPoints + 1.
  if (!Check_Table_Room(rc, "points of a nonlinear EI curve", n, kMaxUserEIPoints, 1)) {
    return false;
  }
  curve.i_NumPoints = n;
  for (std::int32_t j = 1; j <= n; ++j) {
    FreeFormatRecord moment = Begin_Record(in, "the moment of a nonlinear EI point");
    if (!Read_Real(moment, rc, curve.Moment[j])) return false;
    FreeFormatRecord second = Begin_Record(in, moment_ei ? "the bending stiffness of a point"
                                                         : "the curvature of a point");
    // Only the column that was entered is filled here; the other column is derived after all
    // points are in.
    double& value = moment_ei ? curve.BendingStiffness[j] : curve.Curvature[j];
    if (!Read_Real(second, rc, value)) return false;
  }
  if (n == 1 && curve.Moment[1] == 0.0) {
    // A single point at zero moment gives no interval along which stiffness could vary.
    Stop_Section_Input(rc,
                       R"((/,"INPUT ERROR - Nonlinear EI curve ",I0," of Section ",I0,)"
                       R"(" has a single point at zero moment"))",
                       c, k);
    return false;
  }
  // The derivation waits until every point is read, because the origin case needs the point after
  // it.
  return Derive_Missing_Column(rc, curve, moment_ei, c, k);
}

} // namespace

void Read_Elastic_Section_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  put(rc.messages, R"(("Reading elastic section properties for Section ",I0))", k);
  Read_Elastic_Lines(in, pd, rc, k, false);
}

void Read_Elastic_Plastic_Section_Data(InputReader& in, ProblemData& pd, RunControl& rc,
                                       std::int32_t k) {
  put(rc.messages, R"(("Reading elastic-plastic section properties for Section ",I0))", k);
  Read_Elastic_Lines(in, pd, rc, k, true);
}

// The stored b_InputMomentEI flag decides, for every curve of the section, which column each point
// line holds and which column is derived.
void Read_User_EI_Curves(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  PileSectionRecord& s = pd.sections.PileSection[k];
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the number of nonlinear EI curves", n)) return;
  if (!Check_Table_Room(rc, "nonlinear EI curves of a section", n, kMaxUserEICurves, 1)) return;
  s.i_NumUserThrusts = n;
  for (std::int32_t c = 1; c <= n; ++c) {
    // Curves are stored from index 1; a failed curve returns at once, and the later curves are not
    // read.
    if (!Read_User_Curve(in, rc, s.UserEICurve[c], s.b_InputMomentEI, c, k)) return;
  }
}

} // namespace kavro
