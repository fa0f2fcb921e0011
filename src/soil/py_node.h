// What every p-y criterion shares: the node context, the equivalent-depth rule, the sloping-ground
// factor, the secant-modulus rule and the common parts of a printed curve.
//
// A criterion runs over the node range of one layer. At each node it builds a `PyNode`, derives
// its curve parameters from the soil properties there, and then either stores the node's secant
// modulus Es = p / y (normal mode) or writes the whole curve to the report and plot file (print
// mode, where the "nodes" are the output depths of the p-y curve report).
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "engine/run.h"
#include "output/report_format.h"
#include "soil/layered_soil.h"

namespace kavro {

// Points of every printed curve.
inline constexpr int kPyGridPoints = 17;

// Where a criterion evaluates its curve.
struct PyNode {
  int j = 0;     // soil layer
  int m = 0;     // node number; the output-depth index in print mode
  int first = 0; // node range of the layer
  int last = 0;
  bool b_PrintMode = false;
  double s = 0.0;  // distance from the pile head along the pile (print mode: output depth)
  double x = 0.0;  // vertical depth below the pile head (print mode: output depth)
  double xg = 0.0; // depth below the ground surface
  double b = 0.0;  // pile diameter
  double pm = 1.0; // p-multiplier
  double ym = 1.0; // y-multiplier
  double y = 0.0;  // lateral deflection of the node
  double ys = 0.0; // free-field soil movement at the node
  bool b_First() const { return m == first; }
  bool b_Last() const { return m == last; }
};

// The part of a node's p-y curve that the framework handles the same way for every criterion:
// below the small-deflection threshold the soil acts as a linear spring of modulus Es_Limit, and a
// printed curve is evaluated at the y' values of its grid (entries 1..17).
struct PyCurve {
  double yt = 0.0;
  double Es_Limit = 0.0;
  std::array<double, kPyGridPoints + 1> grid{};
};

// Node context of node m of layer j, in the current mode.
PyNode Build_PY_Node(const Run& run, int j, int m);

// The same context from the position s along the pile, the depth x, the diameter b and the p- and
// y-multipliers already known (kept from an earlier pass of the solution).
PyNode Build_PY_Node_With(const Run& run, int j, int m, double s, double x, double b, double pm,
                          double ym);

// Depth entered in the criterion's formulas: the depth below the ground surface in the first
// layer and below rock; elsewhere measured from the layer's equivalent top, which is computed at
// the layer's first node from the parameters the criterion found there. When layer 1 or 2 ends
// more than `above_head_tolerance` above the pile head, depths count from the top of the soil.
double Equivalent_Depth(Run& run, const PyNode& node, const LayerParameters& first_node,
                        double above_head_tolerance);

// The same with the tolerance of soft clays and sands: 1.0E-8 in (USCS), 2.54E-10 m otherwise.
double Equivalent_Depth(Run& run, const PyNode& node, const LayerParameters& first_node);

// Factors on the bearing capacity of clay for ground sloping down (away from the pile in the
// direction of deflection) and up.
struct SlopeFactors {
  double down = 1.0;
  double up = 1.0;
};
SlopeFactors Sloping_Ground_Factors(double effective_slope);

// The factor that applies for deflection y on effective slope theta.
double Sloping_Ground_Factor(const SlopeFactors& f, double y, double theta);

// y' = |y - ys| / ym: the deflection relative to the soil on the curve before modification.
inline double Relative_Deflection(const PyNode& node) {
  return std::fabs(node.y - node.ys) / node.ym;
}

// pm p / (ym y'): the secant modulus of the modified curve.
inline double Secant_Modulus(const PyNode& node, double p, double y1) {
  return node.pm * p / (node.ym * y1);
}

// Stores the node's modulus and, when soil movements are given, its soil-movement load.
void Store_Soil_Modulus(Run& run, const PyNode& node, double Es);

// ---- Print mode ----------------------------------------------------------------------------

// A depth as the p-y report prints it: feet in USCS, the computation length unit otherwise.
struct ReportedDepth {
  double value = 0.0;
  std::string_view label;
};
ReportedDepth Reported_Depth(const Run& run, double depth);

// The three depth lines: below the pile head, below the ground surface, equivalent depth.
void Write_PY_Depth_Lines(Run& run, const PyNode& node, double xeq);

// Plot-file record that opens a curve: output depth, number of points, label with the curve
// number. `layout` holds the criterion's label.
void Write_PY_Plot_Line7(Run& run, const PyNode& node, std::string_view layout);

// Empty line, column headings and rule of the point table.
void Write_PY_Table_Header(Run& run);

// One point: report row in fitted fields and the plot-file record (`layout`: the criterion's
// Line 8 label with the point number).
void Write_PY_Point(Run& run, int i, double y, double p, std::string_view line8_layout);

// All points of the grid, modified by the node's multipliers; p_of(y') is the criterion's rule
// above the small-deflection threshold.
template <class Rule>
void Write_PY_Points(Run& run, const PyNode& node, const PyCurve& curve, const Rule& p_of,
                     std::string_view line8_layout) {
  for (int i = 1; i <= kPyGridPoints; ++i) {
    const double y1 = curve.grid[i];
    const double p = y1 < curve.yt ? y1 * curve.Es_Limit : p_of(y1);
    Write_PY_Point(run, i, node.ym * y1, node.pm * p, line8_layout);
  }
}

} // namespace kavro
