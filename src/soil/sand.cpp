// Sand criteria (stand-ins until the criteria are built).
#include "soil/criteria.h"

namespace kavro {

void PY_Sand(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_API_Sand(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Liquefied_Sand(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

}  // namespace kavro
