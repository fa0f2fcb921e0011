// Line helpers shared by the readers of the SECTIONS block.
//
// Most lines of the block hold one value. Section dimensions of an SI file are given in
// millimetres (areas in mm2, moments of inertia in mm4) and are stored in metres as they are read;
// lengths along the pile, strengths, moduli, forces and moments are stored as given.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/section_data.h"

namespace kavro {

// How a value of an SI file is scaled when it is read.
enum class SectionUnit { Plain, Length, Area, Inertia };

// A one-value line stored into a member of the section record.
struct SectionLine {
  double PileSectionRecord::*member;
  SectionUnit unit;
  std::string_view what; // names the value in the message of a missing or unreadable line
};

// Reads a line holding one integer.
bool Read_Int_Line(InputReader& in, RunControl& rc, std::string_view what, std::int32_t& value);

// The largest magnitude of a one-value line of the SECTIONS block, in file units: far beyond any
// real pile, small enough that products of a few section values stay finite.
inline constexpr double kMaxSectionValue = 1.0e20;

// Reads a line holding one real, scaled to metres, m2 or m4 in SI files; a value beyond
// kMaxSectionValue in magnitude is input error 83.
bool Read_Real_Line(InputReader& in, RunControl& rc, std::string_view what, SectionUnit unit,
                    std::int32_t IUNITS, double& value);

// Reads the lines in order into `section`; stops at the first failure.
bool Read_Section_Lines(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                        PileSectionRecord& section, std::span<const SectionLine> lines);

// Scales an SI section dimension read from the file.
double SI_Section_Value(double value, SectionUnit unit, std::int32_t IUNITS);

// Writes an input error of the section input to the report and stops the run with "INP00095".
template <class... Values>
void Stop_Section_Input(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.report, layout, values...);
  Error_Stop(rc, "INP00095", 195);
}

} // namespace kavro
