// Reader of the SECTIONS block: the stack of pile sections from the head down.
//
// The block gives the number of sections, then for each section its number, its type code, its
// dimension lines and the sub-blocks of its type (concrete, bars, strands, elastic properties or
// user nonlinear EI curves). Each section that has a length is stacked below the previous one,
// which sets its top and bottom, the pile length and two points of the pile property profile.
#pragma once

#include <cstdint>

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"

namespace kavro {

// Block reader, called on the header "SECTIONS".
void Read_Sections(InputReader& in, ProblemData& pd, RunControl& rc);

// Sub-block readers of section k, called by Read_Sections in the order of the section's type.
void Read_Concrete_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k);
void Read_Rebar_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k);
void Read_Strand_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k);
void Read_Elastic_Section_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k);
void Read_Elastic_Plastic_Section_Data(InputReader& in, ProblemData& pd, RunControl& rc,
                                       std::int32_t k);
void Read_User_EI_Curves(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k);

// USCS only: section lengths, tops and bottoms, the pile length and the profile depths from feet
// to inches. The caller makes sure this runs once per run.
void Convert_Section_Units(ProblemData& pd);

} // namespace kavro
