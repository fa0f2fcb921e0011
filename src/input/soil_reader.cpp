// Reader of the SOIL LAYERS block: the layering of soil and rock around the pile.
//
// The block holds the number of layers, then for every layer a layer record (soil type, depth of
// top, depth of bottom) followed by two property records, one for the top and one for the bottom
// of the layer. Which properties a record holds depends on the layer's p-y criterion; the table
// kPropertyLayouts below lists them in the order they are written. A user-input p-y layer
// follows each of its two property records with the point records (y, p) of its curve; a frozen
// soil layer has no property records at all.
#include "input/soil_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "input/soil_types.h"

namespace kavro {

namespace {

// Where one value of a property record is stored: a profile column at the record's point, the
// unit-weight profile, the per-layer modulus pair, or one of the integer items.
enum class Target {
  Column,
  UnitWeight,
  SubgradeK,
  RockModulus,
  SoilTestType,  // integer
  RockTypeIndex, // integer
  CurvePoints,   // integer: number of (y, p) points of a user-input curve
};

struct Slot {
  Target target;
  ProfileColumn SoilProfile::*column = nullptr; // for Target::Column
};

constexpr Slot Col(ProfileColumn SoilProfile::*column) { return {Target::Column, column}; }

constexpr Slot kUnitWeight{Target::UnitWeight};
constexpr Slot kSubgradeK{Target::SubgradeK};
constexpr Slot kRockModulus{Target::RockModulus};
constexpr Slot kTestType{Target::SoilTestType};
constexpr Slot kRockType{Target::RockTypeIndex};
constexpr Slot kCurvePoints{Target::CurvePoints};
constexpr Slot kCohesion = Col(&SoilProfile::CP); // or compressive strength of rock
constexpr Slot kEps50 = Col(&SoilProfile::P3);    // or k rm of weak rock
constexpr Slot kPhi = Col(&SoilProfile::P5);

constexpr int kMaxRecordValues = 6;

struct PropertyLayout {
  std::string_view code;
  int count; // values in each of the top and bottom records
  std::array<Slot, kMaxRecordValues> slots;
};

// The values of the top and bottom property records of each criterion, in file order. Every
// record starts with the effective unit weight.
constexpr PropertyLayout kPropertyLayouts[] = {
    // undrained cohesion, epsilon-50 (and subgrade k, J factor)
    {kCodeSoftClay, 3, {kUnitWeight, kCohesion, kEps50}},
    {kCodeStiffClayFreeWater, 4, {kUnitWeight, kCohesion, kEps50, kSubgradeK}},
    {kCodeStiffClayNoFreeWater, 3, {kUnitWeight, kCohesion, kEps50}},
    {kCodeStiffClayNoFreeWaterK, 4, {kUnitWeight, kCohesion, kEps50, kSubgradeK}},
    {kCodeSoftClayJ, 4, {kUnitWeight, kCohesion, kEps50, Col(&SoilProfile::P4)}},
    // friction angle, subgrade k
    {kCodeSand, 3, {kUnitWeight, kPhi, kSubgradeK}},
    {kCodeApiSand, 3, {kUnitWeight, kPhi, kSubgradeK}},
    {kCodeLiquefiedSand, 1, {kUnitWeight}},
    // uniaxial compressive strength, initial modulus of rock, RQD, k rm
    {kCodeWeakRock, 5, {kUnitWeight, kCohesion, kRockModulus, Col(&SoilProfile::P6), kEps50}},
    // uniaxial compressive strength
    {kCodeVuggyLimestone, 2, {kUnitWeight, kCohesion}},
    // field test type, SPT N60, cone tip resistance, dilatometer and pressuremeter moduli
    {kCodePiedmont,
     6,
     {kUnitWeight, kTestType, Col(&SoilProfile::P7), Col(&SoilProfile::P8), Col(&SoilProfile::P9),
      Col(&SoilProfile::P10)}},
    // undrained cohesion, friction angle, epsilon-50, subgrade k
    {kCodeCementedSilt, 5, {kUnitWeight, kCohesion, kPhi, kEps50, kSubgradeK}},
    // cone tip resistance
    {kCodeLoess, 2, {kUnitWeight, Col(&SoilProfile::P8)}},
    // elastic subgrade modulus
    {kCodeElasticSubgrade, 2, {kUnitWeight, Col(&SoilProfile::P11)}},
    // number of curve points; the point records follow the property record
    {kCodeUserPY, 2, {kUnitWeight, kCurvePoints}},
    // compressive strength of intact rock, rock type index, GSI, and a fifth value that is kept
    // but not used
    {kCodeMassiveRock,
     5,
     {kUnitWeight, Col(&SoilProfile::P12), kRockType, Col(&SoilProfile::P14),
      Col(&SoilProfile::P15)}},
    {kCodeFrozenSoil, 0, {}},
};

// The layout of a soil type's records; null for a number that names no criterion.
const PropertyLayout* Find_Property_Layout(std::int32_t type) {
  if (!Is_Defined_Soil_Type(type)) return nullptr;
  for (const PropertyLayout& layout : kPropertyLayouts) {
    if (Soil_Type_Is(type, layout.code)) return &layout;
  }
  return nullptr;
}

bool Is_Integer_Slot(const Slot& slot) {
  return slot.target == Target::SoilTestType || slot.target == Target::RockTypeIndex ||
         slot.target == Target::CurvePoints;
}

// Point 2j-1 is the top of layer j, point 2j its bottom.
bool Is_Top_Point(int point) { return point % 2 == 1; }

void Store_Real(SoilInput& soil, const Slot& slot, int layer, int point, double value) {
  SoilLayer& l = soil.layers[layer];
  const bool top = Is_Top_Point(point);
  switch (slot.target) {
  case Target::Column:
    (soil.profile.*slot.column)[point] = value;
    break;
  case Target::UnitWeight:
    soil.unit_weights.EffUnitWeight[point] = value;
    break;
  case Target::SubgradeK:
    (top ? l.SubgradeKTop : l.SubgradeKBottom) = value;
    break;
  case Target::RockModulus:
    (top ? l.RockModulusTop : l.RockModulusBottom) = value;
    break;
  default:
    break; // integers go through Store_Int
  }
}

void Store_Int(SoilInput& soil, const Slot& slot, int point, std::int32_t value) {
  switch (slot.target) {
  case Target::SoilTestType:
    soil.profile.i_SoilTestType[point] = value;
    break;
  case Target::RockTypeIndex:
    soil.profile.i_RockTypeIndex[point] = value;
    break;
  case Target::CurvePoints:
    soil.user_curves[point].i_NumPoints = value;
    break;
  default:
    break; // reals go through Store_Real
  }
}

// Reads the top or bottom property record of a layer into profile point `point`.
bool Read_Property_Record(InputReader& in, RunControl& rc, SoilInput& soil,
                          const PropertyLayout& layout, int layer, int point) {
  FreeFormatRecord rec =
      Begin_Record(in, Is_Top_Point(point) ? "soil properties at the top of a layer"
                                           : "soil properties at the bottom of a layer");
  for (int k = 0; k < layout.count; ++k) {
    const Slot& slot = layout.slots[k];
    if (Is_Integer_Slot(slot)) {
      std::int32_t value = 0;
      if (!Read_Int(rec, rc, value)) return false;
      // A curve needs its second point for the initial slope of the p-y curve.
      if (slot.target == Target::CurvePoints &&
          !Check_Table_Room(rc, "points of a user-input p-y curve", value, kMaxUserPYPoints, 2)) {
        return false;
      }
      Store_Int(soil, slot, point, value);
    } else {
      double value = 0.0;
      if (!Read_Real(rec, rc, value)) return false;
      Store_Real(soil, slot, layer, point, value);
    }
  }
  return true;
}

// Reads the n point records (y, p) of a user-input p-y curve; n was checked against the room.
bool Read_User_Curve_Points(InputReader& in, RunControl& rc, UserPYCurve& curve) {
  for (int i = 1; i <= curve.i_NumPoints; ++i) {
    FreeFormatRecord rec = Begin_Record(in, "point of a user-input p-y curve (y, p)");
    if (!Read_Real(rec, rc, curve.Y[i]) || !Read_Real(rec, rc, curve.P[i])) return false;
    // The secant modulus and the interpolation divide by the step of y between two points.
    if (i > 1 && !(curve.Y[i] > curve.Y[i - 1])) {
      constexpr std::string_view layout =
          R"((/,"**** Input Data Error No. 82 ****",/,/,"Problem:  Line ",I0," of the input data )"
          R"(file: the deflection y of a user-input p-y curve does not increase from one point )"
          R"(to the next.",/,"Solution: Enter the points of each p-y curve in order of )"
          R"(increasing y.",/))";
      put(rc.report, layout, in.line_number);
      put(rc.messages, layout, in.line_number);
      Error_Stop(rc, "INP00082", 182);
      return false;
    }
  }
  return true;
}

