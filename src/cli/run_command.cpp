// `kavro run`: runs the engine on one input data file without touching the user's folder.
//
// The engine finds its files through NAMES.DAT in the working directory. Writing that file into
// the user's folder would clobber a front end's own NAMES.DAT and leave litter behind, so the run
// happens in a private scratch folder: NAMES.DAT there names the input and the three output files
// by absolute path, the engine is called from inside it, and the folder is removed afterwards
// together with anything else the engine left in it.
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
  RunFileNames names;       // absolute paths handed to the engine
  fs::path out_dir;         // absolute folder of the output files
  std::string report_shown; // the report path as the user will recognise it
};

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

  for (const std::string* path :
       {&plan.names.input, &plan.names.report, &plan.names.plot, &plan.names.messages}) {
    if (!Fits_Names_File(*path)) {
      std::fprintf(stderr,
                   "kavro: cannot pass this path to the engine (at most %zu characters, no line "
                   "break, no trailing blank): %s\n",
                   kMaxNamesFileLine, path->c_str());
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
  std::int32_t result = 0;
  bool called =
      Write_Names_File(scratch / kNamesFileName, plan.names) && Call_Engine_In(scratch, result);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  if (!called) {
    std::fprintf(stderr, "kavro: cannot prepare the run in %s\n", scratch.c_str());
    return kExitRunFailed;
  }

  const bool written = fs::exists(plan.names.report, ec);
  std::printf("%s\n", Summary_Line(result, written ? plan.report_shown : "").c_str());
  return Exit_Status_For_Result(result);
}

} // namespace kavro
