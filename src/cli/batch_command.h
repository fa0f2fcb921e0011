// `kavro batch FILE... [--list LISTFILE] [--jobs N] [--out-dir DIR] [--summary FILE.csv] [--json]`:
// many independent analyses at once, on N worker threads, each in its own run context.
#pragma once

#include <string>
#include <vector>

namespace kavro {

struct BatchArguments {
  std::vector<std::string> inputs; // input data files or JSON inputs, as the user wrote them
  std::string list_file;           // a file naming one input per line (blank and # lines skipped)
  int jobs = 0;                    // worker threads; 0: the number of cores
  std::string out_dir;             // folder of all outputs; empty: each input's folder
  std::string summary_csv;         // summary table; empty: none
  bool json = false;               // also write each run's results as STEM.json
};

// Runs every input, shows the progress on standard error, writes the summary table and returns
// the program's exit status: 0 when every run ended normally, otherwise the worst status of the
// inputs (1 missing input, 2 input error, 3 runtime error or outputs not written), 130 when
// interrupted.
int Batch_Command(const BatchArguments& args);

}  // namespace kavro
