// Stand-in for the echo of input data until its unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Write_Input_Echo(Run& run) { Stop_Not_Yet_Supported(run.rc, "The echo of input data"); }

}  // namespace kavro
