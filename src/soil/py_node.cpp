// Node context and the rules every p-y criterion shares.
#include "soil/py_node.h"

#include <numbers>

#include "engine/single_precision.h"
#include "soil/pile_at_depth.h"
#include "soil/soil_properties.h"

namespace kavro {

// Diameter, p-multiplier and y-multiplier are all evaluated at distance s along the pile, not at
// depth x.
PyNode Build_PY_Node(const Run& run, int j, int m) {
  const SoilState& st = run.soil;
  const double s = run.nodes.s[m];
  // In print mode the distance array holds the output depths, which serve as both.
  const double x = st.b_PrintMode ? s : run.nodes.x[m];
  return Build_PY_Node_With(run, j, m, s, x, fn_Pile_Diameter_At(run.data, s),
                            fn_pMultiplier(run, s), fn_yMultiplier(run, s));
}

// The node range and print mode are copied from run.soil, so the caller must set i_FirstNode and
// i_LastNode for layer j before building nodes.
PyNode Build_PY_Node_With(const Run& run, int j, int m, double s, double x, double b, double pm,
                          double ym) {
  const SoilState& st = run.soil;
  PyNode node;
  node.j = j;
  node.m = m;
  node.first = st.i_FirstNode;
  node.last = st.i_LastNode;
  node.b_PrintMode = st.b_PrintMode;
  node.s = s;
  node.x = x;
  // Depth below the ground surface: x = 120 with Xgs = 24 gives xg = 96.
  node.xg = node.x - run.data.soil.Xgs;
  node.b = b;
  node.pm = pm;
  node.ym = ym;
  node.y = run.nodes.y[m];
  node.ys = run.nodes.ys[m];
  return node;
}

double Equivalent_Depth(Run& run, const PyNode& node, const LayerParameters& first_node,
                        double above_head_tolerance) {
  const SoilInput& soil = run.data.soil;
  const int j = node.j;
  // The first layer has nothing above it, so its equivalent depth is simply the depth below the
  // ground surface.
  if (j <= 1) return node.xg;
  SoilState& st = run.soil;
  // The equivalent top is computed once, at the layer's first node, and later nodes reuse
  // XEquivalentTop[j]. It is skipped under rock and in print mode.
  if (node.b_First() && st.i_RockLayersAbove == 0 && !node.b_PrintMode) {
    Compute_Equivalent_Depth(run, j, first_node);
  }
  double xeq = node.xg;
  // For example, a layer top at 240, an equivalent top of 60 and x = 300 give xeq = 120. Below
  // rock, xg is kept.
  if (st.i_RockLayersAbove == 0) xeq = node.x - soil.layers[j].XLayerTop + st.XEquivalentTop[j];
  // A first or second layer that ends above the pile head: depths count from the top of the soil.
  const double t = above_head_tolerance;
  if (soil.layers[1].XLayerBottom < -t || soil.layers[2].XLayerBottom < -t) {
    xeq = node.x - soil.layers[1].XLayerTop;
  }
  return xeq;
}

double Equivalent_Depth(Run& run, const PyNode& node, const LayerParameters& first_node) {
  // The tolerance is 1.0E-8 in USCS units and 2.54E-10 otherwise.
  const double t = run.data.options.IUNITS == kUnitsUSCS ? 1.0E-8 : 2.54E-10;
  return Equivalent_Depth(run, node, first_node, t);
}

// The sign of the slope is dropped here; the direction is chosen per node from theta. At zero
// slope both factors equal 1.
SlopeFactors Sloping_Ground_Factors(double effective_slope) {
  const double a = std::fabs(effective_slope);
  SlopeFactors f;
  f.down = 1.0 / (1.0 + std::tan(a));
  f.up = std::cos(a) * sp(0.70710677f) / std::cos(a + std::numbers::pi / 4.0);
  return f;
}

double Sloping_Ground_Factor(const SlopeFactors& f, double y, double theta) {
  // A deflection or an angle that is effectively zero gives factor 1. Otherwise equal signs select
  // the downhill factor.
  if (std::fabs(y) <= 1.0E-20 || std::fabs(theta) <= 1.0E-20) return 1.0;
  // Deflection towards the downhill side meets less soil.
  return (y > 0.0) == (theta > 0.0) ? f.down : f.up;
}

void Store_Soil_Modulus(Run& run, const PyNode& node, double Es) {
  NodeArrays& nodes = run.nodes;
  nodes.Es[node.m] = Es;
  // Qs is written only when soil-movement points exist. It is ys × Es plus the node's averaged
  // distributed load.
  if (run.data.interaction.i_NumSoilMovePoints >= 1) {
    nodes.Qs[node.m] =
        nodes.ys[node.m] * Es + fn_Distributed_Load_At(run.data, node.s, nodes.h, nodes.L);
  }
}

ReportedDepth Reported_Depth(const Run& run, double depth) {
  // USCS depths are divided by 12 and labelled ft, so 360 becomes 30 ft. Other units pass through
  // with the run's length label.
  if (run.data.options.IUNITS == kUnitsUSCS) return {depth / 12.0, "ft"};
  return {depth, run.units.length};
}

void Write_PY_Depth_Lines(Run& run, const PyNode& node, double xeq) {
  Channel& r = run.rc.report;
  const ReportedDepth x = Reported_Depth(run, node.x);
  const ReportedDepth xg = Reported_Depth(run, node.xg);
  const ReportedDepth eq = Reported_Depth(run, xeq);
  put(r, R"(("Depth below pile head      ",T56,"= ",F12.3,1X,A))", x.value, x.label);
  put(r, R"(("Depth below ground surface ",T56,"= ",F12.3,1X,A))", xg.value, xg.label);
  put(r, R"(("Equivalent Depth           ",T56,"= ",F12.3,1X,A))", eq.value, eq.label);
}

void Write_PY_Plot_Line7(Run& run, const PyNode& node, std::string_view layout) {
  put(run.rc.plot, layout, node.s, kPyGridPoints, node.m);
}

void Write_PY_Table_Header(Run& run) {
  Channel& r = run.rc.report;
  put(r, R"((/,T6,"y, ",A,T25,"p, ",A))", run.units.length, run.units.force_per_length);
  put(r, R"(("----------------    -----------------"))");
}

// The same point goes to the report as a table row and to the plot channel, where index i is
// written after y and p.
void Write_PY_Point(Run& run, int i, double y, double p, std::string_view line8_layout) {
  Channel& r = run.rc.report;
  Write_Real(r, y, 12);
  Write_Blanks(r, 9);
  Write_Real(r, p, 12);
  End_Line(r);
  put(run.rc.plot, line8_layout, y, p, i);
}

} // namespace kavro