// A soil type number that names no criterion: its records could not be told apart.
void Stop_Unknown_Soil_Type(RunControl& rc, int layer, std::int32_t type) {
  constexpr std::string_view layout =
      R"((/,"INPUT ERROR - Unrecognized soil type ",I0," for soil layer ",I0,/,)"
      R"("Soil types are numbered from 1 to 17.",/))";
  put(rc.report, layout, type, layer);
  put(rc.messages, layout, type, layer);
  Error_Stop(rc, "INP00095", 195);
}

bool Read_Layer_Record(InputReader& in, RunControl& rc, SoilLayer& layer) {
  FreeFormatRecord rec =
      Begin_Record(in, "soil layer record (soil type, depth of top, depth of bottom)");
  return Read_Int(rec, rc, layer.i_SoilLayer_py_Type) && Read_Real(rec, rc, layer.XLayerTop) &&
         Read_Real(rec, rc, layer.XLayerBottom);
}

// Reads layer j: its layer record and the records of its top and bottom points.
bool Read_Layer(InputReader& in, RunControl& rc, SoilInput& soil, int j) {
  SoilLayer& layer = soil.layers[j];
  if (!Read_Layer_Record(in, rc, layer)) return false;
  const PropertyLayout* layout = Find_Property_Layout(layer.i_SoilLayer_py_Type);
  if (layout == nullptr) {
    Stop_Unknown_Soil_Type(rc, j, layer.i_SoilLayer_py_Type);
    return false;
  }
  const bool user_curves = Soil_Type_Is(layer.i_SoilLayer_py_Type, kCodeUserPY);
  const std::array<int, 2> points = {2 * j - 1, 2 * j};
  // The layers are made contiguous (each top at the bottom of the layer above, as the echo
  // prints them): a layer's top values apply there, also when the entered top leaves a gap or
  // an overlap, so that every layer interface is one depth of the property profile.
  const double top = j == 1 ? layer.XLayerTop : soil.layers[j - 1].XLayerBottom;
  const std::array<double, 2> depths = {top, layer.XLayerBottom};
  for (int k = 0; k < 2; ++k) {
    const int point = points[k];
    if (layout->count > 0 && !Read_Property_Record(in, rc, soil, *layout, j, point)) return false;
    if (user_curves) {
      soil.user_curves[point].Depth = depths[k];
      if (!Read_User_Curve_Points(in, rc, soil.user_curves[point])) return false;
    }
    soil.profile.XP[point] = depths[k];
    soil.unit_weights.Depth[point] = depths[k];
  }
  return true;
}

} // namespace

