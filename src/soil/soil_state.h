// What the soil response keeps between the p-y passes of a run.
//
// The equivalent depths of the layered-soil correction, the ultimate-resistance totals that feed
// it, the below-rock flags and the node range of the criterion being run. A run starts from a
// fresh `SoilState` (the engine builds a new `Run` per call), which is exactly the reset the
// engine needs: equivalent depths not computed, no layer below rock, J of soft clay 0.5.
//
// Layer tables keep the input's 1-based numbering: entry 0 is unused.
#pragma once

#include <array>
#include <cstdint>

#include "input/soil_data.h"

namespace kavro {

// Marks an equivalent depth that has not been computed.
inline constexpr double kXEquivalentNotComputed = -10000.0;

// J factor of the soft clay criterion with a fixed J.
inline constexpr double kDefaultSoftClayJ = 0.5;

using LayerDoubles = std::array<double, kMaxSoilLayers + 1>;

constexpr LayerDoubles Filled_Layer_Table(double value) {
  LayerDoubles table{};
  for (double& v : table) v = value;
  return table;
}

struct SoilState {
  // Equivalent depth of the top of every layer (layered-soil correction).
  LayerDoubles XEquivalentTop = Filled_Layer_Table(kXEquivalentNotComputed);
  // Ultimate soil resistance integrated over each layer during the current pass (force):
  // column 1 from every criterion that keeps it, column 2 from liquefied sand only.
  LayerDoubles Fu_Layer1{};
  LayerDoubles Fu_Layer2{};
  // A rock-type layer lies above the layer: the layering correction is not used there.
  std::array<bool, kMaxSoilLayers + 1> b_BelowRock{};
  // Rock-type layers met so far in the current pass, top down.
  std::int32_t i_RockLayersAbove = 0;

  // Node range of the layer whose criterion is running (output-depth indices in print mode).
  std::int32_t i_FirstNode = 0;
  std::int32_t i_LastNode = 0;
  // The criteria write whole curves to the report and plot file instead of updating moduli.
  bool b_PrintMode = false;

  double DefaultJ = kDefaultSoftClayJ;

  // Set by every strength lookup: the depth lies on a layer interface, at the pile tip.
  bool b_AtNode = false;
  bool b_AtTip = false;
};

} // namespace kavro
