// The p-y criteria: one function per soil type, all with the same signature.
//
// Each criterion builds the p-y curve of every node of layer j (run.soil.i_FirstNode ..
// i_LastNode), evaluates it at the node's deflection and writes the secant soil modulus; in print
// mode it reports the curve instead. Each family of criteria lives in its own file.
#pragma once

#include "engine/run.h"

namespace kavro {

// soft_clay.cpp
void PY_Soft_Clay(Run& run, int j);
void PY_Soft_Clay_J(Run& run, int j);

// sand.cpp
void PY_Sand(Run& run, int j);
void PY_API_Sand(Run& run, int j);
void PY_Liquefied_Sand(Run& run, int j);

// stiff_clay.cpp
void PY_Stiff_Clay_Free_Water(Run& run, int j);
void PY_Stiff_Clay_No_Free_Water(Run& run, int j);
void PY_Stiff_Clay_No_Free_Water_K(Run& run, int j);

// cemented_silt.cpp
void PY_Cemented_Silt(Run& run, int j);

// rock.cpp
void PY_Weak_Rock(Run& run, int j);
void PY_Vuggy_Limestone(Run& run, int j);
void PY_Massive_Rock(Run& run, int j);

// field_test.cpp
void PY_User_Curves(Run& run, int j);
void PY_Loess(Run& run, int j);
void PY_Piedmont(Run& run, int j);
void PY_Elastic_Subgrade(Run& run, int j);

}  // namespace kavro
