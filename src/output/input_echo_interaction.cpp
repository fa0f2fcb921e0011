// Echo of the soil-interaction tables (p-y modifiers for group action, soil movements, the shear
// curve at the pile tip) and of the depths of the reported p-y curves, with their checks
// against the pile and the ground surface.
#include <algorithm>
#include <cstdint>

#include "input/interaction_reader.h"
#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

void Echo_PY_Modifiers(Run& run) {
  const std::int32_t n = run.data.options.i_NumPYMultipliers;
  if (n <= 0) return;
  Channel& report = run.rc.report;
  put(report, R"((/,/,/,80("-"),/,19X,"p-y Modification Factors for Group Action",/,80("-"),/))");
  // The header reports the full input count, but the rows below stop at kMaxPYMultipliers, so a
  // count above that capacity prints fewer rows than it announces.
  put(report, R"(("Distribution of p-y modifiers with depth defined using ",I0," points",/))", n);
  put(report, R"(("Point      Depth X         p-mult         y-mult"))");
  put(report, R"((" No.          ",A))", Echo_Units(run.units).pile_length);
  put(report, R"(("-----     ----------     ----------     ----------"))");
  const std::int32_t rows = std::min(n, kMaxPYMultipliers);
  // Tables are indexed from 1, so row i of the report is element i of PYModifierTable; with n = 3,
  // rows 1, 2 and 3 are printed.
  for (std::int32_t i = 1; i <= rows; ++i) {
    const PYModifierRow& row = run.data.interaction.PYModifierTable[i];
    // I3 gives the point number in three columns, F17.3 gives the depth in 17 columns with three
    // decimals, and each F15.4 field gives one multiplier with four decimals.
    put(report, "(I3,F17.3,F15.4,F15.4)", i, row.depth, row.p_multiplier, row.y_multiplier);
  }
}

void Echo_Soil_Movements(Run& run) {
  const InteractionInput& ia = run.data.interaction;
  // A single point cannot describe a profile with depth, so the table appears only from two points
  // upward; one point or none leaves the section out.
  if (ia.i_NumSoilMovePoints <= 1) return;
  Channel& report = run.rc.report;
  put(report,
      R"((/,/,/,80("-"),/,29X,"Lateral Soil Movements",/,80("-"),/,/,)"
      R"("Profile of soil movement with depth defined using ",I0," points",/,/,)"
      R"("Point       Depth X     Soil Movement",/," No.",T16,A2,T31,A2,/,)"
      R"("-----     ----------    -------------"))",
      ia.i_NumSoilMovePoints, run.units.long_length, run.units.length);
  // The count is clamped to the table's capacity so the loop never reads past SoilMovementProfile,
  // while the heading still shows the full count.
  const std::int32_t n = std::min(ia.i_NumSoilMovePoints, kMaxSoilMovePoints);
  for (std::int32_t i = 1; i <= n; ++i) {
    const SoilMovePoint& point = ia.SoilMovementProfile[i];
    put(report, "(I3,2X,2F15.5)", i, point.depth, point.movement);
  }
}

void Echo_Tip_Shear(Run& run) {
  const InteractionInput& ia = run.data.interaction;
  if (ia.i_NumTipShearPoints <= 0) return;
  Channel& report = run.rc.report;
  put(report,
      R"((/,/,/,80("-"),/,22X,"Shear Resistance Curve at Pile Tip ",/,80("-"),/,/,)"
      R"("Point     Displacement     Tip Shear Force",/," No.",T16,A2,T36,A,/,)"
      R"("-----     ------------     ---------------"))",
      run.units.length, Echo_Units(run.units).force);
  // Like the other tables, the rows stop at kMaxTipShearPoints whatever the input count.
  const std::int32_t n = std::min(ia.i_NumTipShearPoints, kMaxTipShearPoints);
  // Three decimals resolve a thousandth of an inch; a displacement in metres needs five.
  const bool metres = run.data.options.IUNITS == kUnitsSI;
  const std::string_view layout = metres ? "(I4,5X,F10.5,10X,F10.3)" : "(I4,5X,F10.3,10X,F10.3)";
  for (std::int32_t i = 1; i <= n; ++i) {
    const TipShearPoint& point = ia.TipShearCurve[i];
    put(report, layout, i, point.displacement, point.shear);
  }
  // The curve is checked only after its rows are printed, and only when it has at least one point,
  // since the early return skips both the table and the check.
  Check_Tip_Shear_Curve(run.data, run.rc);
}

