// The SECTIONS block: section count, then section by section its number, type, dimension lines
// and sub-blocks; each section is stacked below the previous one along the pile.
#include "input/section_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "input/section_lines.h"

namespace kavro {

namespace {

using P = PileSectionRecord;
using U = SectionUnit;

// Dimension lines of each section type, one value per line, in the order of the file.
constexpr SectionLine kLength = {&P::SectionLength, U::Plain, "the section length"};
constexpr SectionLine kDiameter = {&P::SectionDiameter, U::Length, "the section diameter"};
constexpr SectionLine kCasingLines[] = {
    {&P::CasingThickness, U::Length, "the casing wall thickness"},
    {&P::CasingYieldStress, U::Plain, "the casing yield stress"},
    {&P::CasingModulus, U::Plain, "the casing elastic modulus"},
};
constexpr SectionLine kCoreLines[] = {
    {&P::CoreDiameter, U::Length, "the core outside diameter"},
    {&P::CoreThickness, U::Length, "the core wall thickness"},
    {&P::CoreYieldStress, U::Plain, "the core yield stress"},
    {&P::CoreModulus, U::Plain, "the core elastic modulus"},
};
constexpr SectionLine kVoid = {&P::VoidDiameter, U::Length, "the void diameter"};
constexpr SectionLine kChamfer = {&P::CornerChamfer, U::Length, "the corner chamfer"};

constexpr SectionLine kRectangularLines[] = {
    kLength,
    {&P::SectionDepth, U::Length, "the section depth"},
    {&P::SectionWidth, U::Length, "the section width"},
};
constexpr SectionLine kRoundLines[] = {kLength, kDiameter};
constexpr SectionLine kCasedLines[] = {kLength, kDiameter, kCasingLines[0], kCasingLines[1],
                                       kCasingLines[2]};
constexpr SectionLine kCoredLines[] = {kLength,         kDiameter,       kCasingLines[0],
                                       kCasingLines[1], kCasingLines[2], kCoreLines[0],
                                       kCoreLines[1],   kCoreLines[2],   kCoreLines[3]};
constexpr SectionLine kHollowLines[] = {kLength, kDiameter, kVoid};
constexpr SectionLine kChamferedLines[] = {kLength, kDiameter, kChamfer};
constexpr SectionLine kHollowChamferedLines[] = {kLength, kDiameter, kVoid, kChamfer};
constexpr SectionLine kLengthOnly[] = {kLength};

std::span<const SectionLine> Dimension_Lines(std::int32_t type) {
  switch (type) {
  case kRectangularConcrete:
    return kRectangularLines;
  case kDrilledShaft:
  case kCircularPrestressed:
  case kOctagonalPrestressed:
  case kUserEISection:
    return kRoundLines;
  case kCasedShaft:
  case kSteelPipe:
    return kCasedLines;
  case kCasedShaftWithCore:
    return kCoredLines;
  case kCircularHollowPrestressed:
  case kOctagonalHollowPrestressed:
    return kHollowLines;
  case kSquarePrestressed:
    return kChamferedLines;
  case kSquareHollowPrestressed:
    return kHollowChamferedLines;
  default:
    return kLengthOnly; // elastic sections and micropiles
  }
}

// Stores the type code; the signed codes select the variant of the cored shaft and of the user
// EI input. False for a code that names no section type.
bool Set_Section_Type(PileSectionRecord& section, std::int32_t code) {
  if (code == -3 || code == 3) {
    section.b_FillCoreWithConcrete = code == 3;
    code = kCasedShaftWithCore;
  } else if (code == -13 || code == 13) {
    section.b_UserEI = true;
    section.b_InputMomentEI = code == 13;
    section.b_InputMomentCurvature = code == -13;
    code = kUserEISection;
  } else if (code < 0 || code > kMicropile) {
    return false;
  }
  section.i_SectionType = code;
  return true;
}

void Read_Type_Sub_Blocks(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  const std::int32_t type = pd.sections.PileSection[k].i_SectionType;
  if (type <= kCasedShaftWithCore) {
    Read_Concrete_Data(in, pd, rc, k);
    if (failed(rc)) return;
    Read_Rebar_Data(in, pd, rc, k);
  } else if (type >= kCircularPrestressed && type <= kOctagonalHollowPrestressed) {
    Read_Concrete_Data(in, pd, rc, k);
    if (failed(rc)) return;
    Read_Strand_Data(in, pd, rc, k);
  } else if (type == kElasticSection) {
    Read_Elastic_Section_Data(in, pd, rc, k);
  } else if (type == kElasticPlasticSection) {
    Read_Elastic_Plastic_Section_Data(in, pd, rc, k);
  } else if (type == kUserEISection) {
    Read_User_EI_Curves(in, pd, rc, k);
  }
}

// Width that the soil sees at the top and bottom of an elastic section, by shape.
void Set_Elastic_Profile_Widths(const PileSectionRecord& s, PropertyProfilePoints& p, int top,
                                int bottom) {
  switch (s.i_ElasticShape) {
  case kShapeStrongHPile: // the flanges face the soil
    p.Diameter[top] = p.Diameter[bottom] = s.TopWidth;
    break;
  case kShapeWeakHPile: // the web faces the soil: the section depth
    p.Diameter[top] = p.Diameter[bottom] = s.TopDepth;
    break;
  case kShapeEmbeddedPole: // the soil sees the drilled hole around the pole
    p.Diameter[top] = p.Diameter[bottom] = s.SectionDiameter;
    p.PoleWidth[top] = s.TopWidth;
    p.PoleWidth[bottom] = s.BottomWidth;
    break;
  default:
    p.Diameter[top] = s.TopWidth;
    p.Diameter[bottom] = s.BottomWidth;
    break;
  }
}

// Stacks section k below the pile built so far and sets its two profile points.
void Add_Section_To_Pile(SectionInput& sections, std::int32_t k) {
  PileSectionRecord& s = sections.PileSection[k];
  s.SectionTop = sections.PileLength;
  sections.PileLength += s.SectionLength;
  s.SectionBottom = sections.PileLength;

  PropertyProfilePoints& p = sections.PilePropertyProfile;
  const int top = 2 * k - 1;
  const int bottom = 2 * k;
  p.Depth[top] = s.SectionTop;
  p.Depth[bottom] = s.SectionBottom;
  if (s.i_SectionType == kElasticSection || s.i_SectionType == kElasticPlasticSection) {
    Set_Elastic_Profile_Widths(s, p, top, bottom);
    p.Inertia[top] = s.TopInertia;
    p.Inertia[bottom] = s.BottomInertia;
    p.Modulus[top] = p.Modulus[bottom] = s.ElasticModulus;
    p.Area[top] = s.TopArea;
    p.Area[bottom] = s.BottomArea;
    return;
  }
  const double width = s.i_SectionType == kRectangularConcrete ? s.SectionWidth : s.SectionDiameter;
  p.Diameter[top] = p.Diameter[bottom] = width;
  if (s.i_SectionType == kSteelPipe) {
    // The other sections get their bending stiffness from the moment-curvature computation.
    const double D = s.SectionDiameter;
    const double d = D - 2.0 * s.CasingThickness;
    p.Area[top] = p.Area[bottom] = 0.7853981633974483 * (D * D - d * d);
    p.Inertia[top] = p.Inertia[bottom] = 0.04908738521234052 * (D * D * D * D - d * d * d * d);
    p.Modulus[top] = p.Modulus[bottom] = s.CasingModulus;
  }
}

void Read_One_Section(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  put(rc.messages, R"(("Reading section properties for Section ",I0))", k);
  std::int32_t number = 0;
  if (!Read_Int_Line(in, rc, "the section number", number)) return;
  if (number != k) {
    Stop_Section_Input(rc,
                       R"(("SECTION DATA OUT-OF-ORDER",/,/,"Expecting section number ",I0,)"
                       R"(", but section number ",I0," was found"))",
                       k, number);
    return;
  }
  std::int32_t code = 0;
  if (!Read_Int_Line(in, rc, "the section type code", code)) return;
  PileSectionRecord& section = pd.sections.PileSection[k];
  if (!Set_Section_Type(section, code)) {
    // Without a known type the following lines cannot be told apart: stop here.
    Stop_Section_Input(
        rc, R"((/,"INPUT ERROR - Unrecognized section type ",I0," for Section ",I0))", code, k);
    return;
  }
  const std::int32_t units = pd.options.IUNITS;
  if (!Read_Section_Lines(in, rc, units, section, Dimension_Lines(section.i_SectionType))) return;
  if (section.i_SectionType == kRectangularConcrete) section.SectionDiameter = section.SectionDepth;
  Read_Type_Sub_Blocks(in, pd, rc, k);
  if (failed(rc)) return;
  // A micropile has no geometry of its own: it adds neither length nor width.
  if (section.i_SectionType != kMicropile) Add_Section_To_Pile(pd.sections, k);
}

} // namespace

double SI_Section_Value(double value, SectionUnit unit, std::int32_t IUNITS) {
  if (IUNITS != kUnitsSI) return value;
  switch (unit) {
  case SectionUnit::Length:
    return value / 1000.0;
  case SectionUnit::Area:
    return value / 1.0e6;
  case SectionUnit::Inertia:
    return value / 1.0e12;
  case SectionUnit::Plain:
    break;
  }
  return value;
}

bool Read_Int_Line(InputReader& in, RunControl& rc, std::string_view what, std::int32_t& value) {
  FreeFormatRecord record = Begin_Record(in, what);
  return Read_Int(record, rc, value);
}

bool Read_Real_Line(InputReader& in, RunControl& rc, std::string_view what, SectionUnit unit,
                    std::int32_t IUNITS, double& value) {
  FreeFormatRecord record = Begin_Record(in, what);
  double v = 0.0;
  if (!Read_Real(record, rc, v)) return false;
  // Products of section values (E times I, stress times area times lever arm) must stay finite.
  if (!(std::fabs(v) <= kMaxSectionValue)) {
    constexpr std::string_view layout =
        R"((/,"**** Input Data Error No. 83 ****",/,/,"Problem:  Line ",I0," of the input data )"
        R"(file: ",A," is ",ES12.4,", beyond the range of section values.",/,"Solution: )"
        R"(Enter section values between -1.0E+20 and 1.0E+20.",/))";
    put(rc.report, layout, in.line_number, what, v);
    put(rc.messages, layout, in.line_number, what, v);
    Error_Stop(rc, "INP00083", 183);
    return false;
  }
  value = SI_Section_Value(v, unit, IUNITS);
  return true;
}

