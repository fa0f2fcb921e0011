// kavro: the command-line program over the engine's shared library.
//
//   kavro run INPUT [--out-dir DIR] [--json]   analyse one input data file (or JSON input)
//   kavro batch FILE... [--list F] [--jobs N] [--out-dir DIR] [--summary F.csv] [--json]
//                                              analyse many inputs at once
//   kavro convert FILE --to json|inp [-o OUT]  the input data file to its JSON form, or back
//   kavro viz                                  call the engine on NAMES.DAT in the current directory
//
// Exit status: 0 normal end (also with warnings), 1 usage problem, 2 input error, 3 runtime
// error or any other fatal stop.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/batch_command.h"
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
  run->add_flag("--json", run_args.json, "Also write the results as STEM.json");

  kavro::BatchArguments batch_args;
  CLI::App* batch = app.add_subcommand(
      "batch", "Analyse many inputs at once, each as `kavro run` would, on worker threads");
  batch->add_option("FILE", batch_args.inputs, "Input data files or JSON inputs");
  batch->add_option("--list", batch_args.list_file,
                    "File naming one input per line (blank lines and # comments skipped)");
  batch->add_option("--jobs", batch_args.jobs, "Worker threads (default: the number of cores)")
      ->check(CLI::PositiveNumber);
  batch->add_option("--out-dir", batch_args.out_dir,
                    "Folder of all outputs, created if missing (default: each input's folder)");
  batch->add_option("--summary", batch_args.summary_csv,
                    "Summary table (CSV): one row per input and load case");
  batch->add_flag("--json", batch_args.json, "Also write each run's results as STEM.json");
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
  if (*batch) return kavro::Batch_Command(batch_args);
  if (*convert) return kavro::Convert_Command(convert_args);
  return kavro::Viz_Command();
}
