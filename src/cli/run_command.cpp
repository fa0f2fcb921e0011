// `kavro run`: one analysis of one input, its outputs put in place beside it or in --out-dir.
//
// The analysis runs through the library API, which reads nothing from and writes nothing to the
// working directory, so a front end's NAMES.DAT in the user's folder is left alone. The outputs
// are staged and renamed into place (see single_run.h).
#include "cli/run_command.h"

#include <cstdio>
#include <system_error>

#include "cli/absolute_path.h"
#include "cli/run_outcome.h"
#include "cli/single_run.h"

namespace kavro {

namespace fs = std::filesystem;

namespace {

bool Same_File(const fs::path& a, const fs::path& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool Make_Out_Dir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "kavro: cannot create the output folder %s\n", dir.c_str());
    return false;
  }
  return true;
}

}  // namespace

int Run_Command(const RunArguments& args) {
  const fs::path given_input(args.input);
  const fs::path shown_dir =
      args.out_dir.empty() ? given_input.parent_path() : fs::path(args.out_dir);
  SingleRunPlan plan;
  plan.input = Absolute(given_input);
  plan.out_dir = Absolute(shown_dir.empty() ? fs::path(".") : shown_dir);
  plan.stem = given_input.stem().string();
  plan.json = args.json;
  for (const char* extension : {".out", ".plt", ".msg", ".json"}) {
    if (Same_File(Output_Path(plan, extension), plan.input)) {
      std::fprintf(stderr, "kavro: the output file %s would overwrite the input file\n",
                   Output_Path(plan, extension).c_str());
      return kExitUsage;
    }
  }
  if (!Make_Out_Dir(plan.out_dir)) return kExitUsage;

  const SingleRunOutcome outcome = Run_Single(plan);
  if (!outcome.problem.empty()) std::fprintf(stderr, "kavro: %s\n", outcome.problem.c_str());
  // Without a report (a JSON input refused before the analysis) the error is shown here.
  if (!outcome.report_placed && !outcome.analysis.error_text.empty()) {
    std::fprintf(stderr, "%s\n", outcome.analysis.error_text.c_str());
  }
  const std::string report_shown = (shown_dir / (plan.stem + ".out")).string();
  std::printf("%s\n", Summary_Line(outcome.result, outcome.report_placed ? report_shown : "").c_str());
  return Exit_Status_For_Result(outcome.result);
}

}  // namespace kavro
