// `kavro convert FILE --to json|inp [-o OUT]`: the input data file and its JSON form, both ways.
#pragma once

#include <string>

namespace kavro {

struct ConvertArguments {
  std::string input;  // an input data file or its JSON form (told apart by content)
  std::string to;     // "json" or "inp"
  std::string output; // empty: standard output
};

// Converts, writes the result and returns the program's exit status: 0 when converted, 2 when
// the input is refused (the message goes to standard error), 1 for a usage problem.
int Convert_Command(const ConvertArguments& args);

} // namespace kavro