void Read_Soil_Layers(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading soil layering data"))");
  SoilInput& soil = pd.soil;
  soil = SoilInput{}; // a repeated block replaces the first one entirely

  FreeFormatRecord rec = Begin_Record(in, "number of soil layers");
  std::int32_t count = 0;
  if (!Read_Int(rec, rc, count)) return;
  if (!Check_Table_Room(rc, "soil layers", count, kMaxSoilLayers)) return;

  for (int j = 1; j <= count; ++j) {
    if (!Read_Layer(in, rc, soil, j)) return;
  }
  soil.i_Number_of_Layers = count;
  soil.profile.i_NumPoints = 2 * count;
  soil.unit_weights.i_NumPoints = 2 * count;
  soil.Xgs = soil.layers[1].XLayerTop; // 0 when the block holds no layer
}

void Convert_Soil_Units(ProblemData& pd) {
  if (pd.options.IUNITS != kUnitsUSCS) return;
  constexpr double kInchesPerFoot = 12.0;
  constexpr double kCubicInchesPerCubicFoot = 1728.0;
  constexpr double kSquareInchesPerSquareFoot = 144.0;

  SoilInput& soil = pd.soil;
  soil.Xgs *= kInchesPerFoot;
  const int layers = std::clamp(soil.i_Number_of_Layers, 0, kMaxSoilLayers);
  for (int j = 1; j <= layers; ++j) {
    soil.layers[j].XLayerTop *= kInchesPerFoot;
    soil.layers[j].XLayerBottom *= kInchesPerFoot;
  }

  SoilProfile& profile = soil.profile;
  const int points = std::clamp(profile.i_NumPoints, 0, kMaxSoilProfilePoints);
  for (int i = 1; i <= points; ++i) {
    profile.XP[i] *= kInchesPerFoot;
    soil.user_curves[i].Depth *= kInchesPerFoot;
    // Rock strengths are entered in psi; only undrained cohesion comes in psf.
    const std::int32_t type = soil.layers[(i + 1) / 2].i_SoilLayer_py_Type;
    if (!Soil_Type_Is(type, kCodeWeakRock) && !Soil_Type_Is(type, kCodeVuggyLimestone)) {
      profile.CP[i] /= kSquareInchesPerSquareFoot;
    }
  }

  UnitWeightProfile& weights = soil.unit_weights;
  const int weight_points = std::clamp(weights.i_NumPoints, 0, kMaxSoilProfilePoints);
  for (int i = 1; i <= weight_points; ++i) {
    weights.Depth[i] *= kInchesPerFoot;
    weights.EffUnitWeight[i] /= kCubicInchesPerCubicFoot;
  }
}

} // namespace kavro
