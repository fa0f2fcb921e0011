// Plot-file records of the moment-curvature tables of the pile sections: nonlinear sections
// (computed from their cross-section), elastic, elastic-plastic and user-defined M-EI sections.
//
// Each kind writes a count record once (with section 1), then per axial thrust one record with
// the point count, thrust and nominal moment capacity, followed by one record per point. The
// front end reads the numbers by position; the labels after them are for a human reader.
#pragma once

#include <cstdint>

#include "output/record_writer.h"

namespace kavro {

// Where the thrusts of the nonlinear sections come from, which selects the text of Line 3.
enum class ThrustSource { EIOnly, LRFD, PileHeadLoads };

// Line 3: number of axial thrusts of the nonlinear sections (written with section 1).
void Write_Plot_Line3_Nonlinear(Channel& plot, ThrustSource source, std::int32_t num_thrusts);

// Line 4b: point count, thrust and nominal moment capacity (kip-in or kN-m) of one curve of a
// nonlinear section, with the section number in the label.
void Write_Plot_Line4b(Channel& plot, std::int32_t IUNITS, std::int32_t num_points, double thrust,
                       double moment_capacity, std::int32_t section);

// Line 3d: number of axial thrusts of an elastic section.
void Write_Plot_Line3d(Channel& plot, std::int32_t num_thrusts);

// Line 3a: number of axial thrusts of an elastic-plastic section.
void Write_Plot_Line3a(Channel& plot, std::int32_t num_thrusts);

// Line 3 of a user-defined M-EI section: number of its axial thrusts.
void Write_Plot_Line3_User(Channel& plot, std::int32_t num_thrusts);

// Line 4 of an elastic section: point count, thrust, nominal moment capacity (kip-in or kN-m).
// `IUNITS` 1 selects the USCS label, any other value the SI one.
void Write_Plot_Line4_Elastic(Channel& plot, std::int32_t IUNITS, std::int32_t num_points,
                              double thrust, double moment_capacity);

// Line 4a: the same for an elastic-plastic section.
void Write_Plot_Line4a(Channel& plot, std::int32_t IUNITS, std::int32_t num_points, double thrust,
                       double moment_capacity);

// Line 4 of a user-defined M-EI section, with the section number in the label.
void Write_Plot_Line4_User(Channel& plot, std::int32_t IUNITS, std::int32_t num_points,
                           double thrust, double moment_capacity, std::int32_t section);

// One point of a curve: moment, bending stiffness and curvature, then section, thrust and point
// numbers in the label.
struct CurvePointRecord {
  double M = 0.0;
  double EI = 0.0;
  double phi = 0.0;
  std::int32_t section = 0;
  std::int32_t thrust = 0;
  std::int32_t point = 0;
};

// Line 5 of a nonlinear section.
void Write_Plot_Line5_Nonlinear(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r);

// Line 5 of an elastic section.
void Write_Plot_Line5_Elastic(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r);

// Line 5a of an elastic-plastic section.
void Write_Plot_Line5a(Channel& plot, std::int32_t IUNITS, const CurvePointRecord& r);

// Line 5 of a user-defined M-EI section (the same label in every unit system).
void Write_Plot_Line5_User(Channel& plot, const CurvePointRecord& r);

} // namespace kavro
