// Single fields written straight into a channel's current line, for the report helpers that
// write one number or text per call and need no layout.
#pragma once

#include <string_view>

#include "output/layout_program.h"
#include "output/record_writer.h"

namespace kavro {

// Writes one value through one data edit descriptor at the current position.
void write_field(Channel& channel, const Descriptor& ds, const Field& value);

// Writes a text at the current position.
void place_text(Channel& channel, std::string_view text);

// What a write does first: a new line unless the last write left the line open with `$`.
inline void start_write(Channel& channel) {
  if (!channel.line_open) {
    channel.line.clear();
    channel.column = 0;
  }
}

// What a write ending at `$` does last: the line stays open after what was written.
inline void end_write_open(Channel& channel) {
  channel.line_open = true;
  channel.column = channel.line.size();
}

} // namespace kavro
