// Conversion of the input to computation units.
#include "input/unit_conversion.h"

#include "input/interaction_reader.h"
#include "input/section_reader.h"
#include "input/soil_reader.h"

namespace kavro {

void Convert_Input_Units(ProblemData& pd) {
  if (pd.b_UnitsConverted) return;
  pd.b_UnitsConverted = true;
  if (pd.options.IUNITS != kUnitsUSCS) return;
  // Each block converts its own members; the loads are already in pounds and inch-pounds.
  Convert_Section_Units(pd);
  Convert_Soil_Units(pd);
  Convert_Interaction_Units(pd);
}

}  // namespace kavro
