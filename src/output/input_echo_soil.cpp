// Echo of the soil and rock layers: one block per layer with its criterion, depths, unit weights
// and the properties its p-y criterion reads; the warnings on liquefied sand depth and on unit
// weights, and the check that the soil profile reaches the pile tip.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/single_precision.h"
#include "input/soil_types.h"
#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// What follows the value of a soil property line.
enum class SoilUnit {
  None,
  SoilStress,
  MaterialStress,
  Subgrade,
  Degrees,
  Percent,
  Blows,
  ElasticSubgrade
};

struct SoilEcho {
  Channel& report;
  EchoUnits u;
  std::int32_t IUNITS;
};

// Soil-property lines are written with a trailing $ in their format, which keeps the line open.
// This function writes the unit text and closes the line; None closes it with no unit at all.
void End_With_Unit(const SoilEcho& e, SoilUnit unit) {
  switch (unit) {
  case SoilUnit::None:
    End_Line(e.report);
    break;
  case SoilUnit::SoilStress:
    put(e.report, "(1X,A)", e.u.soil_stress);
    break;
  case SoilUnit::MaterialStress:
    put(e.report, "(1X,A)", e.u.material_stress);
    break;
  case SoilUnit::Subgrade:
    put(e.report, "(1X,A)", e.u.subgrade);
    break;
  case SoilUnit::Degrees:
    put(e.report, R"((" deg."))");
    break;
  case SoilUnit::Percent:
    put(e.report, R"((" %"))");
    break;
  case SoilUnit::Blows:
    // Every system other than USCS gets the metric text, and that includes general units.
    if (e.IUNITS == kUnitsUSCS) {
      put(e.report, R"((" blows/ft"))");
    } else {
      put(e.report, R"((" blows/0.3 m"))");
    }
    break;
  case SoilUnit::ElasticSubgrade:
    // Builds the unit as force/length**3 from five text pieces, for example force "lbs" and length
    // "in" give " lbs/in**3".
    put(e.report, R"((" ",5A))", e.u.force, "/", e.u.section_length, "**", "3");
    break;
  }
}

// One property at the top and at the bottom of the layer.
void Echo_Pair(const SoilEcho& e, std::string_view name, double top, double bottom, SoilUnit unit) {
  // T56 tabs to column 56, so the "=" of every property line in the echo falls in the same column
  // whatever the name's length.
  put(e.report, R"(("   ",A," at top of layer",T56,"= ",$))", name);
  Write_Real(e.report, top, 12);
  End_With_Unit(e, unit);
  put(e.report, R"(("   ",A," at bottom of layer",T56,"= ",$))", name);
  Write_Real(e.report, bottom, 12);
  End_With_Unit(e, unit);
}

void Echo_Column(const SoilEcho& e, std::string_view name, const ProfileColumn& column,
                 std::int32_t layer, SoilUnit unit) {
  // Profile columns hold two points per layer, 1-based: the top of layer j is point 2j-1 and its
  // bottom is point 2j. For example, layer 3 reads points 5 and 6.
  Echo_Pair(e, name, column[2 * layer - 1], column[2 * layer], unit);
}

