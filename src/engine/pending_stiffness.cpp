// Stand-in for the pile-head stiffness matrix until its unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Compute_Pile_Head_Stiffness(Run& run) { Stop_Not_Yet_Supported(run.rc, "The pile-head stiffness matrix"); }

}  // namespace kavro
