// The plan of a batch: which inputs, and where each one's outputs go under which names.
#pragma once

#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/single_run.h"

namespace kavro {

struct BatchItem {
  std::string input_shown; // the input as the user named it (summary table, progress)
  bool missing = false;    // not a readable regular file: not analysed
  SingleRunPlan run;
};

// The inputs of the command line, then those of the list file (relative paths there are taken
// from the list file's folder). False with `problem` when the list file cannot be read or there
// is no input at all.
bool Gather_Batch_Inputs(const BatchArguments& args, std::vector<std::string>& inputs,
                         std::string& problem);

// One item per input. Outputs go to the output folder, or the input's own folder; an input whose
// stem is already taken in its output folder by an earlier input gets STEM-2, STEM-3, ... (the
// first free suffix), so that no run overwrites another's outputs.
std::vector<BatchItem> Plan_Batch(const std::vector<std::string>& inputs,
                                  const std::string& out_dir, bool json);

}  // namespace kavro
