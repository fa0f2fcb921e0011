// Stand-ins for the special analyses until their units are built.
#include "engine/pending_stages.h"

namespace kavro {

void Compute_Pile_Head_Stiffness(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The pile-head stiffness matrix");
}

void Compute_Pushover(Run& run) { Stop_Not_Yet_Supported(run.rc, "The pushover analysis"); }

void Compute_Pile_Buckling(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The pile buckling analysis");
}

}  // namespace kavro