// The layer's heading: its number and the criterion that models it.
void Echo_Heading(Channel& report, std::int32_t type, std::int32_t j) {
  // Each entry pairs a criterion code with its heading format; I0 prints the layer number with no
  // padding.
  struct Heading {
    std::string_view code;
    std::string_view layout;
  };
  static constexpr Heading kHeadings[] = {
      {kCodeSoftClay, R"(("Layer ",I0," is soft clay, p-y criteria by Matlock, 1970",/))"},
      {kCodeSoftClayJ, R"(("Layer ",I0," is soft clay with user-defined J, p-y criteria by )"
                       R"(Matlock, 1970",/))"},
      {kCodeStiffClayFreeWater, R"(("Layer ",I0," is stiff clay with water-induced erosion",/))"},
      {kCodeStiffClayNoFreeWater, R"(("Layer ",I0," is stiff clay without free water",/))"},
      {kCodeStiffClayNoFreeWaterK, R"(("Layer ",I0," is stiff clay without free water",/))"},
      {kCodeSand, R"(("Layer ",I0," is sand, p-y criteria by Reese et al., 1974",/))"},
      {kCodeApiSand, R"(("Layer ",I0," is sand, p-y criteria by API RP-2A, 1987",/))"},
      {kCodeLiquefiedSand, R"(("Layer ",I0," is liquefiable sand, by Rollins et al., 2004",/))"},
      {kCodeWeakRock, R"(("Layer ",I0," is weak rock, p-y criteria by Reese, 1997",/))"},
      {kCodeVuggyLimestone, R"L(("Layer ",I0," is strong rock (vuggy limestone)",/))L"},
      {kCodeCementedSilt, R"(("Layer ",I0," is cemented silt with cohesion and friction",/))"},
      {kCodeLoess, R"(("Layer ",I0," is loess silt",/))"},
      {kCodePiedmont, R"(("Layer ",I0," is Piedmont residual soil",/))"},
      {kCodeElasticSubgrade, R"(("Layer ",I0," is modelled using an elastic subgrade )"
                             R"(modulus",/))"},
      {kCodeUserPY, R"(("Layer ",I0," is modelled using user-specified p-y curves",/))"},
      {kCodeMassiveRock, R"(("Layer ",I0," is massive rock, p-y criteria by Liang et al., )"
                         R"(2009",/))"},
  };
  // The first matching code wins. A type with no entry here, such as frozen soil, gets no heading
  // line. Both stiff clays without free water share one heading text.
  for (const Heading& h : kHeadings) {
    if (Soil_Type_Is(type, h.code)) {
      put(report, h.layout, j);
      return;
    }
  }
}

void Echo_Default_Note(Channel& report, std::string_view what) {
  put(report, R"(("   NOTE: Internal default values for ",A," will be computed for"))", what);
  put(report, R"(("         the above soil layer."))");
}

// Values within 1e-10 of zero count as zero. Both ends must be zero for the layer to count as
// unset, so a zero top with a nonzero bottom gets no default note.
bool Both_Zero(double top, double bottom) {
  return std::abs(top) <= 1.0E-10 && std::abs(bottom) <= 1.0E-10;
}

// Every clay echoes cohesion and epsilon-50. Only soft clay with J adds J. Only stiff clay with
// free water and the K variant of stiff clay without free water add k.
void Echo_Clay(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const std::int32_t type = soil.layers[j].i_SoilLayer_py_Type;
  const SoilLayer& layer = soil.layers[j];
  const SoilProfile& p = soil.profile;
  Echo_Column(e, "Undrained cohesion", p.CP, j, SoilUnit::SoilStress);
  Echo_Column(e, "Epsilon-50", p.P3, j, SoilUnit::None);
  if (Soil_Type_Is(type, kCodeSoftClayJ)) Echo_Column(e, "p-y J factor", p.P4, j, SoilUnit::None);
  const bool with_k =
      Soil_Type_Is(type, kCodeStiffClayFreeWater) || Soil_Type_Is(type, kCodeStiffClayNoFreeWaterK);
  if (with_k) {
    Echo_Pair(e, "Subgrade k", layer.SubgradeKTop, layer.SubgradeKBottom, SoilUnit::Subgrade);
  }
  // The epsilon-50 note comes after all the value lines, so it appears below any k lines rather
  // than next to the epsilon-50 pair.
  if (Both_Zero(p.P3[2 * j - 1], p.P3[2 * j])) Echo_Default_Note(e.report, "Epsilon-50");
  // Of the clays, only the one without free water that uses k announces its default k here.
  if (Soil_Type_Is(type, kCodeStiffClayNoFreeWaterK) &&
      Both_Zero(layer.SubgradeKTop, layer.SubgradeKBottom)) {
    Echo_Default_Note(e.report, "subgrade k");
  }
}

// Both sand criteria echo the same lines. Subgrade k comes from the layer record, not from a
// profile column.
void Echo_Sand(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const SoilLayer& layer = soil.layers[j];
  Echo_Column(e, "Friction angle", soil.profile.P5, j, SoilUnit::Degrees);
  Echo_Pair(e, "Subgrade k", layer.SubgradeKTop, layer.SubgradeKBottom, SoilUnit::Subgrade);
  if (Both_Zero(layer.SubgradeKTop, layer.SubgradeKBottom)) {
    Echo_Default_Note(e.report, "subgrade k");
  }
}

