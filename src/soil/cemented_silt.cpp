// Cemented silt criterion (stand-ins until the criteria are built).
#include "soil/criteria.h"

namespace kavro {

void PY_Cemented_Silt(Run& run, int j) { PY_Not_Yet_Supported(run, j); }

}  // namespace kavro
