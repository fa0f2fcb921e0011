// Report number-formatting helpers shared by every report writer.
//
// They write pieces of a line and leave it open; `End_Line` finishes it. A number without a fixed
// layout goes through `Write_Real`, which chooses fixed or scientific notation by magnitude so
// that a column of mixed values stays aligned in exactly n columns.
#pragma once

#include <string_view>

#include "output/record_writer.h"

namespace kavro {

// Writes x in exactly n columns: one blank, then x in n-1 columns.
void Write_Real(Channel& channel, double x, int n);

// Writes k right-justified in w columns; w outside 1..16 is replaced by 10.
void Write_Int(Channel& channel, long long k, int w);

// Writes n blanks (nothing for n <= 0).
void Write_Blanks(Channel& channel, int n);

// Ends the current line.
void End_Line(Channel& channel);

// Writes a text in 10 columns (cut or blank-padded on the right).
void Write_Text10(Channel& channel, std::string_view text);

}  // namespace kavro
