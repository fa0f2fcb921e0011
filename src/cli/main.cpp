// kavro: the command-line program over the engine's shared library.
//
//   kavro run INPUT [--out-dir DIR]   analyse one input data file
//   kavro viz                         call the engine on NAMES.DAT in the current directory
//   kavro convert FILE --to json|inp  the input data file to its JSON form, or back
//
// Exit status: 0 normal end (also with warnings), 1 usage problem, 2 input error, 3 runtime
// error or any other fatal stop.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/convert_command.h"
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
  kavro::ConvertArguments convert_args;
  CLI::App* convert = app.add_subcommand(
      "convert", "Convert an input data file to its JSON form (--to json) or back (--to inp)");
  convert->add_option("FILE", convert_args.input, "Input data file or JSON input")
      ->required()
      ->check(CLI::ExistingFile);
  convert->add_option("--to", convert_args.to, "Form to write: json or inp")
      ->required()
      ->check(CLI::IsMember({"json", "inp"}));
  convert->add_option("-o,--output", convert_args.output,
                      "File to write (default: standard output)");

  // CLI11 reports parse outcomes (help and version included) by throwing ParseError.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kavro::kExitNormal : kavro::kExitUsage;
  }
  if (*run) return kavro::Run_Command(run_args);
  if (*convert) return kavro::Convert_Command(convert_args);
  return kavro::Viz_Command();
}
