// The sand p-y criteria: the Reese et al. curve ("Sand"), the API hyperbolic-tangent curve
// ("API Sand") and the Rollins et al. curve for liquefied sand ("Liq Sand").
//
// The first two take their ultimate resistance from a passive wedge near the surface and from
// flow around the pile at depth, with the ground slope inside the wedge; both start from an
// initial straight line of slope k times depth. Liquefied sand is a power curve with a cap,
// fitted to full-scale tests and scaled to the pile diameter.
#pragma once

#include "engine/run.h"

namespace kavro {

// Subgrade modulus k of a sand layer that gives none, from the friction angle phi (degrees) and
// the average effective unit weight. General units have no default: Runtime Error 13, k = 0.
double fn_Default_Sand_K(Run& run, double phi, double gamma);

// Criteria of the dispatch are declared in soil/criteria.h.

} // namespace kavro