// Cohesion, friction angle and epsilon-50 come from profile columns; k comes from the layer
// record. Only a zero k gets a note here, even when epsilon-50 is zero.
void Echo_Cemented_Silt(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const SoilLayer& layer = soil.layers[j];
  const SoilProfile& p = soil.profile;
  Echo_Column(e, "Undrained cohesion", p.CP, j, SoilUnit::SoilStress);
  Echo_Column(e, "Friction angle", p.P5, j, SoilUnit::Degrees);
  Echo_Column(e, "Epsilon-50", p.P3, j, SoilUnit::None);
  Echo_Pair(e, "Subgrade k", layer.SubgradeKTop, layer.SubgradeKBottom, SoilUnit::Subgrade);
  // This note is written inline rather than through Echo_Default_Note, with two blanks after
  // "NOTE:".
  if (Both_Zero(layer.SubgradeKTop, layer.SubgradeKBottom)) {
    put(e.report, R"(("   NOTE:  Internal default values for subgrade k will be computed for"))");
    put(e.report, R"(("         the above soil layer."))");
  }
}

// The rock modulus comes from the layer record. RQD and krm come from profile columns; P3 is the
// column clays use for epsilon-50.
void Echo_Weak_Rock(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const SoilLayer& layer = soil.layers[j];
  const SoilProfile& p = soil.profile;
  Echo_Column(e, "Uniaxial compressive strength", p.CP, j, SoilUnit::MaterialStress);
  Echo_Pair(e, "Initial modulus of rock", layer.RockModulusTop, layer.RockModulusBottom,
            SoilUnit::MaterialStress);
  Echo_Column(e, "RQD of rock", p.P6, j, SoilUnit::Percent);
  Echo_Column(e, "k rm of rock", p.P3, j, SoilUnit::None);
}

void Echo_Piedmont(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const SoilProfile& p = soil.profile;
  // The field test is read at the layer's top point only. Codes 1 to 4 select SPT, CPT, DMT and
  // PMT; any other code prints neither a test line nor a value.
  switch (p.i_SoilTestType[2 * j - 1]) {
  case 1:
    put(e.report, R"L(("   The type of field test is the Standard Penetration Test (SPT)"))L");
    Echo_Column(e, "SPT N60", p.P7, j, SoilUnit::Blows);
    break;
  case 2:
    put(e.report, R"L(("   The type of field test is the Cone Penetration Test (CPT)"))L");
    Echo_Column(e, "Cone tip resistance", p.P8, j, SoilUnit::MaterialStress);
    break;
  case 3:
    put(e.report, R"L(("   The type of field test is the Dilatometer Test (DMT)"))L");
    Echo_Column(e, "Dilatometer modulus", p.P9, j, SoilUnit::MaterialStress);
    break;
  case 4:
    put(e.report, R"L(("   The type of field test is the Pressuremeter Test (PMT)"))L");
    Echo_Column(e, "Pressuremeter modulus", p.P10, j, SoilUnit::MaterialStress);
    break;
  default:
    break;
  }
}

// The row count is capped at kMaxUserPYPoints, and a count of zero or less prints only the three
// header lines. Points are 1-based, so Y[1] and P[1] form the first row.
void Echo_User_Curve(const SoilEcho& e, const UserPYCurve& curve) {
  put(e.report, R"(("Point                y                     p     "))");
  // y is in section length and p in force per section length, so p here is a line load.
  put(e.report, R"((" No.",T22,A,T42,3A))", e.u.section_length, e.u.force, "/", e.u.section_length);
  put(e.report, R"(("-----          ------------          ------------"))");
  const std::int32_t n = std::min(curve.i_NumPoints, kMaxUserPYPoints);
  for (std::int32_t i = 1; i <= n; ++i) {
    Write_Int(e.report, i, 3);
    Write_Blanks(e.report, 12);
    Write_Real(e.report, curve.Y[i], 12);
    Write_Blanks(e.report, 10);
    Write_Real(e.report, curve.P[i], 12);
    End_Line(e.report);
  }
}

