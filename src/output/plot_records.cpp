// Records of the plot output file. The front end reads the numeric fields by position, so every
// layout here is fixed; the labels after T105 (or 75X) are commentary and are kept as they are.
#include "output/plot_records.h"

#include <cmath>
#include <string_view>

#include "input/options.h"

namespace kavro {

namespace {

// Any unit code other than kUnitsUSCS, including general units, selects the SI label.
bool Uses_US_Labels(std::int32_t units) { return units == kUnitsUSCS; }

} // namespace

// The flag is written as 1 or 0 because an I5 field takes an integer. The four values fill columns
// 1 to 20, and T105 moves the label to column 105 whatever the widths before it.
void Write_Plot_Line1(Channel& plot, std::int32_t analysis_type, std::int32_t units,
                      bool compute_kmatrix) {
  constexpr int kyl = 0; // not set by any input
  const int kmatrix_1t0f = compute_kmatrix ? 1 : 0;
  put(plot, R"((4I5,T105,"Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F"))",
      analysis_type, units, kyl, kmatrix_1t0f);
}

void Write_Plot_Line2(Channel& plot, std::int32_t num_sections) {
  put(plot, R"((I5,T105,"Line 2 : Total number of sections"))", num_sections);
}

// The literal "    0" is five characters wide, the same text that I5 gives for zero, so the front
// end reads a zero count in the numeric field.
void Write_Plot_Line6_Empty(Channel& plot) {
  put(plot, R"(("    0",T105,"Line 6 : number of output p-y curves"))");
}

void Write_Plot_Line6(Channel& plot, std::int32_t num_curves) {
  // 75X skips 75 columns after the five-column count, so this label starts at column 81, not 105.
  // The numeric field is identical to the empty form's.
  put(plot, R"((I5,75X,"Line 6 : number of output p-y curves"))", num_curves);
}

void Write_Plot_Line9(Channel& plot, std::int32_t num_loads, std::int32_t num_nodes,
                      std::int32_t units) {
  // Three I5 fields take columns 1 to 15, in argument order: loads, nodes, units.
  put(plot, R"((3I5,T105,"Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"))", num_loads,
      num_nodes, units);
}

void Write_Plot_Line10(Channel& plot, std::int32_t node, const NodePlotValues& v,
                       std::int32_t units) {
  if (Uses_US_Labels(units)) {
    put(plot,
        R"((6ES15.7,T105,"Line 10(",I3,") : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), )"
        R"#(EI(lb-in2)"))#",
        v.depth, v.y, v.M, v.V, v.p, v.EI, node);
  } else {
    put(plot,
        R"((6ES15.7,T105,"Line 10(",I3,") : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), )"
        R"#(EI(kN-m2)"))#",
        v.depth, v.y, v.M, v.V, v.p, v.EI, node);
  }
}

// I0 writes the load case number with no padding, so case 12 prints as "12" right after the label
// text.
void Write_Plot_Line11_Empty(Channel& plot, std::int32_t load_case) {
  put(plot, R"(("    0",T105,"Line 11: Num. points on Ytop vs. Length curve for load case ",I0))",
      load_case);
}

// Same zero field as the ordinary form; only the label text names the case as LRFD.
void Write_Plot_Line11_Empty_LRFD(Channel& plot, std::int32_t load_case) {
  put(plot,
      R"(("    0",T105,"Line 11: Num. points on Ytop vs. Length curve for LRFD load case ",I0))",
      load_case);
}

// The point count goes in an I5 field in the same columns as the empty form's literal zero.
void Write_Plot_Line11(Channel& plot, std::int32_t num_points, std::int32_t load_case) {
  put(plot, R"((I5,T105,"Line 11: Num. points on Ytop vs. pile length curve for load case ",I0))",
      num_points, load_case);
}

// Four ES15.7 fields fill columns 1 to 60 before the label; only the unit words in the label
// depend on `units`.
void Write_Plot_Line12(Channel& plot, double pile_length, double top_deflection, double max_moment,
                       double max_shear, std::int32_t units) {
  if (Uses_US_Labels(units)) {
    put(plot,
        R"((4ES15.7,T105,"Line 12: pile length (in), Ytop (in), Max Moment(in-lb), )"
        R"#(Max Shear(lbs)"))#",
        pile_length, top_deflection, max_moment, max_shear);
  } else {
    put(plot,
        R"#((4ES15.7,T105,"Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"))#",
        pile_length, top_deflection, max_moment, max_shear);
  }
}

