// Soil properties versus depth: the lookups that every p-y criterion makes at a node.
//
// The soil input holds two profile points per layer (top and bottom) with one value per property
// column. The lookups interpolate a column in depth, apply the rules that hold exactly at a layer
// interface (where two points share one depth), average strength and unit weight from the
// ground surface down, and read the p-y modifier table. They report their own input errors when
// the pile reaches below the data; after any of them the caller tests `failed(run.rc)`.
//
// Depths are vertical depths below the pile head in the computation length unit; the modifier
// lookups take the distance along the pile.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run.h"

namespace kavro {

// Classes of criteria for the interface rules of the strength lookup.
enum SoilClass : std::int32_t {
  kSoilClassOther = 0,
  kSoilClassCohesive = 1,
  kSoilClassCohesionless = 2,
  kSoilClassRock = 3,
  kSoilClassUserInput = 4,
  kSoilClassElasticSubgrade = 5,
};

// Class of `layer`'s criterion; a cemented silt counts as cohesive when its strength at the
// interface point is positive, as cohesionless otherwise.
std::int32_t fn_Soil_Class(const SoilInput& soil, int layer, double strength_at_interface);

// Input Data Error 60: two profile points of a layer at the same depth (interpolation at depth x).
void Input_Error_60(Run& run, double x);

// A real as list-directed output writes it (25 columns, 17 significant digits), for the internal
// error dumps of the profile lookups.
std::string List_Directed_Real(double x);

// Undrained cohesion (or rock strength) at depth x; sets `b_AtNode` and `b_AtTip`.
double fn_c(Run& run, double x);

// Averages from the ground surface down to x.
double fn_AvgCohesion(Run& run, double x);
double fn_AvgEffUnitWeight(Run& run, double x);

// Epsilon-50, J and friction angle (degrees) at x; 0 below the profile (friction angle: input
// error).
double fn_Eps50(const Run& run, double x);
double fn_J(const Run& run, double x);
double fn_Phi(Run& run, double x);

// p-multiplier and y-multiplier at distance s along the pile; 1 where the table does not reach.
double fn_pMultiplier(const Run& run, double s);
double fn_yMultiplier(const Run& run, double s);

// Columns of the sand coefficient table.
enum SandCoefficient : std::int32_t {
  kSandAStatic = 0,
  kSandBStatic = 1,
  kSandACyclic = 2,
  kSandBCyclic = 3,
};

// A or B factor of the sand criteria at z = depth / diameter.
double fn_Table_Lookup(SandCoefficient column, double z);

// Static and cyclic coefficients of stiff clay with free water at z = depth / diameter.
double fn_As(double z);
double fn_Ac(double z);

} // namespace kavro