// User curves use the same 2j-1 (top) and 2j (bottom) indexing as the profile columns.
void Echo_User_Curves(const SoilEcho& e, const SoilInput& soil, std::int32_t j) {
  const UserPYCurve& top = soil.user_curves[2 * j - 1];
  const UserPYCurve& bottom = soil.user_curves[2 * j];
  put(e.report, R"((//,"User-input p-y curve at top of layer ",I0,",    Depth = ",F10.3,1X,A,/))",
      j, top.Depth, e.u.pile_length);
  Echo_User_Curve(e, top);
  put(e.report, R"((/,"User-input p-y curve at bottom of layer ",I0,", Depth = ",F10.3,1X,A,/))", j,
      bottom.Depth, e.u.pile_length);
  Echo_User_Curve(e, bottom);
}

// Hoek-Brown rock types: class, name and the material constant mi of the failure criterion.
struct RockType {
  std::string_view rock_class;
  std::string_view name;
  std::int32_t mi;
};

// Indices 1 to 42 are named rock types from the table. Indices 43 to 71 stand for user-chosen
// values of mi.
constexpr std::int32_t kNumNamedRockTypes = 42;
constexpr std::int32_t kNumRockTypes = 71;

// Entry 0 is blank so that a 1-based rock index selects its row directly.
constexpr std::array<RockType, kNumNamedRockTypes + 1> kRockTypes = {{
    {"", "", 0},
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
}};

// An index below 1 or above 71 writes nothing at all.
void Echo_Rock_Type(Channel& report, std::int32_t index) {
  if (index >= 1 && index <= kNumNamedRockTypes) {
    const RockType& rock = kRockTypes[index];
    put(report, R"((" The rock type is (",A,") ",A,", Hoek-Brown Material Constant mi = ",I0))",
        rock.rock_class, rock.name, rock.mi);
  } else if (index > kNumNamedRockTypes && index <= kNumRockTypes) {
    // Rock types beyond the named ones let the user choose mi from 4 to 32.
    put(report,
        R"((" The rock type is (unclassified) User-defined Hoek-Brown Material )"
        R"(Constant mi = ",I0))",
        index - 39);
  }
}

// The liquefied sand criterion is meant for shallow layers only (about 6 m).
void Warn_Deep_Liquefied_Sand(RunControl& rc, const SoilInput& soil, std::int32_t j,
                              std::int32_t IUNITS) {
  // Depth is measured from the ground surface Xgs to the layer bottom, not from the pile top.
  const double depth = soil.layers[j].XLayerBottom - soil.Xgs;
  // The comparison is strict, so a layer ending exactly at the limit gets no warning. With general
  // units the depth is never checked.
  if (IUNITS == kUnitsUSCS && depth > sp(19.685039520263672f)) {
    put(rc.report, R"(("   Warning : The depth of this layer is deeper than the recommended )"
                   R"(depth limit ",/,"             for using the p-y criteria for liquefied )"
                   R"(sand.",/))");
    put(rc.report,
        R"(("   Please consult the Kavro Technical Manual for additional background ",/,)"
        R"("   information regarding limitations on the use of the liquefied sand )"
        R"(criteria.",/))");
    // Both unit systems record the same warning code in the run control after the text is written.
    Record_Input_Warning(rc, -354);
  } else if (IUNITS == kUnitsSI && depth > 6.0) {
    put(rc.report,
        R"(("   Warning : The depth of this layer is deeper than the recommended depth ",/,)"
        R"("             limit for using the p-y criteria for liquefied sand.",/,)"
        R"("   Please consult the Kavro Technical Manual for additional background ",/,)"
        R"("   information regarding limitations on the use of the liquefied sand ",/,)"
        R"("   criteria.",/))");
    Record_Input_Warning(rc, -354);
  }
}

