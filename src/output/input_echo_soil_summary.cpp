// The summary table of soil properties: two rows per layer (top and bottom), with a column for
// each property that at least one layer's criterion uses; a layer whose criterion does not use
// a column shows "--" there.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "input/soil_types.h"
#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// The enum order is the left-to-right order of the columns and must match the row order of
// kColumns. kNumColumns is the count.
enum SummaryColumn : int {
  kCohesion,
  kFriction,
  kUniaxial,
  kRqdOrGsi,
  kEpsilon50,
  kJFactor,
  kSubgradeK,
  kRockModulus,
  kKrm,
  kTestType,
  kTestValue,
  kElasticSubgrade,
  kNumColumns
};

// Each head text is 13 characters: a 10-character value plus the 3-blank separator. line3 depends
// on the unit system.
struct ColumnHead {
  std::string_view line1, line2, line3_uscs, line3_si;
  std::initializer_list<std::string_view> codes; // criteria that use the column
};

// A criterion may appear in several code lists. Cemented silt, for example, fills cohesion,
// friction, epsilon-50 and kpy.
const std::array<ColumnHead, kNumColumns> kColumns = {{
    {" Undrained   ",
     " Cohesion    ",
     "    psf      ",
     "    kPa      ",
     {kCodeSoftClay, kCodeStiffClayFreeWater, kCodeStiffClayNoFreeWater, kCodeStiffClayNoFreeWaterK,
      kCodeCementedSilt, kCodeSoftClayJ}},
    {" Angle of    ",
     " Friction    ",
     "    deg.     ",
     "    deg.     ",
     {kCodeSand, kCodeApiSand, kCodeCementedSilt}},
    {"  Uniaxial   ",
     "    qu       ",
     "    psi      ",
     "    kPa      ",
     {kCodeVuggyLimestone, kCodeWeakRock, kCodeMassiveRock}},
    {"   RQD %     ",
     "     or      ",
     "    GSI      ",
     "    GSI      ",
     {kCodeWeakRock, kCodeMassiveRock}},
    {"  Strain     ",
     "  Factor     ",
     "Epsilon 50   ",
     "Epsilon 50   ",
     {kCodeSoftClay, kCodeStiffClayFreeWater, kCodeStiffClayNoFreeWater, kCodeStiffClayNoFreeWaterK,
      kCodeCementedSilt}},
    {"             ", "     J       ", "  Factor     ", "             ", {kCodeSoftClayJ}},
    {"             ",
     "   kpy       ",
     "   pci       ",
     "   kN/m3     ",
     {kCodeSand, kCodeApiSand, kCodeStiffClayFreeWater, kCodeStiffClayNoFreeWaterK,
      kCodeCementedSilt}},
    {" Rock Mass   ", "Rock Emass   ", "   psi       ", "    kPa      ", {kCodeWeakRock}},
    {"             ", "   krm       ", "             ", "             ", {kCodeWeakRock}},
    {"  In-situ    ",
     "   Test      ",
     "   Type      ",
     "   Type      ",
     {kCodePiedmont, kCodeLoess}},
    {"  In-situ    ",
     "   Test      ",
     " Property    ",
     " Property    ",
     {kCodePiedmont, kCodeLoess}},
    {"  Elastic    ", " Subgrade    ", " Mod. pci    ", " Mod. kPa    ", {kCodeElasticSubgrade}},
}};

bool Uses_Column(std::int32_t type, int column) {
  for (std::string_view code : kColumns[column].codes) {
    if (Soil_Type_Is(type, code)) return true;
  }
  return false;
}

using PresentColumns = std::array<bool, kNumColumns>;

// A column is present if at least one of layers 1 to n uses it. With n = 0 no column is present
// and only the fixed columns print.
PresentColumns Find_Present_Columns(const SoilInput& soil, std::int32_t n) {
  PresentColumns present{};
  for (std::int32_t j = 1; j <= n; ++j) {
    for (int c = 0; c < kNumColumns; ++c) {
      if (Uses_Column(soil.layers[j].i_SoilLayer_py_Type, c)) present[c] = true;
    }
  }
  return present;
}

