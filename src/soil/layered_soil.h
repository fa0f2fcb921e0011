// Layered-soil correction: the equivalent depth of the top of a layer.
//
// The resistance of a lower layer depends on what lies above it. For a layer below the first, the
// equivalent depth is the depth at which the layer's own soil, imagined to start at the ground
// surface, would have built up the same total ultimate resistance as the layers above actually
// provide; inside the layer the criteria then use x - (layer top) + (equivalent depth) in place
// of the depth below the ground surface. Layers below a rock layer do not use it.
#pragma once

#include "engine/run.h"

namespace kavro {

// What the calling criterion knows about the layer at its first node.
struct LayerParameters {
  double b = 0.0;     // pile diameter
  double c = 0.0;     // undrained cohesion
  double gamma = 0.0; // average effective unit weight
  double ca = 0.0;    // average cohesion (stiff clays; equals c at the first node)
  double J = 0.0;     // J factor of the soft clays
  double phi = 0.0;   // friction angle, radians (sands, cemented silt)
  double Ka = 0.0;    // active earth pressure coefficient left by the criterion
  double xg = 0.0;    // depth of the node below the ground surface
};

// Total ultimate resistance of the layers above layer j (force), as the correction adds it up:
// a layer whose column-1 total is below 0.01 takes its column-2 total instead (written back).
double Resistance_Of_Layers_Above(SoilState& st, int j);

// Computes the equivalent depth of the top of layer j (> 1) from the totals of the layers above
// and stores it in XEquivalentTop(j). The method follows the criterion of layer j.
void Compute_Equivalent_Depth(Run& run, int j, const LayerParameters& layer);

} // namespace kavro
