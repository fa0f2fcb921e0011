// Stand-in for the section analysis until its unit is built.
#include "engine/pending_stages.h"

namespace kavro {

void Analyze_Pile_Section(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The nonlinear bending stiffness of pile sections");
}

}  // namespace kavro
