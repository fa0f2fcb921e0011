// Choices about the form in which the input model is written, shared by the JSON writer, the
// JSON reader and the input data file writer, so that all three agree on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "input/problem_data.h"

namespace kavro::input_json {

// How the bars of a concrete section are given: none ("No rebar", or a pattern line that names
// no pattern), on a circle, or bar by bar.
enum class Rebar_Arrangement { None, Circle, List };

Rebar_Arrangement Rebar_Arrangement_Of(const PileSectionRecord& s);
std::string_view Rebar_Arrangement_Name(Rebar_Arrangement a);
bool Rebar_Arrangement_Of_Name(std::string_view name, Rebar_Arrangement& a);

// JSON keys of the two pile-head conditions of a loading type 1..5.
struct Head_Condition_Keys {
  std::string_view first;
  std::string_view second;
};
Head_Condition_Keys Head_Condition_Keys_Of(std::int32_t loading_type);

// True when the load cases hold nothing but axial thrusts in ascending order (as the AXIAL
// THRUST LOADS block leaves them) and there is no distributed load: the block to write is then
// AXIAL THRUST LOADS rather than LOADING.
bool Loads_Are_Thrusts_Only(const LoadInput& loads);

// True when the LOADING block holds a load case or a distributed load point (otherwise the
// block is left out: a fresh run holds the same).
bool Has_Loading(const LoadInput& loads);

// True when the p-y modifier table is the one row of zeros that "UsePYModifiers YES" stands for
// without a GROUPEFF block (the block is then left out, and so is its progress line).
bool PY_Modifiers_Are_Option_Only(const AnalysisOptions& o, const InteractionInput& ia);

// True when the one thrust of a bending-stiffness-only run is the 0 that an AXIAL THRUST LOADS
// block with a count of 0 leaves (the block is then written with that count).
bool Thrust_List_Is_Default(const LoadInput& loads);

// The combination name without the blanks that pad it to 256 characters.
std::string Combination_Name_Text(const LRFDCombination& c);

// True when a batter or slope angle differs from a fresh +0 (so the block must be written).
bool Has_Batter_Or_Slope(const InteractionInput& ia);

// True when an OPTIONS block was read (it always sets the unit system).
bool Has_Options(const AnalysisOptions& o);

// True when `x` is +0 exactly (a -0 is printed with its sign and so is kept).
bool Is_Positive_Zero(double x);

} // namespace kavro::input_json
