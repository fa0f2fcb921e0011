// Rock criteria (stand-ins until the criteria are built).
#include "soil/criteria.h"

namespace kavro {

void PY_Weak_Rock(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Vuggy_Limestone(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Massive_Rock(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

}  // namespace kavro
