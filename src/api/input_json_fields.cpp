// Names, key tables and value conversions shared by the JSON form and the file writer.
#include "api/input_json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "output/number_text.h"

namespace kavro::input_json {

namespace {

// Forward must repeat the reader's own arithmetic bit for bit, because File_Value only accepts a
// candidate whose conversion equals the stored value exactly; a different value of pi here would
// make that search fail for every angle.
constexpr double kPi = 3.141592653589793; // as the reader converts batter and slope angles

using P = PileSectionRecord;
using U = SectionUnit;

// These single fields are shared by several tables below. Their position in each table is the
// order in which its values are listed.
constexpr SectionField kLength = {"length", &P::SectionLength, U::Plain};
constexpr SectionField kDiameter = {"diameter", &P::SectionDiameter, U::Length};
// "width" of the square and octagonal sections is kept in SectionDiameter. Only the rectangular
// table below maps its own "width" to SectionWidth.
constexpr SectionField kWidth = {"width", &P::SectionDiameter, U::Length};
constexpr SectionField kVoid = {"void_diameter", &P::VoidDiameter, U::Length};
constexpr SectionField kChamfer = {"corner_chamfer", &P::CornerChamfer, U::Length};

// A rectangular section is the only one with separate depth and width members.
constexpr SectionField kRectangular[] = {
    kLength, {"depth", &P::SectionDepth, U::Length}, {"width", &P::SectionWidth, U::Length}};
constexpr SectionField kRound[] = {kLength, kDiameter};
constexpr SectionField kCased[] = {kLength,
                                   kDiameter,
                                   {"casing_thickness", &P::CasingThickness, U::Length},
                                   {"casing_yield_stress", &P::CasingYieldStress, U::Plain},
                                   {"casing_modulus", &P::CasingModulus, U::Plain}};
constexpr SectionField kCored[] = {kLength,
                                   kDiameter,
                                   {"casing_thickness", &P::CasingThickness, U::Length},
                                   {"casing_yield_stress", &P::CasingYieldStress, U::Plain},
                                   {"casing_modulus", &P::CasingModulus, U::Plain},
                                   {"core_diameter", &P::CoreDiameter, U::Length},
                                   {"core_thickness", &P::CoreThickness, U::Length},
                                   {"core_yield_stress", &P::CoreYieldStress, U::Plain},
                                   {"core_modulus", &P::CoreModulus, U::Plain}};
// A steel pipe keeps its wall in the casing members.
constexpr SectionField kPipe[] = {kLength,
                                  kDiameter,
                                  {"wall_thickness", &P::CasingThickness, U::Length},
                                  {"yield_stress", &P::CasingYieldStress, U::Plain},
                                  {"elastic_modulus", &P::CasingModulus, U::Plain}};
// The hollow variants add only the void diameter to their solid counterparts; the square ones keep
// the chamfer last.
constexpr SectionField kHollowRound[] = {kLength, kDiameter, kVoid};
constexpr SectionField kSquare[] = {kLength, kWidth, kChamfer};
constexpr SectionField kHollowSquare[] = {kLength, kWidth, kVoid, kChamfer};
constexpr SectionField kOctagonal[] = {kLength, kWidth};
constexpr SectionField kHollowOctagonal[] = {kLength, kWidth, kVoid};
// The default of Section_Dimension_Fields, for types whose record holds nothing but the length.
constexpr SectionField kLengthOnly[] = {kLength};

// Shared by every elastic shape table, so each key maps to the same member whatever the shape.
constexpr SectionField kAreaTop = {"area_top", &P::TopArea, U::Area};
constexpr SectionField kAreaBottom = {"area_bottom", &P::BottomArea, U::Area};
constexpr SectionField kInertiaTop = {"inertia_top", &P::TopInertia, U::Inertia};
constexpr SectionField kInertiaBottom = {"inertia_bottom", &P::BottomInertia, U::Inertia};

constexpr SectionField kRectangleShape[] = {{"width_top", &P::TopWidth, U::Length},
                                            {"width_bottom", &P::BottomWidth, U::Length},
                                            {"depth_top", &P::TopDepth, U::Length},
                                            {"depth_bottom", &P::BottomDepth, U::Length},
                                            kAreaTop,
                                            kAreaBottom,
                                            kInertiaTop,
                                            kInertiaBottom};
constexpr SectionField kCircleShape[] = {{"diameter_top", &P::TopWidth, U::Length},
                                         {"diameter_bottom", &P::BottomWidth, U::Length},
                                         kAreaTop,
                                         kAreaBottom,
                                         kInertiaTop,
                                         kInertiaBottom};
// The pipe shape reuses the depth members for its wall thickness, as the circle reuses the width
// members for its diameter.
constexpr SectionField kPipeShape[] = {{"diameter_top", &P::TopWidth, U::Length},
                                       {"diameter_bottom", &P::BottomWidth, U::Length},
                                       {"wall_thickness_top", &P::TopDepth, U::Length},
                                       {"wall_thickness_bottom", &P::BottomDepth, U::Length},
                                       kAreaTop,
                                       kAreaBottom,
                                       kInertiaTop,
                                       kInertiaBottom};
// Used for both strong and weak H-piles; their one area and inertia go to the Top members, and
// nothing is mapped to the Bottom ones.
constexpr SectionField kHPileShape[] = {{"flange_width", &P::TopWidth, U::Length},
                                        {"depth", &P::TopDepth, U::Length},
                                        {"flange_thickness", &P::FlangeThickness, U::Length},
                                        {"web_thickness", &P::WebThickness, U::Length},
                                        {"area", &P::TopArea, U::Area},
                                        {"inertia", &P::TopInertia, U::Inertia}};
// The pole's hole diameter lands in SectionDiameter, which the elastic shapes otherwise leave
// unmapped.
constexpr SectionField kPoleShape[] = {{"pole_diameter_top", &P::TopWidth, U::Length},
                                       {"pole_diameter_bottom", &P::BottomWidth, U::Length},
                                       kAreaTop,
                                       kAreaBottom,
                                       kInertiaTop,
                                       kInertiaBottom,
                                       {"hole_diameter", &P::SectionDiameter, U::Length}};

// Unit weight and subgrade K are not profile columns, so they carry no member pointer;
// Soil_Value_Text reads them from the unit weights and from the layer's top or bottom member.
constexpr SoilField kUnitWeight = {"unit_weight", SoilTarget::UnitWeight};
// Cohesion and compressive strength read the same CP column. The key only changes with the
// criterion, not the value written.
constexpr SoilField kCohesion = {"cohesion", SoilTarget::Column, &SoilProfile::CP};
constexpr SoilField kEps50 = {"epsilon50", SoilTarget::Column, &SoilProfile::P3};
constexpr SoilField kSubgradeK = {"subgrade_k", SoilTarget::SubgradeK};
constexpr SoilField kPhi = {"friction_angle", SoilTarget::Column, &SoilProfile::P5};
// Column fields are indexed by the property point (2j - 1 for the top of layer j, 2j for its
// bottom), so one table serves both records of a layer.
constexpr SoilField kStrength = {"compressive_strength", SoilTarget::Column, &SoilProfile::CP};

// Each table is the value order of one property record, since Write_Property_Record joins the
// fields in this order.
constexpr SoilField kSoftClay[] = {kUnitWeight, kCohesion, kEps50};
constexpr SoilField kStiffClayK[] = {kUnitWeight, kCohesion, kEps50, kSubgradeK};
constexpr SoilField kSand[] = {kUnitWeight, kPhi, kSubgradeK};
constexpr SoilField kLiquefiedSand[] = {kUnitWeight};
// krm reads the P3 column, the same one epsilon50 uses in the clay tables.
constexpr SoilField kWeakRock[] = {kUnitWeight,
                                   kStrength,
                                   {"rock_modulus", SoilTarget::RockModulus},
                                   {"rqd", SoilTarget::Column, &SoilProfile::P6},
                                   {"krm", SoilTarget::Column, &SoilProfile::P3}};
constexpr SoilField kVuggyLimestone[] = {kUnitWeight, kStrength};
// field_test is written as an integer (TestType), not as a real.
constexpr SoilField kPiedmont[] = {
    kUnitWeight,
    {"field_test", SoilTarget::TestType},
    {"spt_n60", SoilTarget::Column, &SoilProfile::P7},
    {"cone_resistance", SoilTarget::Column, &SoilProfile::P8},
    {"dilatometer_modulus", SoilTarget::Column, &SoilProfile::P9},
    {"pressuremeter_modulus", SoilTarget::Column, &SoilProfile::P10}};
constexpr SoilField kCementedSilt[] = {kUnitWeight, kCohesion, kPhi, kEps50, kSubgradeK};
constexpr SoilField kLoess[] = {kUnitWeight,
                                {"cone_resistance", SoilTarget::Column, &SoilProfile::P8}};
constexpr SoilField kElasticSubgrade[] = {
    kUnitWeight, {"subgrade_modulus", SoilTarget::Column, &SoilProfile::P11}};
// A CurvePoints field writes the point count and makes Write_Property_Record follow the record
// with one line per curve point.
constexpr SoilField kUserPY[] = {kUnitWeight, {"py_curve", SoilTarget::CurvePoints}};
constexpr SoilField kSoftClayJ[] = {
    kUnitWeight, kCohesion, kEps50, {"j_factor", SoilTarget::Column, &SoilProfile::P4}};
constexpr SoilField kMassiveRock[] = {kUnitWeight,
                                      {"intact_strength", SoilTarget::Column, &SoilProfile::P12},
                                      {"rock_type", SoilTarget::RockType},
                                      {"gsi", SoilTarget::Column, &SoilProfile::P14},
                                      {"unused_value", SoilTarget::Column, &SoilProfile::P15}};

// Candidates within this many steps of the first guess are tried when looking for the file value
// of a converted value; one division or multiplication moves a value by at most a step or two.
constexpr int kSearchSteps = 8;

// The file value to stored value conversion as the reader does it. AsRead and non-SI Millimetres
// values pass through unchanged.
double Forward(double v, Stored kind, std::int32_t units) {
  switch (kind) {
  case Stored::AsRead:
    return v;
  case Stored::SectionLength:
    return SI_Section_Value(v, SectionUnit::Length, units);
  case Stored::SectionArea:
    return SI_Section_Value(v, SectionUnit::Area, units);
  case Stored::SectionInertia:
    return SI_Section_Value(v, SectionUnit::Inertia, units);
  case Stored::Millimetres:
    return units == kUnitsSI ? v / 1000.0 : v;
  case Stored::Degrees:
    return v * kPi / 180.0;
  }
  // Reached only for a value outside the enumeration; it is then treated as stored as read.
  return v;
}

// The inverse of Forward done in floating point, which may miss the exact file value by a few
// steps; File_Value searches around it.
double First_Guess(double stored, Stored kind, std::int32_t units) {
  switch (kind) {
  case Stored::AsRead:
    return stored;
  case Stored::SectionLength:
  case Stored::Millimetres:
    return units == kUnitsSI ? stored * 1000.0 : stored;
  case Stored::SectionArea:
    return units == kUnitsSI ? stored * 1.0e6 : stored;
  case Stored::SectionInertia:
    return units == kUnitsSI ? stored * 1.0e12 : stored;
  case Stored::Degrees:
    // Example: a stored pi/4 gives about 45, which Forward then checks against the stored value.
    return stored * 180.0 / kPi;
  }
  return stored;
}

} // namespace

// Code and name pairs, looked up both ways by Name_Of and Code_Of with a linear scan; the first
// entry with a matching code or name wins.
const Named kUnitNames[3] = {{kUnitsUSCS, "USCS"}, {kUnitsSI, "SI"}, {kUnitsGeneral, "GENERAL"}};
const Named kInteractionCodeNames[3] = {{1, "AASHTO"}, {2, "ACI318"}, {3, "Eurocode2"}};
// Codes 0 to 14 in order; Has_Concrete, Has_Rebar and Has_Strands test ranges of these numbers, so
// a renumbering must keep those ranges right.
const Named kSectionTypeNames[15] = {{0, "rectangular_concrete"},
                                     {1, "drilled_shaft"},
                                     {2, "cased_shaft"},
                                     {3, "cased_shaft_with_core"},
                                     {4, "steel_pipe"},
                                     {5, "circular_prestressed"},
                                     {6, "circular_hollow_prestressed"},
                                     {7, "square_prestressed"},
                                     {8, "square_hollow_prestressed"},
                                     {9, "octagonal_prestressed"},
                                     {10, "octagonal_hollow_prestressed"},
                                     {11, "elastic"},
                                     {12, "elastic_plastic"},
                                     {13, "user_ei"},
                                     {14, "micropile"}};
const Named kElasticShapeNames[6] = {{1, "rectangular"},   {2, "circular"},
                                     {3, "circular_pipe"}, {4, "strong_h_pile"},
                                     {5, "weak_h_pile"},   {6, "embedded_pole"}};
// frozen_soil (17) has a name, but Soil_Record_Fields gives it no property fields.
const Named kSoilTypeNames[17] = {{1, "soft_clay"},
                                  {2, "stiff_clay_free_water"},
                                  {3, "stiff_clay_no_free_water"},
                                  {4, "stiff_clay_no_free_water_k"},
                                  {5, "sand"},
                                  {6, "api_sand"},
                                  {7, "liquefied_sand"},
                                  {8, "weak_rock"},
                                  {9, "vuggy_limestone"},
                                  {10, "piedmont_residual"},
                                  {11, "cemented_silt"},
                                  {12, "loess"},
                                  {13, "elastic_subgrade"},
                                  {14, "user_py"},
                                  {15, "soft_clay_j"},
                                  {16, "massive_rock"},
                                  {17, "frozen_soil"}};
const Named kHeadConditionNames[5] = {{1, "shear_and_moment"},
                                      {2, "shear_and_slope"},
                                      {3, "shear_and_rotational_stiffness"},
                                      {4, "deflection_and_moment"},
                                      {5, "deflection_and_slope"}};

double Stored_Value(double file_value, Stored kind, std::int32_t units) {
  return Forward(file_value, kind, units);
}

// Returns the text value that the reader turns back into `stored`. That keeps a file -> JSON ->
// file trip from adding noise digits.
double File_Value(double stored, Stored kind, std::int32_t units) {
  const double guess = First_Guess(stored, kind, units);
  // An identity conversion (AsRead, or any non-SI length) needs no search.
  if (guess == stored && Forward(guess, kind, units) == stored) return stored;
  // Among the candidates that the reader turns into `stored`, take the one with the shortest
  // text (the value the user most likely wrote), the first guess on a tie.
  double best = guess;
  // Starting at the largest size_t lets the first candidate that matches become the best.
  std::size_t best_length = std::numeric_limits<std::size_t>::max();
  double candidate = guess;
  // Steps kSearchSteps units in the last place below the guess, so the loop below visits 17
  // candidates from guess - 8 to guess + 8 steps, meeting the guess itself when k is 0.
  for (int k = 0; k < kSearchSteps; ++k) candidate = std::nextafter(candidate, -HUGE_VAL);
  for (int k = -kSearchSteps; k <= kSearchSteps; ++k) {
    // A non-finite candidate (a huge stored value times 1.0e12, for example) is never taken. When
    // no candidate matches, the first guess is returned.
    if (std::isfinite(candidate) && Forward(candidate, kind, units) == stored) {
      const std::size_t length = Format_Real(candidate).size();
      // The strict comparison keeps the lowest candidate among those of equal length, unless the
      // guess is one of them. For example, if both 25.4 and 25.400000000000002 map to the stored
      // value, the four-character 25.4 is chosen.
      if (length < best_length || (length == best_length && candidate == guess)) {
        best = candidate;
        best_length = length;
      }
    }
    candidate = std::nextafter(candidate, HUGE_VAL);
  }
  return best;
}

// Plain section values are stored as read, with no unit conversion.
Stored Stored_Of(SectionUnit unit) {
  switch (unit) {
  case SectionUnit::Length:
    return Stored::SectionLength;
  case SectionUnit::Area:
    return Stored::SectionArea;
  case SectionUnit::Inertia:
    return Stored::SectionInertia;
  case SectionUnit::Plain:
    break;
  }
  return Stored::AsRead;
}

// Without a format argument std::to_chars gives the shortest text that reads back to the same
// double; 32 bytes hold any such text.
std::string Format_Real(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  // A C++ library without floating-point std::to_chars (the WebAssembly build's): the same
  // shortest text from the formatting helpers.
  char buffer[kNumberTextRoom];
  return std::string(buffer, static_cast<std::size_t>(Shortest_Text(buffer, value)));
#endif
}

// An empty view means the code is not in the table; callers must check for it.
std::string_view Name_Of(std::span<const Named> table, std::int32_t code) {
  for (const Named& n : table) {
    if (n.code == code) return n.name;
  }
  return {};
}

// On a miss `code` is left untouched and false is returned.
bool Code_Of(std::span<const Named> table, std::string_view name, std::int32_t& code) {
  for (const Named& n : table) {
    if (n.name == name) {
      code = n.code;
      return true;
    }
  }
  return false;
}

// Drilled shafts, circular prestressed and user-EI sections share the round table. Any type not
// listed, including numbers that name no type, gets only the length.
std::span<const SectionField> Section_Dimension_Fields(std::int32_t type) {
  switch (type) {
  case kRectangularConcrete:
    return kRectangular;
  case kDrilledShaft:
  case kCircularPrestressed:
  case kUserEISection:
    return kRound;
  case kCasedShaft:
    return kCased;
  case kCasedShaftWithCore:
    return kCored;
  case kSteelPipe:
    return kPipe;
  case kCircularHollowPrestressed:
    return kHollowRound;
  case kSquarePrestressed:
    return kSquare;
  case kSquareHollowPrestressed:
    return kHollowSquare;
  case kOctagonalPrestressed:
    return kOctagonal;
  case kOctagonalHollowPrestressed:
    return kHollowOctagonal;
  default:
    return kLengthOnly;
  }
}

// An unknown shape gives an empty span, so it has no shape keys.
std::span<const SectionField> Elastic_Shape_Fields(std::int32_t shape) {
  switch (shape) {
  case kShapeRectangular:
    return kRectangleShape;
  case kShapeCircular:
    return kCircleShape;
  case kShapeCircularPipe:
    return kPipeShape;
  case kShapeStrongHPile:
  case kShapeWeakHPile:
    return kHPileShape;
  case kShapeEmbeddedPole:
    return kPoleShape;
  default:
    return {};
  }
}

bool Is_H_Pile(std::int32_t shape) {
  return shape == kShapeStrongHPile || shape == kShapeWeakHPile;
}

// From the names table: types 0 to 10 (rectangular concrete through octagonal hollow prestressed)
// contain concrete, except the steel pipe.
bool Has_Concrete(std::int32_t type) { return type >= 0 && type <= 10 && type != kSteelPipe; }
bool Has_Rebar(std::int32_t type) { return type >= 0 && type <= kCasedShaftWithCore; }
// An inclusive range, so it depends on the prestressed types being numbered consecutively between
// these two constants.
bool Has_Strands(std::int32_t type) {
  return type >= kCircularPrestressed && type <= kOctagonalHollowPrestressed;
}
bool Is_Elastic(std::int32_t type) {
  return type == kElasticSection || type == kElasticPlasticSection;
}

// Numbers follow kSoilTypeNames: soft clay (1) and stiff clay without free water (3) share one
// table, types 2 and 4 share another, and both sands share a third. An empty span makes
// Write_Property_Record write no property record and no curve lines.
std::span<const SoilField> Soil_Record_Fields(std::int32_t type) {
  switch (type) {
  case 1:
  case 3:
    return kSoftClay;
  case 2:
  case 4:
    return kStiffClayK;
  case 5:
  case 6:
    return kSand;
  case 7:
    return kLiquefiedSand;
  case 8:
    return kWeakRock;
  case 9:
    return kVuggyLimestone;
  case 10:
    return kPiedmont;
  case 11:
    return kCementedSilt;
  case 12:
    return kLoess;
  case 13:
    return kElasticSubgrade;
  case 14:
    return kUserPY;
  case 15:
    return kSoftClayJ;
  case 16:
    return kMassiveRock;
  default:
    return {}; // frozen soil, and numbers that name no criterion
  }
}

} // namespace kavro::input_json
