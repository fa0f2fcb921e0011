// kavro: the command-line program over the engine's shared library.
//
//   kavro run INPUT [--out-dir DIR]   analyse one input data file
//   kavro viz                         call the engine on NAMES.DAT in the current directory
//
// Exit status: 0 normal end (also with warnings), 1 usage problem, 2 input error, 3 runtime
// error or any other fatal stop.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/run_command.h"
#include "cli/run_outcome.h"
#include "cli/viz_command.h"
#include "engine/version.h"

int main(int argc, char** argv) {
  CLI::App app{"kavro: single piles and drilled shafts under lateral load, by the p-y method",
               "kavro"};
  app.set_version_flag("--version", std::string("kavro engine ") + kavro::kVersionText);
  app.require_subcommand(1);

  kavro::RunArguments run_args;
  CLI::App* run = app.add_subcommand(
      "run", "Analyse one input data file; writes STEM.out (report), STEM.plt (plot file) and "
             "STEM.msg (run messages)");
  run->add_option("INPUT", run_args.input, "Input data file")->required()->check(CLI::ExistingFile);
  run->add_option("--out-dir", run_args.out_dir,
                  "Folder for the output files, created if missing (default: the input's folder)");
  app.add_subcommand("viz", "Call the engine on NAMES.DAT in the current directory, as a front "
                            "end does");

  // CLI11 reports parse outcomes (help and version included) by throwing ParseError.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kavro::kExitNormal : kavro::kExitUsage;
  }
  if (*run) return kavro::Run_Command(run_args);
  return kavro::Viz_Command();
}
