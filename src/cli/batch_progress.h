// Progress of a batch on standard error: a bar redrawn in place while standard error is a
// terminal, one plain line per finished run otherwise, and a final line with the counts.
#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace kavro {

struct BatchProgress {
  std::FILE* out = stderr;
  bool terminal = false;
  int total = 0;
  int done = 0;
  int failed = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::mutex lock;
};

// Called by a worker when an input is finished; `ended` says how it ended ("normal end", ...).
void Report_Finished(BatchProgress& progress, const std::string& input, bool ok,
                     const std::string& ended);

// The last line: counts of every outcome and the elapsed time.
void Report_Batch_End(BatchProgress& progress, int normal, int input_errors, int other_failures,
                      int missing, bool interrupted);

}  // namespace kavro
