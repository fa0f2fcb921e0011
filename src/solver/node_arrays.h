// The finite-difference model of the pile: one entry per node from the head (node 1) to the tip
// (node n), plus the imaginary nodes above the head (0, -1, -2) and below the tip (n+1, n+2) that
// the difference equations reach.
//
// Node numbers are kept as the engineering counts them: `nodes.y[k]` is the deflection of node k,
// k = -2 .. kMaxNodes + 4. `NodeValues` stores them with an offset so that negative numbers work.
#pragma once

#include <array>
#include <cstdint>

#include "input/soil_data.h"

namespace kavro {

inline constexpr int kMaxIncrements = 500;
inline constexpr int kMaxNodes = kMaxIncrements + 1;

// Per-node values indexed by node number, imaginary nodes included.
template <class T>
struct NodeValues {
  static constexpr int kFirst = -2;                 // lowest node number held
  static constexpr int kLast = kMaxNodes + 4;       // highest node number held (505 from node 1)
  std::array<T, kLast - kFirst + 1> value{};
  T& operator[](int k) { return value[static_cast<std::size_t>(k - kFirst)]; }
  const T& operator[](int k) const { return value[static_cast<std::size_t>(k - kFirst)]; }
};

struct NodeArrays {
  std::int32_t n = 0;       // number of real nodes, i_NumPileIncrements + 1
  double h = 0.0;           // increment length along the pile axis
  double L = 0.0;           // pile length of the current model
  NodeValues<double> s;     // distance from the pile head along the pile axis
  NodeValues<double> x;     // vertical depth below the pile head
  NodeValues<double> y;     // lateral deflection
  NodeValues<double> EI;    // bending stiffness
  NodeValues<double> Es;    // secant soil modulus (force per length squared)
  NodeValues<double> Qs;    // lateral load per length on the right-hand side
  NodeValues<double> ys;    // free-field lateral soil movement
  NodeValues<double> Fs;    // soil-movement load term of the node
  NodeValues<double> p;     // soil reaction per length, kept for the plot file
  NodeValues<std::int32_t> section;  // pile section number of the node
  NodeValues<bool> beyond;  // the node's moment lies beyond its moment-curvature curve
  NodeValues<double> M;     // bending moment
  NodeValues<double> V;     // shear force
  NodeValues<double> S;     // slope
  // Node range of every soil layer (layer j = 1 .. 40; entry 0 unused); 0 when the layer holds
  // no node.
  std::array<std::int32_t, kMaxSoilLayers + 1> i_TopNodeInLayer{};
  std::array<std::int32_t, kMaxSoilLayers + 1> i_BottomNodeInLayer{};
};

}  // namespace kavro
