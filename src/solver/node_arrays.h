// The finite-difference model of the pile: one entry per node from the head (node 1) to the tip
// (node n), plus the imaginary nodes above the head (0, -1, -2) and below the tip (n+1, n+2) that
// the difference equations reach.
//
// Node numbers are kept as the engineering counts them: `nodes.y[k]` is the deflection of node k,
// k = -2 .. kMaxNodes + 4. `NodeValues` stores them with an offset so that negative numbers work.
//
// Besides the nodal values, the model holds what the solver carries from one pass to the next
// (convergence measures, tip shear, the pile-head conditions of the current loading) and its
// working storage, so that a pass allocates nothing.
#pragma once

#include <array>
#include <cstdint>

#include "input/soil_data.h"

namespace kavro {

inline constexpr int kMaxIncrements = 500;
inline constexpr int kMaxNodes = kMaxIncrements + 1;

// Per-node values indexed by node number, imaginary nodes included.
template <class T> struct NodeValues {
  static constexpr int kFirst = -2;           // lowest node number held
  static constexpr int kLast = kMaxNodes + 4; // highest node number held (505 from node 1)
  std::array<T, kLast - kFirst + 1> value{};
  T& operator[](int k) { return value[static_cast<std::size_t>(k - kFirst)]; }
  const T& operator[](int k) const { return value[static_cast<std::size_t>(k - kFirst)]; }
};

// Pile-head conditions of the loading being solved (a load case, an LRFD combination or a step of
// a special analysis), in computation units. Condition1 is the shear (types 1-3) or the deflection
// (types 4-5); Condition2 the moment (1, 4), the slope (2, 5) or the rotational restraint (3).
struct HeadLoad {
  std::int32_t i_LoadingType = 0;
  double Condition1 = 0.0;
  double Condition2 = 0.0;
  double AxialThrust = 0.0; // compression positive
  // Head values that the conditions leave open, completed from the nodal results: the shear of
  // types 4 and 5 and the moment of types 2, 3 and 5 (the others keep the imposed value).
  double HeadShear = 0.0;
  double HeadMoment = 0.0;
};

// What one solver pass leaves for the iteration and the reports.
struct SolverState {
  double dYmax = 0.0; // largest change of deflection of the pass
  std::int32_t i_NodeOfDYmax = 0;
  double dYprev = 0.0;     // dYmax of the previous pass
  double DeltaDYmax = 0.0; // |dYmax - dYprev|
  double Vt = 0.0;         // shear at the pile tip used in the pass
  // Largest moment and shear (sign kept) and combined stress of the nodal results since the last
  // reset; reset before every solver pass.
  double MaxMoment = 0.0;
  double MaxShear = 0.0;
  double MaxStress = 0.0;
};

// Working storage of the finite-difference solve: the recursion coefficients of every node and
// the dense system of the pile-head conditions, stored column by column.
struct SolverWork {
  NodeValues<double> g, a, b, c, d;
  std::array<double, 25> A{}; // A(i, j) at [(i - 1) + 5 (j - 1)]
  std::array<double, 6> B{};  // entries 1..5
  std::array<double, 6> X{};  // entries 1..5; keeps the last solution between passes
};

// p-y curve parameters of one node that depend only on the node and the load case (pile
// diameter, multipliers, the soil read at the node's depth and the curve derived from them),
// computed at the first pass of a load case and used by the later passes, which then only
// evaluate the curve at the current deflection. Filled by the criteria that keep them (the soft
// clays); an entry counts only for the node position, layer and load case it was computed for.
struct PyNodeParameters {
  std::uint64_t generation = 0; // the load case (solution) it belongs to; 0: never filled
  std::int32_t layer = 0;
  std::int32_t criterion = 0; // which criterion filled it
  std::int32_t first = 0;     // node range of the layer
  std::int32_t last = 0;
  double s = 0.0; // node position the entry was computed for
  double x = 0.0;
  double b = 0.0;  // pile diameter
  double pm = 1.0; // p-multiplier
  double ym = 1.0; // y-multiplier
  // Soil at the node: cohesion, average effective unit weight, epsilon-50 (after its default), J;
  // and the interface and tip flags the cohesion lookup leaves behind.
  double c = 0.0, gamma = 0.0, eps50 = 0.0, J = 0.0;
  bool b_AtNode = false;
  bool b_AtTip = false;
  // The curve, valid for this equivalent depth on level ground.
  double xeq = 0.0;
  double y50 = 0.0, Xr = 0.0, pu = 0.0, pu_c = 0.0, pu_cr = 0.0, yt = 0.0, Es_Limit = 0.0;
};

struct NodeArrays {
  std::int32_t n = 0;               // number of real nodes, i_NumPileIncrements + 1
  double h = 0.0;                   // increment length along the pile axis
  double L = 0.0;                   // pile length of the current model
  NodeValues<double> s;             // distance from the pile head along the pile axis
  NodeValues<double> x;             // vertical depth below the pile head
  NodeValues<double> y;             // lateral deflection
  NodeValues<double> EI;            // bending stiffness
  NodeValues<double> Es;            // secant soil modulus (force per length squared)
  NodeValues<double> Qs;            // lateral load per length on the right-hand side
  NodeValues<double> ys;            // free-field lateral soil movement
  NodeValues<double> Fs;            // soil-movement load term of the node
  NodeValues<double> p;             // soil reaction per length, kept for the plot file
  NodeValues<std::int32_t> section; // pile section number of the node
  NodeValues<bool> beyond;          // the node's moment lies beyond its moment-curvature curve
  NodeValues<double> M;             // bending moment
  NodeValues<double> V;             // shear force
  NodeValues<double> S;             // slope
  NodeValues<double> stress;        // combined axial and bending stress of the nodal results
  // Plastic moment of the nodes of elastic-plastic sections (and node 1), written by the section
  // stage; pound-inches in USCS, kN-m in SI.
  NodeValues<double> Mp;
  // Node range of every soil layer (layer j = 1 .. 40; entry 0 unused); 0 when the layer holds
  // no node.
  std::array<std::int32_t, kMaxSoilLayers + 1> i_TopNodeInLayer{};
  std::array<std::int32_t, kMaxSoilLayers + 1> i_BottomNodeInLayer{};

  // Curve parameters kept between the passes of one load case; `py_generation` is advanced at
  // the start of every solution, which retires every entry.
  NodeValues<PyNodeParameters> py_kept;
  std::uint64_t py_generation = 1;

  HeadLoad head;
  SolverState solver;
  SolverWork work;
};

} // namespace kavro
