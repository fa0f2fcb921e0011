// The report block that lists the bars of a section as the section computations use them.
#include <cmath>

#include "input/options.h"
#include "output/report_format.h"
#include "section/reinforcement_layout.h"

namespace kavro {

namespace {

// A coordinate that is zero up to round-off prints as a plain zero.
void Write_Coordinate(Channel& report, double v) {
  // Coordinates within 1e-5 of zero, such as a computed bar position of 3e-7, print as a fixed
  // zero text instead of going through Write_Real.
  if (std::abs(v) <= 9.9999e-6) {
    put(report, R"(("     0.00000",$))");
  } else {
    Write_Real(report, v, 12);
  }
}

void Write_Heading(Channel& report, std::int32_t IUNITS) {
  put(report, R"(("Reinforcing Bar Dimensions and Positions Used in Computations:",/))");
  put(report, R"(("     Bar          Bar Diam.      Bar Area          X              Y     "))");
  // The unit line follows IUNITS; any value other than SI or General falls through to the inch
  // headings.
  if (IUNITS == kUnitsSI) {
    put(report, R"(("    Number         meters         sq. m.         meters         meters  "))");
  } else if (IUNITS == kUnitsGeneral) {
    put(report, R"(("    Number           L            sq. L            L              L     "))");
  } else {
    put(report, R"(("    Number         inches         sq. in.        inches         inches  "))");
  }
  put(report, R"(("  ----------     ----------     ----------     ----------     ----------"))");
}

void Write_Spacing(Channel& report, const BarRows& bars, std::int32_t num_bars,
                   double aggregate_size, std::int32_t IUNITS) {
  // The helper returns the smallest nonzero clear spacing together with the numbers of the two
  // bars that have it, and both are printed on one line.
  const BarSpacing s = fn_Min_Clear_Bar_Spacing(bars, num_bars);
  put(report, R"(("Minimum spacing between any two bars not equal to zero = ",$))");
  Write_Real(report, s.spacing, 12);
  const char* unit = IUNITS == kUnitsSI        ? " meters between Bars "
                     : IUNITS == kUnitsGeneral ? " L between Bars "
                                               : " inches between Bars ";
  put(report, R"((A,I0," and ",I0,/))", unit, s.bar_i, s.bar_j);
  // The ratio is printed only when an aggregate size was given; a zero size skips it rather than
  // dividing by zero.
  if (aggregate_size != 0.0) {
    put(report, R"(("Spacing to aggregate size ratio = ",$))");
    Write_Real(report, s.spacing / aggregate_size, 12);
    End_Line(report);
    End_Line(report);
  }
}

} // namespace

void Write_Bar_Positions_Report(RunControl& rc, const BarRows& bars, std::int32_t num_bars,
                                bool positions_computed, double aggregate_size,
                                std::int32_t IUNITS) {
  // With no bars nothing is written, not even the heading.
  if (num_bars < 1) return;
  // The count is clamped to kMaxBars so the 1-based loop below never reads past the bar rows.
  if (num_bars > kMaxBars) num_bars = kMaxBars;
  Channel& report = rc.report;
  Write_Heading(report, IUNITS);
  // Bars are numbered from 1, matching the 1-based indexing of the BarRows arrays.
  for (std::int32_t i = 1; i <= num_bars; ++i) {
    put(report, R"((I7,$))", i);
    Write_Blanks(report, 8);
    Write_Real(report, bars.diameter[i], 12);
    Write_Blanks(report, 3);
    Write_Real(report, bars.area[i], 12);
    Write_Blanks(report, 3);
    Write_Coordinate(report, bars.x[i]);
    Write_Blanks(report, 3);
    Write_Coordinate(report, bars.y[i]);
    End_Line(report);
  }
  End_Line(report);
  End_Line(report);
  // The note only reports where the positions came from; the listed values are printed the same
  // way in both cases.
  if (positions_computed) {
    put(report, R"(("NOTE: The positions of the above rebars were computed by Kavro",/))");
  } else {
    put(report, R"(("NOTE: The positions of the above rebars were input by the user",/))");
  }
  // A spacing needs a pair of bars, so a single bar skips this block.
  if (num_bars >= 2) Write_Spacing(report, bars, num_bars, aggregate_size, IUNITS);
}

} // namespace kavro