namespace {

// Prints the y-values carried by one output depth; the caller reaches it only when that depth has
// a positive count.
void Echo_Output_Y_Values(Channel& report, const PyOutputDepthRecord& record, std::int32_t i,
                          const EchoUnits& u) {
  put(report, R"(("User-specified y-values for p-y curve ",I0," at ",F8.3," ",A,/))", i,
      record.depth, u.pile_length);
  put(report, R"(("Point          y-value    "))");
  put(report, R"((" No.              ",A))", u.section_length);
  put(report, R"(("-----     ----------------"))");
  const std::int32_t n = std::min(record.i_NumYValues, kMaxPYOutputYValues);
  for (std::int32_t k = 1; k <= n; ++k) {
    // The trailing $ keeps the line open, so the blanks and the value written next continue the
    // same line until End_Line closes it.
    put(report, "(I3,$)", k);
    Write_Blanks(report, 7);
    Write_Real(report, record.y_values[k], 12);
    End_Line(report);
  }
  // The extra End_Line leaves a blank line between the lists of successive depths.
  End_Line(report);
}

} // namespace

void Echo_PY_Output_Depths(Run& run) {
  // The whole section, heading included, depends on the print flag.
  if (!run.data.options.b_PrintPYCurves) return;
  Channel& report = run.rc.report;
  const InteractionInput& ia = run.data.interaction;
  const double Xgs = run.data.soil.Xgs;
  const EchoUnits u = Echo_Units(run.units);
  put(report, R"((/,/,/,80("-"),/,19X,"Specified Depths for Output of p-y Curves",/,80("-"),/))");
  // The heading is printed before the check, so when the check fails the report shows the heading
  // with nothing below it.
  if (!Check_PY_Output_Depths(run.data, run.data.sections.PileLength, Xgs, run.rc)) return;
  put(report,
      R"(("Lateral load-transfer (p-y) curves are computed and output at ",I0,)"
      R"(" depths."))",
      ia.i_NumPYOutputDepths);
  put(report, R"(("(Note that these curves are independent from the curves used at nodal )"
              R"L(point depths)",//))L");
  put(report, R"(("Depth      Depth Below Pile Head      Depth Below Ground Surface      )"
              R"(Number of Specified"))");
  put(report, R"((" No.",T22,A,T49,A,T76,"y-Values"))", u.pile_length, u.pile_length);
  put(report, R"(("-----      ---------------------      --------------------------      )"
              R"(-------------------"))");
  const std::int32_t n = std::min(ia.i_NumPYOutputDepths, kMaxPYOutputDepths);
  for (std::int32_t i = 1; i <= n; ++i) {
    const PyOutputDepthRecord& record = ia.PyOutputDepth[i];
    // The third column measures from the ground surface: a record at depth 10.0 with Xgs = 2.5
    // prints 7.5, and a depth above the ground prints as negative.
    put(report, "(I3,F22.3,F27.3,I27)", i, record.depth, record.depth - Xgs, record.i_NumYValues);
  }
  put(report, R"((/,"Depth of ground surface below top of pile = ",F10.2,1X,A))", Xgs,
      u.pile_length);
  put(report, R"(("If number of specifed y-values is 0 then 17 default y-values are used for )"
              R"(output",/))");
  // A second pass over the same clamped range prints the y-value lists after the summary table,
  // skipping depths whose count is zero or negative.
  for (std::int32_t i = 1; i <= n; ++i) {
    if (ia.PyOutputDepth[i].i_NumYValues > 0) {
      Echo_Output_Y_Values(report, ia.PyOutputDepth[i], i, u);
    }
  }
}

} // namespace kavro
