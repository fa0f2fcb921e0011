// The soil type table: the p-y criterion of every soil layer.
//
// A layer names its criterion by a type number; the number picks an eight-character code from a
// table of 20 ten-character, blank-padded slots (types 18 to 20 are "Undefined"). Every decision
// after the input is read compares the code text, never the number, so the reader, the echo and
// the p-y dispatch all go through the functions below. The long names are the criterion names
// printed in reports, at most 34 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kavro {

inline constexpr int kNumSoilTypeSlots = 20;    // slots of the table
inline constexpr int kNumDefinedSoilTypes = 17; // types 1..17 name a criterion
inline constexpr std::size_t kSoilTypeCodeLength = 10;
inline constexpr std::size_t kSoilTypeNameLength = 34;

// Soil type codes, as the criteria compare them.
inline constexpr std::string_view kCodeSoftClay = "SoftClay";
inline constexpr std::string_view kCodeStiffClayFreeWater = "StfClyBW";
inline constexpr std::string_view kCodeStiffClayNoFreeWater = "StfClyAW";
inline constexpr std::string_view kCodeStiffClayNoFreeWaterK = "StfClyAK";
inline constexpr std::string_view kCodeSand = "Sand    ";
inline constexpr std::string_view kCodeApiSand = "API Sand";
inline constexpr std::string_view kCodeLiquefiedSand = "Liq Sand";
inline constexpr std::string_view kCodeWeakRock = "WeakRock";
inline constexpr std::string_view kCodeVuggyLimestone = "Vuggy LS";
inline constexpr std::string_view kCodePiedmont = "Piedmont";
inline constexpr std::string_view kCodeCementedSilt = "Cem Silt";
inline constexpr std::string_view kCodeLoess = "KS Loess";
inline constexpr std::string_view kCodeElasticSubgrade = "Elast SG";
inline constexpr std::string_view kCodeUserPY = "User p-y";
inline constexpr std::string_view kCodeSoftClayJ = "SoftClyJ";
inline constexpr std::string_view kCodeMassiveRock = "MassRock";
inline constexpr std::string_view kCodeFrozenSoil = "Frz Soil";
inline constexpr std::string_view kCodeUndefined = "Undefined";

// True for the type numbers that name a criterion (1..17).
bool Is_Defined_Soil_Type(std::int32_t type);

// The ten-character slot of a type number, blank-padded ("Sand      "); "Undefined " for any
// number that names no criterion.
std::string_view Soil_Type_Code(std::int32_t type);

// True when the code of `type` equals `code`, trailing blanks ignored on both sides (so "Sand"
// and "Sand    " both match type 5).
bool Soil_Type_Is(std::int32_t type, std::string_view code);

// The report name of the criterion ("Soft Clay", "API Sand", ...), without padding; empty for a
// number that names no criterion.
std::string_view Soil_Type_Name(std::int32_t type);

} // namespace kavro
