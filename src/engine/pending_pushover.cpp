// Stand-in for the pushover analysis until its unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Compute_Pushover(Run& run) { Stop_Not_Yet_Supported(run.rc, "The pushover analysis"); }

}  // namespace kavro
