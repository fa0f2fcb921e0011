// The blocks of the input echo, one function per report block, and the few helpers they share.
//
// Every block writes through the record writer with the layouts of its lines; a property line is
// a label layout ending at "= " and `$`, the value in 12 columns by `Write_Real`, then its unit.
// The blocks that carry a check return after writing its error and setting the run status; the
// caller tests `failed(run.rc)`.
#pragma once

#include <string_view>

#include "engine/run.h"

namespace kavro {

// Unit texts of the run as printed after numbers: the unit labels without their padding.
struct EchoUnits {
  std::string_view pile_length;     // ft, m, L
  std::string_view section_length;  // in, m, L
  std::string_view force;           // lbs, kN, F
  std::string_view material_stress; // psi, kPa, F/L2
  std::string_view soil_stress;     // psf, kPa, F/L2
  std::string_view unit_weight;     // pcf, kN/m3, F/L3
  std::string_view subgrade;        // pci, kN/m3, F/L3
  std::string_view moment;          // in-lb, kN-m, F-L
};

EchoUnits Echo_Units(const UnitLabels& labels);

// A label layout such as R"(("   Section Length  ",T56,"= ",$))", the value, then " unit".
void Echo_Property(Channel& report, std::string_view label_layout, double value,
                   std::string_view unit);

// Writes a message to the run message file, then to the report (the order of most checks).
template <class... Values>
void Echo_Error(RunControl& rc, std::string_view layout, const Values&... values) {
  put(rc.messages, layout, values...);
  put(rc.report, layout, values...);
}

// Title, program options, the tolerance reset and the loading type (with its cycle check).
void Echo_Title(Run& run);
void Echo_Program_Options(Run& run);
void Echo_Loading_Type(Run& run);

// Pile length, ground surface and diameter profile; the sections; the profile checks.
void Echo_Pile_Geometry(Run& run);
void Echo_Sections(Run& run);
void Check_Profile_Diameters(Run& run);
void Check_Profile_Point_Count(Run& run);

// Control data of the special analyses, slope and batter.
void Echo_Stiffness_Control(Run& run);
void Echo_Pushover_Control(Run& run);
void Echo_Buckling_Control(Run& run);
void Echo_Slope_And_Batter(Run& run);

// Soil layers (made contiguous first), their warnings, and the summary table of properties.
void Make_Layers_Contiguous(SoilInput& soil);
void Echo_Soil_Layers(Run& run);
void Check_Unit_Weights(Run& run);
void Echo_Soil_Summary(Run& run);
void Check_Soil_Below_Pile_Tip(Run& run);

// p-y modifiers, soil movements, distributed load, pile-head loads, tip shear, p-y output depths.
void Echo_PY_Modifiers(Run& run);
void Echo_Soil_Movements(Run& run);
void Echo_Distributed_Load(Run& run);
void Echo_Pile_Head_Loads(Run& run);
void Echo_Tip_Shear(Run& run);
void Echo_PY_Output_Depths(Run& run);

} // namespace kavro
