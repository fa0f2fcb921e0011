// Helpers for tests of the input readers: a reader over a text and a run control in memory.
#pragma once

#include <string>

#include "engine/run_control.h"
#include "input/line_reader.h"

namespace kavro::test {

// A reader over `text` as if it were the input data file.
inline InputReader Reader_From_Text(std::string text) {
  InputReader in;
  in.content = std::move(text);
  return in;
}

}  // namespace kavro::test