bool Read_Section_Lines(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                        PileSectionRecord& section, std::span<const SectionLine> lines) {
  for (const SectionLine& line : lines) {
    if (!Read_Real_Line(in, rc, line.what, line.unit, IUNITS, section.*line.member)) return false;
  }
  return true;
}

void Read_Sections(InputReader& in, ProblemData& pd, RunControl& rc) {
  SectionInput& sections = pd.sections;
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the number of pile sections", n)) return;
  if (n >= 1 && !Check_Table_Room(rc, "pile sections", n, kMaxSections)) return;
  sections.i_NumSections = n;
  sections.PileLength = 0.0;
  sections.PilePropertyProfile.Depth[1] = 0.0;
  // A count below 1 is kept as it is: the echo of input data refuses the profile it gives.
  sections.PilePropertyProfile.i_NumPropertyPoints = static_cast<std::int32_t>(
      std::max<std::int64_t>(2LL * n, std::numeric_limits<std::int32_t>::min()));
  for (std::int32_t k = 1; k <= n; ++k) {
    Read_One_Section(in, pd, rc, k);
    if (failed(rc)) return;
  }
}

void Convert_Section_Units(ProblemData& pd) {
  if (pd.options.IUNITS != kUnitsUSCS) return;
  constexpr double kInchesPerFoot = 12.0;
  SectionInput& sections = pd.sections;
  const std::int32_t n = std::clamp(sections.i_NumSections, 0, kMaxSections);
  for (std::int32_t k = 1; k <= n; ++k) {
    PileSectionRecord& s = sections.PileSection[k];
    s.SectionLength *= kInchesPerFoot;
    s.SectionTop *= kInchesPerFoot;
    s.SectionBottom *= kInchesPerFoot;
  }
  sections.PileLength *= kInchesPerFoot;
  PropertyProfilePoints& p = sections.PilePropertyProfile;
  const std::int32_t points = std::clamp(p.i_NumPropertyPoints, 0, kMaxPropertyPoints);
  for (std::int32_t j = 1; j <= points; ++j) p.Depth[j] *= kInchesPerFoot;
}

} // namespace kavro
