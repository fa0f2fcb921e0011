// `kavro run INPUT [--out-dir DIR] [--json]`: one analysis of one input data file or JSON input.
#pragma once

#include <string>

namespace kavro {

struct RunArguments {
  std::string input;   // the input data file, as the user wrote it
  std::string out_dir; // folder of the three output files; empty: the input's folder
  bool json = false;   // also write the results as STEM.json
};

// Runs the analysis, prints the one-line summary and returns the program's exit status.
int Run_Command(const RunArguments& args);

} // namespace kavro
