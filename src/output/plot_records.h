// Records of the plot output file: fixed-width numeric fields read by the front end by position,
// followed by a label for a human reader.
#pragma once

#include <cstdint>

#include "output/record_writer.h"

namespace kavro {

// Line 1: analysis type, unit system, KYL (always 0) and whether the stiffness matrix is computed.
void Write_Plot_Line1(Channel& plot, std::int32_t analysis_type, std::int32_t units,
                      bool compute_kmatrix);

}  // namespace kavro

namespace kavro {

// Line 2: number of pile sections.
void Write_Plot_Line2(Channel& plot, std::int32_t num_sections);

}  // namespace kavro
