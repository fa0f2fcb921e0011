// Soil layers and their property profiles (SOIL LAYERS block).
//
// The soil around the pile is a stack of layers, each with its p-y criterion (a soil type number,
// see input/soil_types.h) and its top and bottom depth below the pile head. The properties that
// the criteria need are held as a profile of points, two per layer: point 2j-1 at the top of
// layer j, point 2j at its bottom; the criteria interpolate the columns with depth. Where two
// layers touch, two points share one depth.
//
// Every table keeps the input's 1-based numbering (layer 1, profile point 1, curve point 1): it
// is sized room + 1 and index 0 is unused.
//
// Units are those of the input file until the conversion after the echo of input data: in USCS
// files depths are in feet, unit weights in pcf and undrained cohesion in psf; the conversion
// turns them into inches, pci and psi. Rock strengths, moduli and field-test values are in psi
// (USCS) or kPa (SI) from the start, subgrade moduli in pci or kN/m3.
#pragma once

#include <array>
#include <cstdint>

namespace kavro {

inline constexpr int kMaxSoilLayers = 40;
inline constexpr int kMaxSoilProfilePoints = 2 * kMaxSoilLayers;
inline constexpr int kMaxUserPYPoints = 49; // (y, p) pairs of one user-input p-y curve

using ProfileColumn = std::array<double, kMaxSoilProfilePoints + 1>;
using ProfileIntColumn = std::array<std::int32_t, kMaxSoilProfilePoints + 1>;

struct SoilLayer {
  std::int32_t i_SoilLayer_py_Type = 0; // soil type number, 1..17
  double XLayerTop = 0.0;               // depth of the layer top below the pile head
  double XLayerBottom = 0.0;            // depth of the layer bottom below the pile head
  // Subgrade modulus k at the top and bottom of a stiff clay with free water, stiff clay with k,
  // sand, API sand or cemented silt layer. Zero at both ends asks the criterion for its own
  // default value.
  double SubgradeKTop = 0.0;
  double SubgradeKBottom = 0.0;
  // Initial modulus of rock at the top and bottom of a weak rock layer.
  double RockModulusTop = 0.0;
  double RockModulusBottom = 0.0;
};

// Property columns at the profile points. A column that a layer's criterion does not use is 0 at
// that layer's two points.
struct SoilProfile {
  std::int32_t i_NumPoints = 0; // 2 per layer
  ProfileColumn XP{};           // depth below the pile head
  ProfileColumn CP{};           // undrained cohesion (clays, cemented silt) or uniaxial compressive
                                // strength (weak rock, vuggy limestone)
  ProfileColumn P3{};           // epsilon-50 (clays, cemented silt) or k rm (weak rock)
  ProfileColumn P4{};           // J factor (soft clay with user-defined J)
  ProfileColumn P5{};           // friction angle, degrees (sands, cemented silt)
  ProfileColumn P6{};           // RQD, percent (weak rock)
  ProfileColumn P7{};           // SPT N60 (Piedmont residual soil)
  ProfileColumn P8{};           // cone tip resistance (Piedmont residual soil, loess)
  ProfileColumn P9{};           // dilatometer modulus (Piedmont residual soil)
  ProfileColumn P10{};          // pressuremeter modulus (Piedmont residual soil)
  ProfileColumn P11{};          // elastic subgrade modulus (elastic subgrade)
  ProfileColumn P12{};          // uniaxial compressive strength of intact rock (massive rock)
  ProfileColumn P14{};          // geological strength index GSI (massive rock)
  ProfileColumn P15{};          // fifth value of a massive rock line; kept, not used
  // Field test of a Piedmont layer: 1 SPT, 2 CPT, 3 DMT, 4 PMT; the top point governs.
  ProfileIntColumn i_SoilTestType{};
  // Rock type of a massive rock layer, 1..71; the top point governs.
  ProfileIntColumn i_RockTypeIndex{};
};

// Effective unit weight at the profile points (same depths as SoilProfile::XP).
struct UnitWeightProfile {
  std::int32_t i_NumPoints = 0;
  ProfileColumn Depth{};
  ProfileColumn EffUnitWeight{};
};

// One p-y curve given point by point, at the top or bottom of a user-input p-y layer.
struct UserPYCurve {
  double Depth = 0.0;                           // depth of the profile point that holds the curve
  std::int32_t i_NumPoints = 0;                 // n, 2..49
  std::array<double, kMaxUserPYPoints + 1> Y{}; // deflection, ascending from 0
  std::array<double, kMaxUserPYPoints + 1> P{}; // soil resistance per unit length of pile
};

struct SoilInput {
  std::int32_t i_Number_of_Layers = 0;
  std::array<SoilLayer, kMaxSoilLayers + 1> layers{};
  SoilProfile profile;
  UnitWeightProfile unit_weights;
  // Indexed by profile point; only the points of user-input p-y layers hold curves.
  std::array<UserPYCurve, kMaxSoilProfilePoints + 1> user_curves{};
  // Depth of the ground surface below the pile head: the top of layer 1 as read. Negative when
  // the ground surface lies above the pile head.
  double Xgs = 0.0;
};

} // namespace kavro
