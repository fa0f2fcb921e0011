// Shared by the JSON reader, the JSON writer and the input data file writer: the names of the
// coded choices, the tables that map JSON keys to members of the input model in the order of the
// file's lines, and the conversion between the values of the file and the values the reader
// stores.
//
// The reader stores most values as the file gives them; three kinds it converts while reading:
// SI section dimensions (millimetres to metres, mm2 to m2, mm4 to m4), SI soil movements
// (millimetres to metres) and the batter and slope angles (degrees to radians). The JSON form and
// the written file carry the file's values, so these are converted back with `File_Value`, which
// returns the shortest decimal that the reader turns into the stored value again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "input/problem_data.h"
#include "input/section_lines.h"

namespace kavro::input_json {

// How the reader turns a value of the file into the value it stores.
enum class Stored { AsRead, SectionLength, SectionArea, SectionInertia, Millimetres, Degrees };

// The value the reader stores for `file_value` in a file of unit system `units`.
double Stored_Value(double file_value, Stored kind, std::int32_t units);

// The shortest value of the file that the reader stores as `stored`.
double File_Value(double stored, Stored kind, std::int32_t units);

Stored Stored_Of(SectionUnit unit);

// Shortest text that reads back to the identical double; a form the reader accepts ("2.54e-07").
std::string Format_Real(double value);

// A coded choice and its JSON name.
struct Named {
  std::int32_t code;
  std::string_view name;
};

// Name of `code` in `table`; empty when the code has no name.
std::string_view Name_Of(std::span<const Named> table, std::int32_t code);
// Code of `name`; false when the table has no such name.
bool Code_Of(std::span<const Named> table, std::string_view name, std::int32_t& code);

extern const Named kUnitNames[3];
extern const Named kInteractionCodeNames[3];
extern const Named kSectionTypeNames[15];
extern const Named kElasticShapeNames[6];
extern const Named kSoilTypeNames[17];
extern const Named kHeadConditionNames[5];

// One real value of a section record, with its JSON key.
struct SectionField {
  std::string_view key;
  double PileSectionRecord::*member;
  SectionUnit unit;
};

// Dimension lines of a section type, in file order (length first).
std::span<const SectionField> Section_Dimension_Fields(std::int32_t type);

// Lines of an elastic section after its modulus, by shape, in file order; empty for no shape.
std::span<const SectionField> Elastic_Shape_Fields(std::int32_t shape);

bool Is_H_Pile(std::int32_t shape);

// The sub-blocks that follow the dimension lines of a section type.
bool Has_Concrete(std::int32_t type);
bool Has_Rebar(std::int32_t type);
bool Has_Strands(std::int32_t type);
bool Is_Elastic(std::int32_t type);

// Where one value of a soil property record goes.
enum class SoilTarget {
  UnitWeight,
  Column,
  SubgradeK,
  RockModulus,
  TestType,
  RockType,
  CurvePoints
};

struct SoilField {
  std::string_view key; // JSON key without its "_top" / "_bottom" ending
  SoilTarget target;
  ProfileColumn SoilProfile::*column = nullptr;
};

// Values of the top and bottom property records of a soil type, in file order; empty for a
// frozen soil layer (no records) and for a number that names no criterion.
std::span<const SoilField> Soil_Record_Fields(std::int32_t type);

inline bool Is_Integer_Target(SoilTarget t) {
  return t == SoilTarget::TestType || t == SoilTarget::RockType || t == SoilTarget::CurvePoints;
}

} // namespace kavro::input_json
