// Reader of the SOIL LAYERS block, and the conversion of its values to computation units.
#pragma once

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

// Reads the soil layering that follows the "SOIL LAYERS" header into `pd.soil`: the number of
// layers, then per layer its record (soil type, top depth, bottom depth) and the property records
// of its top and bottom (with the point records of user-input p-y curves). A second block
// replaces the first. On a malformed or truncated block, too many layers or curve points, or an
// unknown soil type the run stops with an input error and the reader returns at once.
void Read_Soil_Layers(InputReader& in, ProblemData& pd, RunControl& rc);

// Converts the soil data of a USCS file to computation units, in place: depths feet to inches,
// effective unit weights pcf to pci, undrained cohesion psf to psi (the compressive strength of
// weak rock and vuggy limestone is already in psi and is left alone). Does nothing for SI and
// GENERAL files. The caller guards against a second conversion in the same run.
void Convert_Soil_Units(ProblemData& pd);

} // namespace kavro