// Dispatches on the criterion. A liquefied sand layer echoes no properties, only the depth
// warning. A type that matches no branch shows just the depths and unit weights from Echo_Layer.
void Echo_Layer_Properties(const SoilEcho& e, RunControl& rc, const SoilInput& soil,
                           std::int32_t j) {
  const std::int32_t type = soil.layers[j].i_SoilLayer_py_Type;
  if (Soil_Type_Is(type, kCodeSoftClay) || Soil_Type_Is(type, kCodeSoftClayJ) ||
      Soil_Type_Is(type, kCodeStiffClayFreeWater) ||
      Soil_Type_Is(type, kCodeStiffClayNoFreeWater) ||
      Soil_Type_Is(type, kCodeStiffClayNoFreeWaterK)) {
    Echo_Clay(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeSand) || Soil_Type_Is(type, kCodeApiSand)) {
    Echo_Sand(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeLiquefiedSand)) {
    Warn_Deep_Liquefied_Sand(rc, soil, j, e.IUNITS);
  } else if (Soil_Type_Is(type, kCodeWeakRock)) {
    Echo_Weak_Rock(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeVuggyLimestone)) {
    Echo_Column(e, "Uniaxial compressive strength", soil.profile.CP, j, SoilUnit::MaterialStress);
  } else if (Soil_Type_Is(type, kCodeCementedSilt)) {
    Echo_Cemented_Silt(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeLoess)) {
    Echo_Column(e, "Cone tip resistance", soil.profile.P8, j, SoilUnit::MaterialStress);
  } else if (Soil_Type_Is(type, kCodePiedmont)) {
    Echo_Piedmont(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeElasticSubgrade)) {
    Echo_Column(e, "Elastic subgrade", soil.profile.P11, j, SoilUnit::ElasticSubgrade);
  } else if (Soil_Type_Is(type, kCodeUserPY)) {
    Echo_User_Curves(e, soil, j);
  } else if (Soil_Type_Is(type, kCodeMassiveRock)) {
    // The rock type index is read at the layer's top point only.
    Echo_Rock_Type(e.report, soil.profile.i_RockTypeIndex[2 * j - 1]);
  }
}

// The order is fixed: heading, the two depths, the two unit weights, then the criterion's
// properties, followed by a blank line that separates the layers.
void Echo_Layer(const SoilEcho& e, RunControl& rc, const SoilInput& soil, std::int32_t j) {
  const SoilLayer& layer = soil.layers[j];
  const UnitWeightProfile& w = soil.unit_weights;
  Echo_Heading(e.report, layer.i_SoilLayer_py_Type, j);
  Echo_Property(e.report, R"(("   Distance from top of pile to top of layer",T56,"= ",$))",
                layer.XLayerTop, e.u.pile_length);
  Echo_Property(e.report, R"(("   Distance from top of pile to bottom of layer",T56,"= ",$))",
                layer.XLayerBottom, e.u.pile_length);
  Echo_Property(e.report, R"(("   Effective unit weight at top of layer",T56,"= ",$))",
                w.EffUnitWeight[2 * j - 1], e.u.unit_weight);
  Echo_Property(e.report, R"(("   Effective unit weight at bottom of layer",T56,"= ",$))",
                w.EffUnitWeight[2 * j], e.u.unit_weight);
  Echo_Layer_Properties(e, rc, soil, j);
  End_Line(e.report);
}

} // namespace

// Rewrites every layer top so the profile has no gaps or overlaps. Layer 1 starts at the ground
// surface Xgs and each later layer starts at the previous bottom. Bottoms are left as entered.
// With a count below 1 nothing changes, and layers beyond kMaxSoilLayers are ignored.
void Make_Layers_Contiguous(SoilInput& soil) {
  const std::int32_t n = std::min(soil.i_Number_of_Layers, kMaxSoilLayers);
  if (n < 1) return;
  soil.layers[1].XLayerTop = soil.Xgs;
  for (std::int32_t k = 1; k < n; ++k) soil.layers[k + 1].XLayerTop = soil.layers[k].XLayerBottom;
}

