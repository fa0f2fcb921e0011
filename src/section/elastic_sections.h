// Moment-curvature tables of the sections that need no cross-section analysis: the elastic pile,
// the elastic pile with a plastic moment capacity, and the pile whose nonlinear M-EI curves the
// user gives.
//
// Each builder fills the section's rows of the moment-curvature table in the same form and units
// as the strain-compatibility computation (kip-in, kip-in^2, rad/in for USCS; the nominal moment
// capacity in pound-inches), so the pile model reads every section alike. The builders also write
// the section's plot records and a short report note.
#pragma once

#include <cstdint>

#include "engine/run.h"

namespace kavro {

inline constexpr int kElasticCurvePoints = 150;

// Straight line M = EI0 phi at phi = 10, 20, ..., 1500. `scale` divides M and EI into table
// units (1000 for USCS, whose input is in pounds and inches).
void Fill_Elastic_Curve(double EI0, double scale, MomentCurvatureCurve& curve);

// Elastic up to the plastic moment Mp at phi_y = Mp / EI0 (100 points), then a plateau that
// rises by 2e-8 Mp per point out to 11 phi_y (50 points).
void Fill_Elastic_Plastic_Curve(double EI0, double Mp, double scale, MomentCurvatureCurve& curve);

// Refines a user M-EI curve into at most 150 points (adding the origin when the curve does not
// start at zero moment); curvature follows as M / EI. Values stay in the units of the input.
void Fill_User_Curve(const UserEICurveRecord& input, MomentCurvatureCurve& curve);

// Plastic moment of every node of an elastic-plastic section (and of the pile-head node when the
// section is the top one), with one run-message line per node. The extreme-fibre stress at the
// yield of the top of the section is carried down the section, so a tapered section's capacity
// follows its shape.
void Set_Node_Plastic_Moments(const PileSectionRecord& section, bool holds_pile_head,
                              const NodeArrays& nodes, NodeValues<double>& Mp, Channel& messages);

// Table, plot records and report note of elastic section s.
void Compute_Elastic_Section_MPhi(Run& run, std::int32_t s);

// Node plastic moments, table, plot records and report note of elastic-plastic section s.
void Compute_Elastic_Plastic_MPhi(Run& run, std::int32_t s);

// Tables of user-defined M-EI section s; its axial thrusts become the run's thrust list.
void Build_User_MEI_Table(Run& run, std::int32_t s);

} // namespace kavro
