// The pile model: equally spaced nodes from the pile head to the tip, with the section, soil
// layer, bending stiffness, lateral load and free-field soil movement of every node.
//
// The driver builds the nodes for every load case; the special analyses rebuild them for their
// own steps and trial lengths. During the nonlinear iteration `Update_Nodal_EI` replaces the
// elastic stiffness of nonlinear sections with the secant stiffness read from the
// moment-curvature table at each node's moment.
#pragma once

#include <span>

#include "engine/run.h"

namespace kavro {

// Cross-section properties at one distance along the pile: width seen by the soil b, second
// width w (the pole of an embedded pole), moment of inertia I, area A and bending stiffness EI.
struct PileProperties {
  double b = 0.0;
  double w = 0.0;
  double I = 0.0;
  double A = 0.0;
  double EI = 0.0;
};

// Makes the soil layers contiguous from the ground surface down (once per run, lateral analyses).
void Set_Layer_Geometry(Run& run);

// Node distances, depths, distributed loads and elastic stiffnesses for a pile of length L
// (the first steps of `Build_Pile_Nodes`; also the first node positions of the run).
void Place_Pile_Nodes(Run& run, double L);

// The node model of a load case for the input pile length. In an LRFD run the lateral loads of
// the nodes come from the combination being analysed, and the distributed loads of every load
// type at the new nodes are reported.
void Build_Pile_Nodes(Run& run);

// The node model for a trial pile length L (the length study keeps its own length).
void Build_Pile_Nodes_Of_Length(Run& run, double L);

// True when pile section `section` is elastic (type 11) or elastic with a specified moment
// capacity (type 12): its stiffness follows from its shape rather than from a section analysis.
bool fn_Is_Elastic_Section(const Run& run, int section);

// Properties at distance s from the pile head, interpolated along the property profile.
PileProperties Get_Pile_Properties(const Run& run, double s);

void Assign_Nodes_To_Sections(Run& run);
void Assign_Nodes_To_Layers(Run& run);

// Integral of a piecewise linear distributed load (intensity against depth at points
// 1..points) over the tributary length of the node at distance s, [max(0, s - h/2),
// min(L, s + h/2)]; nothing where the table gives no load.
double fn_Load_Over_Tributary_Length(std::span<const double> depth,
                                     std::span<const double> intensity, int points, double s,
                                     double h, double L);

// Distributed lateral load of a node at distance s, averaged over its tributary length.
double fn_Distributed_Load_At_Node(const Run& run, double s);

// Free-field soil movement at every node (two or more soil-movement points).
void Soil_Movement_At_Nodes(Run& run);

// Axial force Q in the units of the axial thrust list (kips in USCS runs).
double fn_Thrust_In_List_Units(const Run& run, double Q);

// Number of the listed axial thrust whose moment-curvature curves apply to axial force P (in the
// units of the list).
int fn_Axial_Thrust_Number(const Run& run, double P);

// New bending stiffness of every node of a nonlinear section from its current moment, for thrust
// number k and axial force P (units of the list).
void Update_Nodal_EI(Run& run, int k, double P);

} // namespace kavro