// Five ES15.7 fields take columns 1 to 75, with the rotation in radians under both unit systems.
void Write_Plot_Line13(Channel& plot, double top_shear, double top_deflection, double max_moment,
                       double max_shear, double top_rotation, std::int32_t units) {
  if (Uses_US_Labels(units)) {
    put(plot,
        R"((5ES15.7,T105,"Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), )"
        R"#(Rotation(rad)"))#",
        top_shear, top_deflection, max_moment, max_shear, top_rotation);
  } else {
    put(plot,
        R"((5ES15.7,T105,"Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), )"
        R"#(Rotation(rad)"))#",
        top_shear, top_deflection, max_moment, max_shear, top_rotation);
  }
}

void Write_Plot_Line14(Channel& plot, std::int32_t num_points) {
  put(plot, R"((I5,T105,"Line 14: Number of stiffness matrix K-values computed"))", num_points);
}

// No T105 here: eight 15-column fields end at column 120, and the label follows after two spaces.
// Every value is written as its magnitude, so a V of -2.5 prints as 2.5000000E+00.
void Write_Plot_Line15(Channel& plot, const StiffnessPlotValues& v) {
  put(plot, R"((8ES15.7,"  Line 15: V, M, K22, K23, K32, K33, ytop, theta"))", std::fabs(v.V),
      std::fabs(v.M), std::fabs(v.K22), std::fabs(v.K23), std::fabs(v.K32), std::fabs(v.K33),
      std::fabs(v.top_deflection), std::fabs(v.top_rotation));
}

void Write_Plot_Line16_Empty(Channel& plot) {
  put(plot, R"((3I5,T105,"Line 16: Number pushover steps computed, pushover BC type"))", 0, 0, 0);
}

void Write_Plot_Line16(Channel& plot, std::int32_t num_free_head, std::int32_t num_fixed_head,
                       std::int32_t fixity) {
  put(plot,
      R"((3I5,T105,"Line 16: # free-head pushover steps computed, # fixed-head pushover steps )"
      R"(computed, pushover BC type"))",
      num_free_head, num_fixed_head, fixity);
}

// Two integer fields (point, condition) come first, then six ES15.7 values; the numeric part ends
// at column 100.
void Write_Plot_Line17_Pushover(Channel& plot, std::int32_t point, std::int32_t condition,
                                const PushoverPlotValues& v) {
  put(plot,
      R"((2I5,6ES15.7,T105,"Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax"))",
      point, condition, v.top_deflection, v.top_shear, v.max_moment, v.max_shear,
      v.depth_max_moment, v.depth_max_shear);
}

// The I5 count precedes the capacity, slope and intercept, so values start at column 6.
void Write_Plot_Line17_Buckling(Channel& plot, std::int32_t num_points, double capacity,
                                double slope, double intercept, std::int32_t units) {
  if (Uses_US_Labels(units)) {
    put(plot,
        R"((I5,3ES15.7,T105,"Line 17: Num. Buckling points, Buckling capacity (lbs), a slope, )"
        R"(b intercept"))",
        num_points, capacity, slope, intercept);
  } else {
    put(plot,
        R"((I5,3ES15.7,T105,"Line 17: Num. Buckling points, Buckling capacity (kN), a slope, )"
        R"(b intercept"))",
        num_points, capacity, slope, intercept);
  }
}

void Write_Plot_Line18(Channel& plot, double axial_thrust, double top_deflection, double max_moment,
                       double max_shear, std::int32_t units) {
  if (Uses_US_Labels(units)) {
    put(plot,
        R"((4ES15.7,T105,"Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), )"
        R"#(Max Shear(lbs)"))#",
        axial_thrust, top_deflection, max_moment, max_shear);
  } else {
    put(plot,
        R"((4ES15.7,T105,"Line 18: axial thrust (kN), Ytop (m), Max Moment(kN-m), )"
        R"#(Max Shear(kN)"))#",
        axial_thrust, top_deflection, max_moment, max_shear);
  }
}

void Write_Plot_Line18_Empty(Channel& plot) {
  put(plot, R"((I5,2ES15.7,T105,"Line 18: Number of buckling points computed, Vtop, Mtop"))", 0,
      0.0, 0.0);
}

} // namespace kavro
