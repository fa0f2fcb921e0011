// The section properties report: the "Dimensions and Properties" block of every concrete and
// steel section type and the strand details of prestressed sections, written before the
// section's capacities and moment-curvature relation are computed.
//
// Material strengths and moduli are shown in the units the section analysis works in: ksi for
// USCS (the input holds psi), kPa for SI. Dimensions are in inches or metres.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/run.h"
#include "input/line_reader.h" // Trim_Right

namespace kavro {

// Unit labels of the section reports, each an 8-character text padded with blanks.
struct SectionUnitLabels {
  std::string_view length;
  std::string_view stress;
  std::string_view force;
  std::string_view curvature;
  std::string_view area;
  std::string_view inertia;
  std::string_view moment;
  std::string_view stiffness;
};

// The labels of unit system `IUNITS`; GENERAL runs get labels in the user's F and L.
SectionUnitLabels Section_Unit_Labels(std::int32_t IUNITS);

// Strengths and moduli of a section in the units of the section analysis.
struct SectionMaterials {
  double fc = 0.0;        // concrete compressive strength
  double fy = 0.0;        // bar yield stress
  double Es = 0.0;        // bar modulus
  double fy_casing = 0.0; // casing (or pipe) yield stress
  double E_casing = 0.0;
  double fy_core = 0.0; // steel core yield stress
  double E_core = 0.0;
};

SectionMaterials Section_Materials(const PileSectionRecord& section, std::int32_t IUNITS);

// Total area of the bars of a section: the sum of the bar areas of its bar table.
double fn_Total_Bar_Area(const PileSectionRecord& section);

// Writes the properties block of section `s` when its type is 0 to 10 (with the strand details
// for types 5 to 10); other types have no block.
void Write_Section_Properties(Run& run, std::int32_t s);

// The bars of section `s` as written after its capacities: the table of bars entered one by one
// of a rectangular pile, the bar positions of the drilled shafts; nothing for other types.
void Write_Section_Bars(Run& run, std::int32_t s);

} // namespace kavro
