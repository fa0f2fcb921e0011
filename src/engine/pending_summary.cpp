// Stand-in for the summary tables until their unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Write_Summary_Tables(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The summary tables of the load cases");
}

}  // namespace kavro