// Each header line writes its fixed part, then one 13-character head per present column; the
// closing put of a blank ends the line. The dash line ends with End_Line instead.
void Echo_Head(Channel& report, const PresentColumns& present, bool si) {
  put(report, R"(("                      Layer                     Layer      Effective   ",$))");
  for (int c = 0; c < kNumColumns; ++c) {
    if (present[c]) put(report, "(A,$)", kColumns[c].line1);
  }
  put(report, R"((" "))");
  put(report, R"(("Layer               Soil Type                   Depth       Unit Wt.   ",$))");
  for (int c = 0; c < kNumColumns; ++c) {
    if (present[c]) put(report, "(A,$)", kColumns[c].line2);
  }
  put(report, R"((" "))");
  if (si) {
    put(report, R"((" Num.         (p-y Curve Criteria)                m          kN/m3     ",$))");
  } else {
    put(report, R"((" Num.         (p-y Curve Criteria)               ft           pcf      ",$))");
  }
  for (int c = 0; c < kNumColumns; ++c) {
    if (present[c]) put(report, "(A,$)", si ? kColumns[c].line3_si : kColumns[c].line3_uscs);
  }
  put(report, R"((" "))");
  put(report, R"(("-----   ----------------------------------   ----------   ----------   ",$))");
  for (int c = 0; c < kNumColumns; ++c) {
    if (present[c]) put(report, R"(("----------   ",$))");
  }
  End_Line(report);
}

// A zero epsilon-50, subgrade k or rock mass modulus asks the criterion for its own default.
void Write_Value_Or_Default(Channel& report, double value) {
  // This is an exact comparison, unlike the 1e-10 tolerance the layer echo uses.
  if (value == 0.0) {
    Write_Text10(report, "  default ");
  } else {
    Write_Real(report, value, 10);
  }
}

// The value of `column` for a layer that uses it, at profile point `point` (top or bottom).
void Write_Cell(Channel& report, const SoilInput& soil, std::int32_t j, std::int32_t point,
                int column) {
  const SoilProfile& p = soil.profile;
  const SoilLayer& layer = soil.layers[j];
  const std::int32_t type = layer.i_SoilLayer_py_Type;
  // Decides between the top and bottom fields of the layer record, which unlike the profile
  // columns are not indexed by point.
  const bool top = point == 2 * j - 1;
  const bool massive = Soil_Type_Is(type, kCodeMassiveRock);
  switch (column) {
  case kCohesion:
    Write_Real(report, p.CP[point], 10);
    break;
  case kFriction:
    Write_Real(report, p.P5[point], 10);
    break;
  case kUniaxial:
    // Massive rock takes its uniaxial strength from P12 and its GSI from P14. Weak rock and vuggy
    // limestone use CP and P6.
    Write_Real(report, massive ? p.P12[point] : p.CP[point], 10);
    break;
  case kRqdOrGsi:
    Write_Real(report, massive ? p.P14[point] : p.P6[point], 10);
    break;
  case kEpsilon50:
    Write_Value_Or_Default(report, p.P3[point]);
    break;
  case kJFactor:
    Write_Real(report, p.P4[point], 10);
    break;
  case kSubgradeK:
    Write_Value_Or_Default(report, top ? layer.SubgradeKTop : layer.SubgradeKBottom);
    break;
  case kRockModulus:
    Write_Value_Or_Default(report, top ? layer.RockModulusTop : layer.RockModulusBottom);
    break;
  // krm reads the same P3 column as epsilon-50, but a zero here prints as a number rather than as
  // "default".
  case kKrm:
    Write_Real(report, p.P3[point], 10);
    break;
  case kElasticSubgrade:
    Write_Real(report, p.P11[point], 10);
    break;
  // The two field-test columns never reach this switch, because Write_Row_Values handles them
  // itself.
  default:
    break;
  }
}

// Field test of a Piedmont layer (loess layers are described by the cone test): the test
// name takes 13 columns, the value the usual 10.
std::int32_t Field_Test(const SoilInput& soil, std::int32_t j, std::int32_t point) {
  // Loess always reports code 2, which is CPT. Piedmont reads the test type at the given point, so
  // its top and bottom rows can differ.
  if (Soil_Type_Is(soil.layers[j].i_SoilLayer_py_Type, kCodeLoess)) return 2;
  return soil.profile.i_SoilTestType[point];
}

