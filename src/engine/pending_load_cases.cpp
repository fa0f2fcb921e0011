// Stand-in for the pile model and the load-case analysis until their units are built.
#include "engine/pending_stages.h"

namespace kavro {

void Prepare_Pile_Model(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The lateral analysis of the pile");
}

void Analyze_Load_Case(Run& run, int) {
  Stop_Not_Yet_Supported(run.rc, "The lateral analysis of the pile");
}

}  // namespace kavro
