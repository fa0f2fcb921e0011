// Conversion of the input to computation units, once per run, after the echo of input data.
#pragma once

#include "input/problem_data.h"

namespace kavro {

// USCS files: feet to inches, pcf to pci, psf to psi for the members that need it. SI and GENERAL
// values are already in computation units. Guarded so that it happens at most once per run.
void Convert_Input_Units(ProblemData& pd);

}  // namespace kavro
