// Choices about the form in which the input model is written.
#include "api/input_json_model.h"

#include <cmath>

namespace kavro::input_json {

// Both +0 and -0 compare equal to 0.0, so std::signbit is what sets them apart: -0.0 gives false.
// A NaN fails the equality and also gives false.
bool Is_Positive_Zero(double x) { return x == 0.0 && !std::signbit(x); }

// Computed bar positions are tested first, so a section with them is "circle" whatever its bar
// count or steel values. Otherwise a single non-+0 steel value is enough for "list". Example:
// NumBars 0 with RebarModulus -0.0 gives List.
Rebar_Arrangement Rebar_Arrangement_Of(const PileSectionRecord& s) {
  if (s.b_BarPositionsComputed) return Rebar_Arrangement::Circle;
  // A bar list of no bars differs from "No rebar" only by its steel properties.
  if (s.NumBars > 0 || !Is_Positive_Zero(s.RebarYieldStress) || !Is_Positive_Zero(s.RebarModulus)) {
    return Rebar_Arrangement::List;
  }
  return Rebar_Arrangement::None;
}

// None, and any value outside the three enumerators, falls out of the switch to "none".
std::string_view Rebar_Arrangement_Name(Rebar_Arrangement a) {
  switch (a) {
  case Rebar_Arrangement::Circle:
    return "circle";
  case Rebar_Arrangement::List:
    return "list";
  case Rebar_Arrangement::None:
    break;
  }
  return "none";
}

// Tries each arrangement against its name with an exact, case-sensitive comparison. When no name
// matches, `a` is left untouched and false is returned.
bool Rebar_Arrangement_Of_Name(std::string_view name, Rebar_Arrangement& a) {
  for (Rebar_Arrangement candidate :
       {Rebar_Arrangement::None, Rebar_Arrangement::Circle, Rebar_Arrangement::List}) {
    if (Rebar_Arrangement_Name(candidate) == name) {
      a = candidate;
      return true;
    }
  }
  return false;
}

// Any loading type other than the five named constants, 0 included, gets the generic keys
// "condition_1" and "condition_2".
Head_Condition_Keys Head_Condition_Keys_Of(std::int32_t loading_type) {
  switch (loading_type) {
  case kShearAndMoment:
    return {"shear", "moment"};
  case kShearAndSlope:
    return {"shear", "slope"};
  case kShearAndRotStiffness:
    return {"shear", "rotational_stiffness"};
  case kDeflectionAndMoment:
    return {"deflection", "moment"};
  case kDeflectionAndSlope:
    return {"deflection", "slope"};
  default:
    return {"condition_1", "condition_2"};
  }
}

// A count outside 1..kMaxLoadCases is refused first, which keeps the 1-based loop below inside the
// load table.
bool Loads_Are_Thrusts_Only(const LoadInput& loads) {
  if (loads.i_NumLoads < 1 || loads.i_NumLoads > kMaxLoadCases) return false;
  const DistributedLoad& d = loads.distributed;
  if (d.i_NumDistLoadPoints != 0) return false;
  // Indices 1 and 2 of the 1-based depth and intensity tables, the two values a fresh model leaves
  // at +0.
  for (int j = 1; j <= 2; ++j) {
    if (!Is_Positive_Zero(d.depth[j]) || !Is_Positive_Zero(d.intensity[j])) return false;
  }
  for (int i = 1; i <= loads.i_NumLoads; ++i) {
    const PileHeadLoad& l = loads.load[i];
    if (l.i_LoadingType != 0 || !Is_Positive_Zero(l.Condition1) ||
        !Is_Positive_Zero(l.Condition2) || l.b_ComputeYtopVsLength) {
      return false;
    }
    // Equal neighbours pass; only a strict drop fails. Example: thrusts 10, 10, 30 pass, and 30,
    // 10 fail.
    if (i > 1 && loads.load[i - 1].AxialThrust > l.AxialThrust) return false;
  }
  return true;
}

bool Has_Loading(const LoadInput& loads) {
  const DistributedLoad& d = loads.distributed;
  return loads.i_NumLoads != 0 || d.i_NumDistLoadPoints != 0 || !Is_Positive_Zero(d.depth[1]) ||
         !Is_Positive_Zero(d.depth[2]) || !Is_Positive_Zero(d.intensity[1]) ||
         !Is_Positive_Zero(d.intensity[2]);
}

// Only the count and row 1 are examined. A single row of +0 depth and multipliers is the form
// "UsePYModifiers YES" leaves.
bool PY_Modifiers_Are_Option_Only(const AnalysisOptions& o, const InteractionInput& ia) {
  const PYModifierRow& row = ia.PYModifierTable[1];
  return o.i_NumPYMultipliers == 1 && Is_Positive_Zero(row.depth) &&
         Is_Positive_Zero(row.p_multiplier) && Is_Positive_Zero(row.y_multiplier);
}

bool Thrust_List_Is_Default(const LoadInput& loads) {
  return loads.i_NumLoads == 1 && Is_Positive_Zero(loads.load[1].AxialThrust);
}

// Only trailing blanks are removed. Leading blanks stay, and an all-blank name becomes empty text.
std::string Combination_Name_Text(const LRFDCombination& c) {
  std::string_view name = Combination_Name(c);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

bool Has_Batter_Or_Slope(const InteractionInput& ia) {
  return !Is_Positive_Zero(ia.GroundSlopeAngle) || !Is_Positive_Zero(ia.PileBatterAngle);
}

// A unit code of 0 is taken to mean that no OPTIONS block was read.
bool Has_Options(const AnalysisOptions& o) { return o.IUNITS != 0; }

} // namespace kavro::input_json