void Echo_Soil_Layers(Run& run) {
  Channel& report = run.rc.report;
  const SoilInput& soil = run.data.soil;
  // Built once per echo; it holds a reference to the report, so it is only used inside this call.
  const SoilEcho e{report, Echo_Units(run.units), run.data.options.IUNITS};
  put(report, R"((80("-"),/,23X,"Soil and Rock Layering Information",/,80("-"),/))");
  // Prints the count as entered, before capping, and it includes frozen layers that are skipped
  // below.
  put(report, R"(("The soil profile is modelled using ",I0," layers",/))", soil.i_Number_of_Layers);
  const std::int32_t n = std::min(soil.i_Number_of_Layers, kMaxSoilLayers);
  for (std::int32_t j = 1; j <= n; ++j) {
    // A frozen soil layer has no criterion and is not shown.
    if (Soil_Type_Is(soil.layers[j].i_SoilLayer_py_Type, kCodeFrozenSoil)) continue;
    Echo_Layer(e, run.rc, soil, j);
  }
  // std::max keeps a negative layer count reading layer 0. For example, a last bottom of 60 ft
  // with a 50 ft pile prints 10.00; a negative result means the profile ends above the tip, which
  // Check_Soil_Below_Pile_Tip reports separately.
  const double below_tip = soil.layers[std::max(n, 0)].XLayerBottom - run.data.sections.PileLength;
  put(report, R"L(("   (Depth of lowest soil layer extends ",F7.2,1X,A," below pile tip)",/))L",
      below_tip, e.u.pile_length);
}

// Only warns and never stops the run. With general units the limits have no meaning, so only the
// notice is written.
void Check_Unit_Weights(Run& run) {
  const UnitWeightProfile& w = run.data.soil.unit_weights;
  const std::int32_t units = run.data.options.IUNITS;
  if (units == kUnitsGeneral) {
    Echo_Error(run.rc, R"((/,"**** Warning ****",/,/,)"
                       R"("Values of effective unit weight cannot be checked because ",/,)"
                       R"("general units have been selected.",/))");
    return;
  }
  const std::int32_t n = std::min(w.i_NumPoints, kMaxSoilProfilePoints);
  // With no profile points, minmax_element would get an empty range, so the check is skipped.
  if (n < 1) return;
  // EffUnitWeight is 1-based, so the range starts at index 1 and covers points 1 to n.
  const auto first = w.EffUnitWeight.begin() + 1;
  const auto [lowest, highest] = std::minmax_element(first, first + n);
  // Both bounds are inclusive: a lowest value of exactly 20 or a highest of exactly 140 warns. For
  // example, points of 60 and 120 pass, while a point of 15 warns.
  if (units == kUnitsUSCS && (*lowest <= 20.0 || *highest >= 140.0)) {
    Echo_Error(run.rc, R"((/,"**** Warning - Possible Input Data Error ****",/,/,)"
                       R"("Values entered for effective unit weights of soil were outside",/,)"
                       R"L("the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",/,)L"
                       R"("This data may be erroneous.  Please check your data.",/))");
  } else if (units == kUnitsSI && (*lowest <= sp(3.15f) || *highest >= 22.0)) {
    Echo_Error(run.rc, R"((/,"**** Warning - Possible Input Data Error ****",/,/,)"
                       R"("Values entered for effective unit weights of soil were outside",/,)"
                       R"("the limits of 3.15 kN/m3 or 22 kN/m3.",/,)"
                       R"("The input data for effective unit weight may be erroneous. Please )"
                       R"(check your data.",/))");
  }
}

void Check_Soil_Below_Pile_Tip(Run& run) {
  const SoilInput& soil = run.data.soil;
  // The clamp keeps a negative or oversized count inside the layer array, with 0 reading layer 0.
  const std::int32_t n = std::clamp(soil.i_Number_of_Layers, 0, kMaxSoilLayers);
  const double bottom = soil.layers[n].XLayerBottom;
  const double pile_length = run.data.sections.PileLength;
  // A bottom exactly at the pile tip passes; only a profile ending above the tip is an error.
  if (bottom >= pile_length) return;
  Echo_Error(run.rc,
             R"(("**** Input Data Error No. 18 ****",/,/,)"
             R"("Problem: The depth at the bottom of the lowermost soil layer is ",ES12.4,/,)"
             R"("         This depth is higher than the tip of the pile at ",ES12.4,".",/,)"
             R"("Solution: Increase the depth of the soil profile or shorten the pile length."))",
             bottom, pile_length);
  // The message is written first, then Error_Stop is called with the error's identifier and
  // number.
  Error_Stop(run.rc, "INP00018", 118);
}

} // namespace kavro
