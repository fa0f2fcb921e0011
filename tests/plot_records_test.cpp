// Plot-file records: numeric fields at fixed positions, label from column 105 (or 81).
#include "output/plot_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/options.h"

namespace kavro {
namespace {

// The fields, blanks up to column 104, then the label from column 105.
std::string At105(const std::string& fields, const std::string& label) {
  // Pads the fields with blanks to 104 characters so the label starts at column 105, so fields
  // must be at most 104 characters long; "    0" gets 99 blanks, as the plot-file checks in the
  // stiffness tests also expect.
  return fields + std::string(104 - fields.size(), ' ') + label + "\n";
}

// One record check: a name reported on failure, a call that writes the record into a channel, and
// the exact text expected, newline included.
struct RecordCase {
  const char* name;
  std::function<void(Channel&)> write;
  std::string expected;
};

// Checks each plot-record writer's exact text, including field widths, exponent form, blank
// padding and label position.
TEST(PlotRecords, FieldsAndLabels) {
  const RecordCase cases[] = {
      {"line 6 empty", [](Channel& c) { Write_Plot_Line6_Empty(c); },
       At105("    0", "Line 6 : number of output p-y curves")},
      // I5 then 75X: the label starts at column 81.
      {"line 6", [](Channel& c) { Write_Plot_Line6(c, 3); },
       "    3" + std::string(75, ' ') + "Line 6 : number of output p-y curves\n"},
      {"line 9", [](Channel& c) { Write_Plot_Line9(c, 4, 101, kUnitsUSCS); },
       At105("    4  101    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI")},
      {"line 10 USCS",
       [](Channel& c) {
         // Six 15-wide fields with seven mantissa digits make 90 characters, so At105 adds 14
         // blanks; the 7 shows right-aligned in the label as "(  7)".
         Write_Plot_Line10(c, 7, {72.0, 0.25, -15000.0, 1234.5, -0.0625, 1.44E+10}, kUnitsUSCS);
       },
       At105("  7.2000000E+01  2.5000000E-01 -1.5000000E+04  1.2345000E+03 -6.2500000E-02"
             "  1.4400000E+10",
             "Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)")},
      // General units take the SI label.
      {"line 10 general",
       [](Channel& c) {
         // The three-digit record number fills the label's count as "(123)".
         Write_Plot_Line10(c, 123, {1.0, 0.0, 0.0, 0.0, 0.0, 2.0}, kUnitsGeneral);
       },
       At105("  1.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00"
             "  2.0000000E+00",
             "Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)")},
      {"line 11 empty", [](Channel& c) { Write_Plot_Line11_Empty(c, 2); },
       At105("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 2")},
      {"line 11 LRFD", [](Channel& c) { Write_Plot_Line11_Empty_LRFD(c, 12); },
       At105("    0", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 12")},
      {"line 13 SI",
       [](Channel& c) { Write_Plot_Line13(c, 10.0, 0.01, -25.0, 10.5, -0.002, kUnitsSI); },
       At105("  1.0000000E+01  1.0000000E-02 -2.5000000E+01  1.0500000E+01 -2.0000000E-03",
             "Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)")},
      // No label column: the label follows the eighth field after two blanks; magnitudes only.
      {"line 15",
       [](Channel& c) {
         // The written fields are magnitudes: -1.0 appears as 1.0000000E+00 and -0.5 as
         // 5.0000000E-01; eight fields are 120 characters, past column 104, so the label follows
         // directly.
         Write_Plot_Line15(c, {-1.0, 2.0, 3.0, -4.0, 5.0, 6.0, -0.5, -0.25});
       },
       "  1.0000000E+00  2.0000000E+00  3.0000000E+00  4.0000000E+00  5.0000000E+00"
       "  6.0000000E+00  5.0000000E-01  2.5000000E-01  Line 15: V, M, K22, K23, K32, K33, "
       "ytop, theta\n"},
      {"line 16 empty", [](Channel& c) { Write_Plot_Line16_Empty(c); },
       At105("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type")},
      {"line 18 empty", [](Channel& c) { Write_Plot_Line18_Empty(c); },
       At105("    0  0.0000000E+00  0.0000000E+00",
             "Line 18: Number of buckling points computed, Vtop, Mtop")},
  };
  // Each case gets a fresh channel, so one case's text never carries into the next comparison.
  for (const RecordCase& c : cases) {
    Channel plot;
    c.write(plot);
    EXPECT_EQ(plot.text, c.expected) << c.name;
  }
}

} // namespace
} // namespace kavro
