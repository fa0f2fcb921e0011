// Stiff clay criteria (stand-ins until the criteria are built).
#include "soil/criteria.h"

namespace kavro {

void PY_Stiff_Clay_Free_Water(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Stiff_Clay_No_Free_Water(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

void PY_Stiff_Clay_No_Free_Water_K(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

}  // namespace kavro
