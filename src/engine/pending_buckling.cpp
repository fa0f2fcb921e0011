// Stand-in for the buckling analysis until its unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Compute_Pile_Buckling(Run& run) { Stop_Not_Yet_Supported(run.rc, "The pile buckling analysis"); }

}  // namespace kavro
