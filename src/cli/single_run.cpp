// One analysis of one input into an output folder: staging, analysis, outputs put in place.
#include "cli/single_run.h"

#include <stdlib.h>

#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

namespace kavro {

namespace fs = std::filesystem;

namespace {

constexpr char kStagingPattern[] = ".kavro-run-XXXXXX";
constexpr const char* kExtensions[] = {".out", ".plt", ".msg", ".json"};

// A private folder for the outputs being written, inside the output folder so that a rename puts
// them in place; empty path on failure.
fs::path Make_Staging_Dir(const fs::path& out_dir) {
  std::string pattern = (out_dir / kStagingPattern).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return fs::path(buffer.data());
}

bool Write_Text(const fs::path& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

api::AnalysisResult Analyze(const SingleRunPlan& plan, const fs::path& staging) {
  api::RunOptions options;
  options.report_path = (staging / (plan.stem + ".out")).string();
  options.plot_path = (staging / (plan.stem + ".plt")).string();
  options.messages_path = (staging / (plan.stem + ".msg")).string();
  options.user_name = "kavro";
  options.company_name = "kavro";
  return api::analyze_file(plan.input.string(), options);
}

// Puts the staged outputs in place. A run whose outputs are incomplete places none; a name this
// run has no file for loses the file of an earlier run. False when an output could not be put in
// place.
bool Place_Outputs(const SingleRunPlan& plan, const fs::path& staging, SingleRunOutcome& outcome) {
  bool complete = outcome.result != kOutputNotWritten;
  bool ok = true;
  std::error_code ec;
  // All or nothing: a folder under one of the names keeps every output of the run out.
  for (const char* extension : kExtensions) {
    if (complete && fs::is_directory(Output_Path(plan, extension), ec)) {
      outcome.problem = "cannot put the output in place, a folder has its name: " +
                        Output_Path(plan, extension).string();
      complete = false;
      ok = false;
    }
  }
  for (const char* extension : kExtensions) {
    const fs::path final_path = Output_Path(plan, extension);
    const fs::path staged = staging / final_path.filename();
    if (complete && fs::is_regular_file(staged, ec)) {
      fs::rename(staged, final_path, ec);
      if (!ec) {
        if (std::string_view(extension) == ".out") outcome.report_placed = true;
        continue;
      }
      outcome.problem =
          "cannot put the output in place: " + final_path.string() + " (" + ec.message() + ")";
      ok = false;
    }
    if (!fs::is_directory(final_path, ec)) fs::remove(final_path, ec);
  }
  return ok;
}

}  // namespace

fs::path Output_Path(const SingleRunPlan& plan, const char* extension) {
  return plan.out_dir / (plan.stem + extension);
}

SingleRunOutcome Run_Single(const SingleRunPlan& plan) {
  SingleRunOutcome outcome;
  const fs::path staging = Make_Staging_Dir(plan.out_dir);
  if (staging.empty()) {
    outcome.result = kOutputNotWritten;
    outcome.problem = "cannot write into the output folder " + plan.out_dir.string();
    return outcome;
  }
  outcome.analysis = Analyze(plan, staging);
  outcome.result = outcome.analysis.result;
  if (plan.json && outcome.result != kOutputNotWritten &&
      !Write_Text(staging / (plan.stem + ".json"), api::results_to_json(outcome.analysis))) {
    outcome.result = kOutputNotWritten;
  }
  if (!Place_Outputs(plan, staging, outcome)) outcome.result = kOutputNotWritten;
  std::error_code ec;
  fs::remove_all(staging, ec);
  return outcome;
}

}  // namespace kavro
