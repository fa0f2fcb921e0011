// Checks of the tip shear curve, the p-y output depths and the p-y modifier table against the
// pile, made while the input is echoed (values still in the units of the file).
#include <cstdint>
#include <string_view>

#include "input/interaction_reader.h"

namespace kavro {

namespace {

// Writes an input error to the run message file, then to the report.
template <class... Values>
void Put_Error(RunControl& rc, std::string_view layout, const Values&... values) {
  // Both files get the same layout and values, the run message file first.
  put(rc.messages, layout, values...);
  put(rc.report, layout, values...);
}

// Input error 50 names the first failing point. Its status, like every stop below, is the error
// number plus 100.
void Stop_Tip_Shear_Point(RunControl& rc, std::int32_t point) {
  Put_Error(rc,
            R"(("**** Input Data Error No. 50 ****",/,/,)"
            R"("Problem:   The input data for shear resistance at the pile tip appears to be )"
            R"(in error at point ",I0,".",/,/,)"
            R"("Solution:  Check that the first point is (0,0) and that the x-values )"
            R"(sucessively increase in deflection and magnitude."))",
            point);
  Error_Stop(rc, "INP00050", 150);
}

// Depth unit of the input file: feet, metres or the user's length.
std::string_view File_Depth_Unit(std::int32_t units) {
  // Any unit code other than USCS or SI is shown as the user's length "L".
  if (units == kUnitsUSCS) return "ft";
  if (units == kUnitsSI) return "m";
  return "L";
}

// The depth is still in file units, which is why the unit text comes from the file's unit code and
// not from the computation units.
void Stop_Depth_Below_Tip(RunControl& rc, std::int32_t point, double depth, std::int32_t units) {
  Put_Error(rc,
            R"(("**** Input Data Error No. 30 ****",/,/,)"
            R"("Problem:  Printing of a p-y curve was specified below the pile tip.",/,/,)"
            R"("Solution:  Specify printing depths only for depths above the pile tip.",/,/,)"
            R"("Input Point ",I0," at ",F7.2,A3," was not printed because it is below the )"
            R"(pile tip."))",
            point, depth, File_Depth_Unit(units));
  Error_Stop(rc, "INP00030", 130);
}

void Stop_Depth_Above_Ground(RunControl& rc) {
  Put_Error(rc, R"(("**** Input Data Error No. 29 ****",/,/,)"
                R"("Problem:  A depth above the ground surface was specified for the printing",/,)"
                R"("of a p-y curve.",/,/,)"
                R"("Solution:  Specify a depth between the ground surface and pile tip.",/))");
  Error_Stop(rc, "INP00029", 129);
}

void Stop_Multiplier_Above_Ground(RunControl& rc, double first_depth, double Xgs) {
  Put_Error(rc,
            R"(("**** Input Data Error No. 21 ****",/,/,)"
            R"("Problem:  The depth for the first data for p-multipliers is ",/,)"
            R"("          located at ",ES12.4," below the top of the pile.",/,)"
            R"("          The ground surface is located at ",ES12.4,".",/,)"
            R"("Solution:  Correct the input data so that the first depth for ",/,)"
            R"("          the p-multiplier data is the same as the elevation as the ",/,)"
            R"("          ground surface."))",
            first_depth, Xgs);
  Error_Stop(rc, "INP00021", 121);
}

} // namespace

// A curve with no points passes. Otherwise the first displacement must be exactly zero and each
// later one strictly larger. Shear values are not checked. Example: displacements 0, 0.1, 0.1 fail
// at point 3.
bool Check_Tip_Shear_Curve(const ProblemData& pd, RunControl& rc) {
  const InteractionInput& ia = pd.interaction;
  const std::int32_t n = ia.i_NumTipShearPoints;
  if (n < 1) return true;
  // The curve must start at the undisplaced tip.
  if (ia.TipShearCurve[1].displacement != 0.0) {
    Stop_Tip_Shear_Point(rc, 1);
    return false;
  }
  for (std::int32_t i = 2; i <= n; ++i) {
    if (ia.TipShearCurve[i].displacement <= ia.TipShearCurve[i - 1].displacement) {
      Stop_Tip_Shear_Point(rc, i);
      return false;
    }
  }
  return true;
}

// Depths are checked in their stored order, and for each depth the tip test comes before the
// ground test. A depth equal to the pile length passes.
bool Check_PY_Output_Depths(const ProblemData& pd, double pile_length, double Xgs, RunControl& rc) {
  if (!pd.options.b_PrintPYCurves) return true;
  const InteractionInput& ia = pd.interaction;
  for (std::int32_t i = 1; i <= ia.i_NumPYOutputDepths; ++i) {
    const double depth = ia.PyOutputDepth[i].depth;
    if (depth > pile_length) {
      Stop_Depth_Below_Tip(rc, i, depth, pd.options.IUNITS);
      return false;
    }
    // The test against zero also rejects depths above the pile head when Xgs is negative.
    if (depth < Xgs || depth < 0.0) {
      Stop_Depth_Above_Ground(rc);
      return false;
    }
  }
  return true;
}

// Only the first row of the table is checked; later rows may lie at any depth.
bool Check_PY_Multiplier_Depth(const ProblemData& pd, double Xgs, RunControl& rc) {
  if (pd.options.i_Analysis_Type == kAnalysisEIOnly) return true;
  if (pd.options.i_NumPYMultipliers <= 0) return true;
  const double first_depth = pd.interaction.PYModifierTable[1].depth;
  // A first depth equal to Xgs or below it passes.
  if (first_depth < Xgs) {
    Stop_Multiplier_Above_Ground(rc, first_depth, Xgs);
    return false;
  }
  return true;
}

} // namespace kavro