bool Write_Test_Type(Channel& report, std::int32_t test) {
  static constexpr std::string_view kTests[] = {"    SPT      ", "    CPT      ", "    DMT      ",
                                                "    PMT      "};
  // A code outside 1 to 4 returns false, and the caller then writes "--" with the usual separator.
  if (test < 1 || test > 4) return false;
  put(report, "(A,$)", kTests[test - 1]);
  return true;
}

void Write_Test_Value(Channel& report, const SoilProfile& p, std::int32_t test,
                      std::int32_t point) {
  switch (test) {
  case 1:
    Write_Real(report, p.P7[point], 10);
    break;
  case 2:
    Write_Real(report, p.P8[point], 10);
    break;
  case 3:
    Write_Real(report, p.P9[point], 10);
    break;
  case 4:
    Write_Real(report, p.P10[point], 10);
    break;
  default:
    Write_Text10(report, "    --    ");
    break;
  }
}

// Depth, unit weight and the present columns at one profile point of layer j.
void Write_Row_Values(Channel& report, const SoilInput& soil, const PresentColumns& present,
                      std::int32_t j, std::int32_t point, double depth) {
  const std::int32_t type = soil.layers[j].i_SoilLayer_py_Type;
  Write_Real(report, depth, 10);
  Write_Blanks(report, 3);
  Write_Real(report, soil.unit_weights.EffUnitWeight[point], 10);
  Write_Blanks(report, 3);
  // The last present column gets no trailing blanks, so each row ends right after its last value.
  int last = -1;
  for (int c = 0; c < kNumColumns; ++c) {
    if (present[c]) last = c;
  }
  for (int c = 0; c < kNumColumns; ++c) {
    if (!present[c]) continue;
    const bool used = Uses_Column(type, c);
    // The test name fills its 13 columns itself.
    if (c == kTestType && used && Write_Test_Type(report, Field_Test(soil, j, point))) continue;
    // Covers both a column this layer's criterion does not use and a test type whose code is
    // outside 1 to 4.
    if (!used || c == kTestType) {
      Write_Text10(report, "    --    ");
    } else if (c == kTestValue) {
      Write_Test_Value(report, soil.profile, Field_Test(soil, j, point), point);
    } else {
      Write_Cell(report, soil, j, point, c);
    }
    if (c != last) Write_Blanks(report, 3);
  }
  End_Line(report);
}

} // namespace

void Echo_Soil_Summary(Run& run) {
  Channel& report = run.rc.report;
  const SoilInput& soil = run.data.soil;
  const std::int32_t units = run.data.options.IUNITS;
  // The clamp keeps a negative or oversized layer count inside the layer array.
  const std::int32_t n = std::clamp(soil.i_Number_of_Layers, 0, kMaxSoilLayers);
  const PresentColumns present = Find_Present_Columns(soil, n);
  // Generic units have no unit texts for the head: the rows stand alone.
  if (units == kUnitsUSCS || units == kUnitsSI) {
    put(report, R"((/,/,80("-"),/,T28,"Summary of Soil Properties",/,80("-"),/))");
    Echo_Head(report, present, units == kUnitsSI);
  }
  // Each layer gives two rows: the top row carries the layer number and criterion name, and the
  // bottom row replaces them with 45 blanks.
  for (std::int32_t j = 1; j <= n; ++j) {
    const SoilLayer& layer = soil.layers[j];
    Write_Int(report, j, 5);
    Write_Blanks(report, 5);
    put(report, "(A34,$)", Soil_Type_Name(layer.i_SoilLayer_py_Type));
    Write_Blanks(report, 3);
    Write_Row_Values(report, soil, present, j, 2 * j - 1, layer.XLayerTop);
    Write_Blanks(report, 45);
    Write_Row_Values(report, soil, present, j, 2 * j, layer.XLayerBottom);
  }
}

} // namespace kavro
