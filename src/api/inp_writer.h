// The writer of the input data file from the input model: one function per family of blocks,
// each appending the lines of its blocks in the layout the reader expects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "api/input_json_fields.h"
#include "input/problem_data.h"

namespace kavro::input_json {

// The text being written and the unit system of the file. When `line_paths` is set, each line
// written records there the JSON path of the object or value it holds (`path` at that moment), so
// that an input error found at a line of the file can name the value of the JSON input.
struct InpText {
  std::string out;
  std::int32_t units = 0;
  std::string path;
  std::vector<std::string>* line_paths = nullptr;

  void line(std::string_view text) {
    out += text;
    out += '\n';
    if (line_paths != nullptr) line_paths->push_back(path);
  }
  // A free-format record: the items separated by one blank.
  void record(std::initializer_list<std::string> items) {
    bool first = true;
    for (const std::string& item : items) {
      if (!first) out += ' ';
      out += item;
      first = false;
    }
    out += '\n';
    if (line_paths != nullptr) line_paths->push_back(path);
  }
  // The file's value of a stored real, as text.
  std::string real(double stored, Stored kind = Stored::AsRead) const {
    return Format_Real(File_Value(stored, kind, units));
  }
};

inline std::string Int_Text(std::int64_t value) { return std::to_string(value); }

void Write_Sections_Block(InpText& t, const SectionInput& sections);
void Write_Soil_Layers_Block(InpText& t, const SoilInput& soil);
// Tip shear, batter and slope, and p-y multipliers: the blocks between SOIL LAYERS and the LRFD
// blocks. Each only when the model needs it.
void Write_Soil_Interaction_Blocks(InpText& t, const ProblemData& pd);
// Soil movements, p-y output depths and the control blocks of the special analyses: the blocks
// after LOADING. Each only when the model needs it.
void Write_Analysis_Blocks(InpText& t, const ProblemData& pd);

} // namespace kavro::input_json

namespace kavro::input_json {

// Columns 15-20 of the loading type line: the number of cycles in at most six characters,
// right-justified; longer than six when no form of the value fits.
std::string Cycles_Field(double cycles);

} // namespace kavro::input_json
