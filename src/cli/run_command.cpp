// `kavro run`: runs the engine on one input data file without touching the user's folder.
//
// The engine finds its files through NAMES.DAT in the working directory. Writing that file into
// the user's folder would clobber a front end's own NAMES.DAT and leave litter behind, so the run
// happens in a private scratch folder: NAMES.DAT there names the input and the three output files
// by absolute path, the engine is called from inside it, and the folder is removed afterwards
// together with anything else the engine left in it.
//
// The engine writes the three outputs under their final names into a private folder inside the
// output folder (same file system, and the report header shows the final names); when the run is
// over they are renamed into place, so a reader of DIR/STEM.out only ever sees a complete file of
// one run, also while another run writes the same STEM. An output this run did not write
// completely is never put in place, and the file of an earlier run under that name is removed.
#include "cli/run_command.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/names_file.h"
#include "cli/run_outcome.h"
#include "kavro/viz.h"

namespace kavro {

namespace fs = std::filesystem;

namespace {

struct RunPlan {
  RunFileNames names;       // absolute final paths of the input and the three outputs
  fs::path out_dir;         // absolute folder of the output files
  std::string report_shown; // the report path as the user will recognise it
};

constexpr char kStagingPattern[] = ".kavro-run-XXXXXX";

// Status of an output that could not be written or put in place (as the engine's runtime
// error 80).
constexpr std::int32_t kOutputNotWritten = 280;

fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute.lexically_normal();
}

bool Same_File(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// Works out every path of the run and checks that the engine can be given them; on a problem
// prints why and returns false.
bool Plan_Run(const RunArguments& args, RunPlan& plan) {
  const fs::path given_input(args.input);
  const std::string stem = given_input.stem().string();
  const fs::path shown_dir =
      args.out_dir.empty() ? given_input.parent_path() : fs::path(args.out_dir);
  plan.out_dir = Absolute(shown_dir.empty() ? fs::path(".") : shown_dir);
  plan.names.input = Absolute(given_input).string();
  plan.names.report = (plan.out_dir / (stem + ".out")).string();
  plan.names.plot = (plan.out_dir / (stem + ".plt")).string();
  plan.names.messages = (plan.out_dir / (stem + ".msg")).string();
  plan.report_shown = (shown_dir / (stem + ".out")).string();

  // The engine writes the outputs in a staging folder inside the output folder (see below).
  const std::string staged_report = (plan.out_dir / kStagingPattern / (stem + ".out")).string();
  for (const std::string& path : {plan.names.input, staged_report}) {
    if (!Fits_Names_File(path)) {
      std::fprintf(stderr,
                   "kavro: cannot pass this path to the engine (at most %zu characters, no line "
                   "break, no trailing blank): %s\n",
                   kMaxNamesFileLine, path.c_str());
      return false;
    }
  }
  for (const std::string* path : {&plan.names.report, &plan.names.plot, &plan.names.messages}) {
    if (Same_File(*path, plan.names.input)) {
      std::fprintf(stderr, "kavro: the output file %s would overwrite the input data file\n",
                   path->c_str());
      return false;
    }
  }
  return true;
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

// A fresh folder under the system's temporary directory (TMPDIR); empty path on failure.
fs::path Make_Scratch_Dir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "kavro-run-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return fs::path(buffer.data());
}

// A private folder for the outputs being written, inside the output folder so that a rename puts
// them in place; empty path on failure.
fs::path Make_Staging_Dir(const fs::path& out_dir) {
  std::string pattern = (out_dir / kStagingPattern).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return fs::path(buffer.data());
}

// The names handed to the engine: the outputs under their final names in the staging folder.
RunFileNames Staged_Names(const RunPlan& plan, const fs::path& staging) {
  RunFileNames staged = plan.names;
  staged.report = (staging / fs::path(plan.names.report).filename()).string();
  staged.plot = (staging / fs::path(plan.names.plot).filename()).string();
  staged.messages = (staging / fs::path(plan.names.messages).filename()).string();
  return staged;
}

// Puts the outputs the engine wrote in place. A run whose outputs are incomplete (`result` says
// an output could not be written) places none; a name this run has no file for loses the file
// of an earlier run, so that no stale output passes for this run's. Returns false when an output
// could not be put in place; `report_placed` tells whether DIR/STEM.out is this run's report.
bool Place_Outputs(const RunPlan& plan, const fs::path& staging, std::int32_t result,
                   bool& report_placed) {
  const std::string* finals[] = {&plan.names.report, &plan.names.plot, &plan.names.messages};
  bool complete = result != kOutputNotWritten;
  bool ok = true;
  report_placed = false;
  // All or nothing: a folder under one of the names keeps every output of the run out.
  for (const std::string* final_path : finals) {
    std::error_code ec;
    if (complete && fs::is_directory(*final_path, ec)) {
      std::fprintf(stderr, "kavro: cannot put the output in place, a folder has its name: %s\n",
                   final_path->c_str());
      complete = false;
      ok = false;
    }
  }
  for (const std::string* final_path : finals) {
    const fs::path staged = staging / fs::path(*final_path).filename();
    std::error_code ec;
    const bool written = complete && fs::is_regular_file(staged, ec);
    if (written) {
      fs::rename(staged, *final_path, ec);
      if (!ec) {
        if (final_path == &plan.names.report) report_placed = true;
        continue;
      }
      std::fprintf(stderr, "kavro: cannot put the output in place: %s (%s)\n", final_path->c_str(),
                   ec.message().c_str());
      ok = false;
    }
    if (!fs::is_directory(*final_path, ec)) fs::remove(*final_path, ec);
  }
  return ok;
}

// Calls the engine with `scratch` as working directory and comes back to where it was.
bool Call_Engine_In(const fs::path& scratch, std::int32_t& result) {
  std::error_code ec;
  const fs::path home = fs::current_path(ec);
  if (ec) return false;
  fs::current_path(scratch, ec);
  if (ec) return false;
  std::int32_t key = KAVRO_VIZ_KEY;
  result = VIZ(&key);
  fs::current_path(home, ec); // every later path is absolute: a failure here does no harm
  return true;
}

} // namespace

int Run_Command(const RunArguments& args) {
  RunPlan plan;
  if (!Plan_Run(args, plan) || !Make_Out_Dir(plan.out_dir)) return kExitUsage;

  const fs::path scratch = Make_Scratch_Dir();
  if (scratch.empty()) {
    std::fprintf(stderr, "kavro: cannot create a temporary folder for the run\n");
    return kExitRunFailed;
  }
  const fs::path staging = Make_Staging_Dir(plan.out_dir);
  std::error_code ec;
  if (staging.empty()) {
    fs::remove_all(scratch, ec);
    std::fprintf(stderr, "kavro: cannot write into the output folder %s\n", plan.out_dir.c_str());
    return kExitRunFailed;
  }
  std::int32_t result = 0;
  const RunFileNames staged = Staged_Names(plan, staging);
  bool called =
      Write_Names_File(scratch / kNamesFileName, staged) && Call_Engine_In(scratch, result);
  fs::remove_all(scratch, ec);
  if (!called) {
    fs::remove_all(staging, ec);
    std::fprintf(stderr, "kavro: cannot prepare the run in %s\n", scratch.c_str());
    return kExitRunFailed;
  }
  bool report_placed = false;
  if (!Place_Outputs(plan, staging, result, report_placed)) result = kOutputNotWritten;
  fs::remove_all(staging, ec);

  std::printf("%s\n", Summary_Line(result, report_placed ? plan.report_shown : "").c_str());
  return Exit_Status_For_Result(result);
}

} // namespace kavro
