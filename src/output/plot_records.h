// Records of the plot output file: fixed-width numeric fields read by the front end by position,
// followed by a label for a human reader.
//
// Each record is one function named after its label ("Line 10" -> Write_Plot_Line10). Values are
// in the computation units of the run. Where a record has a US customary and an SI label, the
// function takes the unit system and writes the US label for USCS only (general units get the SI
// label). The moment-curvature records of the section stage (Lines 3 to 5a) are written by the
// section analysis.
#pragma once

#include <cstdint>

#include "output/record_writer.h"

namespace kavro {

// Line 1: analysis type, unit system, KYL (always 0) and whether the stiffness matrix is computed.
void Write_Plot_Line1(Channel& plot, std::int32_t analysis_type, std::int32_t units,
                      bool compute_kmatrix);

// Line 2: number of pile sections.
void Write_Plot_Line2(Channel& plot, std::int32_t num_sections);

// Line 6 when no p-y curves are reported at output depths.
void Write_Plot_Line6_Empty(Channel& plot);

// Line 6: number of p-y curves reported at output depths.
void Write_Plot_Line6(Channel& plot, std::int32_t num_curves);

// Lines 7 and 8 (the p-y curves at requested depths) are written by each soil criterion with
// its own label, in print mode.

// Line 9: number of load cases, number of nodes and the unit system.
void Write_Plot_Line9(Channel& plot, std::int32_t num_loads, std::int32_t num_nodes,
                      std::int32_t units);

// Values of one node for Line 10.
struct NodePlotValues {
  double depth = 0.0; // below the pile head
  double y = 0.0;
  double M = 0.0;
  double V = 0.0;
  double p = 0.0; // soil reaction per length
  double EI = 0.0;
};

// Line 10: the results of node `node`.
void Write_Plot_Line10(Channel& plot, std::int32_t node, const NodePlotValues& v,
                       std::int32_t units);

// Line 11 of a load case without the pile length study (ordinary and LRFD forms).
void Write_Plot_Line11_Empty(Channel& plot, std::int32_t load_case);
void Write_Plot_Line11_Empty_LRFD(Channel& plot, std::int32_t load_case);

// Line 11: number of points of the pile-head deflection versus pile length curve.
void Write_Plot_Line11(Channel& plot, std::int32_t num_points, std::int32_t load_case);

// Line 12: one point of the pile-head deflection versus pile length curve.
void Write_Plot_Line12(Channel& plot, double pile_length, double top_deflection, double max_moment,
                       double max_shear, std::int32_t units);

// Line 13: pile-head and maximum values of one load case.
void Write_Plot_Line13(Channel& plot, double top_shear, double top_deflection, double max_moment,
                       double max_shear, double top_rotation, std::int32_t units);

// Line 14: number of pile-head stiffness points.
void Write_Plot_Line14(Channel& plot, std::int32_t num_points);

// Values of one pile-head stiffness point for Line 15 (written as magnitudes).
struct StiffnessPlotValues {
  double V = 0.0;
  double M = 0.0;
  double K22 = 0.0;
  double K23 = 0.0;
  double K32 = 0.0;
  double K33 = 0.0;
  double top_deflection = 0.0;
  double top_rotation = 0.0;
};

// Line 15: one pile-head stiffness point.
void Write_Plot_Line15(Channel& plot, const StiffnessPlotValues& v);

// Line 16 of a run without pushover analysis.
void Write_Plot_Line16_Empty(Channel& plot);

// Line 16: free-head and fixed-head pushover steps computed, and the pushover head fixity.
void Write_Plot_Line16(Channel& plot, std::int32_t num_free_head, std::int32_t num_fixed_head,
                       std::int32_t fixity);

// Values of one pushover point for Line 17.
struct PushoverPlotValues {
  double top_deflection = 0.0;
  double top_shear = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  double depth_max_moment = 0.0;
  double depth_max_shear = 0.0;
};

// Line 17 of the pushover analysis: point number, boundary condition (loading type 4 or 5).
void Write_Plot_Line17_Pushover(Channel& plot, std::int32_t point, std::int32_t condition,
                                const PushoverPlotValues& v);

// Line 17 of the buckling analysis: number of points, capacity and the hyperbolic fit.
void Write_Plot_Line17_Buckling(Channel& plot, std::int32_t num_points, double capacity,
                                double slope, double intercept, std::int32_t units);

// Line 18: one point of the buckling analysis.
void Write_Plot_Line18(Channel& plot, double axial_thrust, double top_deflection, double max_moment,
                       double max_shear, std::int32_t units);

// Line 18 of a run without buckling analysis.
void Write_Plot_Line18_Empty(Channel& plot);

} // namespace kavro
