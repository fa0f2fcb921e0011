// The per-section entry of the section stage: sets up the section, writes its properties report
// and hands it to the moment-curvature computation of its kind.
#pragma once

#include "engine/run.h"

namespace kavro {

// Analyses section `run.driver.current_section`: properties report, capacities and the
// moment-curvature tables in `run.mct`. A failure is the run status.
void Analyze_Pile_Section(Run& run);

} // namespace kavro
