// The soil type table: codes and report names of the p-y criteria.
#include "input/soil_types.h"

#include <array>

namespace kavro {

namespace {

// One row of the type table: the padded code that Soil_Type_Is compares after trimming, and the
// report name that Soil_Type_Name returns as it stands.
struct SoilTypeEntry {
  std::string_view code; // ten-character slot, blank-padded
  std::string_view name; // report name of the criterion
};

// Indexed by type number; slot 0 is unused so that the numbering of the input is kept.
constexpr std::array<SoilTypeEntry, kNumSoilTypeSlots + 1> kSoilTypes = {{
    {"Undefined ", ""},
    {"SoftClay  ", "Soft Clay"},
    {"StfClyBW  ", "Stiff Clay with Free Water"},
    {"StfClyAW  ", "Stiff Clay w/o Free Water"},
    {"StfClyAK  ", "Stiff Clay w/o Free Water, using k"},
    {"Sand      ", "Sand (Reese, et al.)"},
    {"API Sand  ", "API Sand"},
    {"Liq Sand  ", "Liquefied Sand"},
    {"WeakRock  ", "Weak Rock"},
    {"Vuggy LS  ", "Vuggy Limestone"},
    {"Piedmont  ", "Piedmont Residual"},
    {"Cem Silt  ", "Cemented Silt"},
    {"KS Loess  ", "Loess"},
    {"Elast SG  ", "Elastic Subgrade"},
    {"User p-y  ", "User Input p-y Curves"},
    {"SoftClyJ  ", "Soft Clay with User-defined J"},
    {"MassRock  ", "Massive Rock"},
    {"Frz Soil  ", "Frozen Soil"},
    {"Undefined ", ""},
    {"Undefined ", ""},
    {"Undefined ", ""},
}};

// Evaluated at compile time by the static_assert below, so a row whose code is not exactly 10
// characters, or whose name is longer than 34, stops the build.
constexpr bool Table_Fits() {
  for (const SoilTypeEntry& e : kSoilTypes) {
    if (e.code.size() != kSoilTypeCodeLength || e.name.size() > kSoilTypeNameLength) return false;
  }
  return true;
}
static_assert(Table_Fits(), "soil type codes take 10 columns, names at most 34");

// Removes trailing blanks only, so "API Sand  " keeps its inner blank and becomes "API Sand"; an
// all-blank text gives an empty view.
constexpr std::string_view Trim_Blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

} // namespace

bool Is_Defined_Soil_Type(std::int32_t type) { return type >= 1 && type <= kNumDefinedSoilTypes; }

// Numbers outside 1..17, the Undefined slots 18 to 20 included, fall back to slot 0, so the result
// is always a ten-character code.
std::string_view Soil_Type_Code(std::int32_t type) {
  return Is_Defined_Soil_Type(type) ? kSoilTypes[type].code : kSoilTypes[0].code;
}

// Trimming both sides lets kCodeSand, padded to 8 characters, match the table's 10-character "Sand
// ". An undefined number yields slot 0, so it matches kCodeUndefined.
bool Soil_Type_Is(std::int32_t type, std::string_view code) {
  return Trim_Blanks(Soil_Type_Code(type)) == Trim_Blanks(code);
}

std::string_view Soil_Type_Name(std::int32_t type) {
  return Is_Defined_Soil_Type(type) ? kSoilTypes[type].name : std::string_view{};
}

} // namespace kavro
