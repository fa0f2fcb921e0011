// Progress of a batch on standard error.
#include "cli/batch_progress.h"

namespace kavro {

namespace {

// Rounds to the nearest second and shows hours:minutes:seconds, so 3725.4 s gives 1:02:05.
std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

double Elapsed(const BatchProgress& p) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - p.start).count();
}

void Draw_Bar(BatchProgress& p) {
  constexpr int kWidth = 30;
  // Integer share of the 30 cells: 7 of 20 done fills 30*7/20 = 10; with no inputs the bar shows
  // full.
  const int filled = p.total > 0 ? kWidth * p.done / p.total : kWidth;
  const double elapsed = Elapsed(p);
  // Assumes each unfinished input takes the mean time of those done: 60 s for 3 of 10 gives 60*7/3
  // = 140 s; nothing done yet shows zero.
  const double left = p.done > 0 ? elapsed * (p.total - p.done) / p.done : 0.0;
  // The leading carriage return redraws the bar over itself on the same terminal line.
  std::fprintf(p.out, "\r[%s%s] %d/%d  failed %d  elapsed %s  left %s ",
               std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), p.done,
               p.total, p.failed, Clock(elapsed).c_str(), Clock(left).c_str());
  std::fflush(p.out);
}

}  // namespace

void Report_Finished(BatchProgress& p, const std::string& input, bool ok,
                     const std::string& ended) {
  // Workers call this concurrently, so the counts and the output are updated under the lock.
  std::lock_guard<std::mutex> guard(p.lock);
  ++p.done;
  if (!ok) ++p.failed;
  if (p.terminal) {
    Draw_Bar(p);
  } else {
    std::fprintf(p.out, "[%d/%d] %s: %s\n", p.done, p.total, input.c_str(), ended.c_str());
  }
}

void Report_Batch_End(BatchProgress& p, int normal, int input_errors, int other_failures,
                      int missing, bool interrupted) {
  std::lock_guard<std::mutex> guard(p.lock);
  // Ends the bar's line so the final line does not overwrite it.
  if (p.terminal) std::fprintf(p.out, "\n");
  std::fprintf(p.out,
               "batch%s: %d of %d inputs done in %s: %d normal, %d input errors, %d runtime "
               "errors or other failures, %d missing\n",
               interrupted ? " interrupted" : "", p.done, p.total, Clock(Elapsed(p)).c_str(),
               normal, input_errors, other_failures, missing);
}

}  // namespace kavro
