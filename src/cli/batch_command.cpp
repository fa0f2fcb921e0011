// `kavro batch`: independent analyses on worker threads, progress, summary table.
//
// Each worker takes the next input and runs it as `kavro run` would (its own run context, outputs
// staged and renamed into place), so one bad input never disturbs the others. Ctrl-C stops the
// workers from taking new inputs; the runs under way finish and put complete outputs in place,
// and the summary of what finished is still written. A second Ctrl-C ends the program at once:
// a run cut short then leaves only its private staging folder (.kavro-run-XXXXXX), never an
// output under its final name.
#include "cli/batch_command.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "cli/batch_plan.h"
#include "cli/batch_progress.h"
#include "cli/batch_summary.h"
#include "cli/run_outcome.h"

namespace kavro {

namespace fs = std::filesystem;

namespace {

constexpr int kExitInterrupted = 130;

// Set by the first Ctrl-C; the handler then gives SIGINT back its default action.
std::atomic<bool> g_interrupted{false};

extern "C" void On_Interrupt(int) {
  g_interrupted.store(true);
  signal(SIGINT, SIG_DFL);
}

int Worker_Count(int requested, std::size_t inputs) {
  int jobs = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
  jobs = std::max(jobs, 1);
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(jobs), inputs));
}

bool Make_Out_Dirs(const std::vector<BatchItem>& items) {
  for (const BatchItem& item : items) {
    if (item.missing) continue;
    std::error_code ec;
    fs::create_directories(item.run.out_dir, ec);
    if (!fs::is_directory(item.run.out_dir, ec)) {
      std::fprintf(stderr, "kavro: cannot create the output folder %s\n",
                   item.run.out_dir.c_str());
      return false;
    }
  }
  return true;
}

void Run_Item(const BatchItem& item, std::optional<BatchRow>& row, BatchProgress& progress) {
  if (item.missing) {
    row = Missing_Row(item);
    Report_Finished(progress, item.input_shown, false, "missing or not a regular file");
    return;
  }
  const SingleRunOutcome outcome = Run_Single(item.run);
  row = Summary_Row(item, outcome);
  const std::string ended =
      Describe_Result(outcome.result) + (outcome.problem.empty() ? "" : " (" + outcome.problem + ")");
  Report_Finished(progress, item.input_shown, outcome.result <= 0, ended);
}

// Runs the items on `jobs` threads; rows[i] is set for every item that was run.
void Run_Items(const std::vector<BatchItem>& items, int jobs,
               std::vector<std::optional<BatchRow>>& rows, BatchProgress& progress) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (;;) {
      if (g_interrupted.load()) return;
      const std::size_t i = next.fetch_add(1);
      if (i >= items.size()) return;
      Run_Item(items[i], rows[i], progress);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < jobs; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& th : threads) th.join();
}

}  // namespace

int Batch_Command(const BatchArguments& args) {
  std::vector<std::string> inputs;
  std::string problem;
  if (!Gather_Batch_Inputs(args, inputs, problem)) {
    std::fprintf(stderr, "kavro: %s\n", problem.c_str());
    return kExitUsage;
  }
  const std::vector<BatchItem> items = Plan_Batch(inputs, args.out_dir, args.json);
  if (!Make_Out_Dirs(items)) return kExitUsage;

  BatchProgress progress;
  progress.terminal = isatty(fileno(stderr)) != 0;
  progress.total = static_cast<int>(items.size());
  std::vector<std::optional<BatchRow>> rows(items.size());
  g_interrupted.store(false);
  signal(SIGINT, On_Interrupt);
  Run_Items(items, Worker_Count(args.jobs, items.size()), rows, progress);
  signal(SIGINT, SIG_DFL);

  int worst = kExitNormal;
  int counts[4] = {0, 0, 0, 0}; // normal, input errors, other failures, missing
  std::vector<const BatchRow*> finished;
  for (const std::optional<BatchRow>& row : rows) {
    if (!row) continue;
    finished.push_back(&*row);
    const int status = Row_Exit_Status(*row);
    worst = std::max(worst, status);
    ++counts[status == kExitNormal ? 0 : status == kExitInputError ? 1 : status == kExitUsage ? 3 : 2];
  }
  const bool interrupted = g_interrupted.load();
  Report_Batch_End(progress, counts[0], counts[1], counts[2], counts[3], interrupted);
  if (!args.summary_csv.empty() && !Write_Summary_Csv(args.summary_csv, finished)) {
    std::fprintf(stderr, "kavro: cannot write the summary table %s\n", args.summary_csv.c_str());
    worst = std::max(worst, kExitRunFailed);
  }
  return interrupted ? kExitInterrupted : worst;
}

}  // namespace kavro
