// Field-test and direct-input criteria (stand-ins until the criteria are built).
#include "soil/criteria.h"

namespace kavro {

void PY_User_Curves(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Loess(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Piedmont(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Elastic_Subgrade(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

}  // namespace kavro
