// The library API: one analysis per call, each in its own run context, results as data.
#include "kavro/analysis.h"

#include <cstdio>
#include <memory>

#include "api/api_guard.h"
#include "api/error_text.h"
#include "api/input_check.h"
#include "api/input_forms.h"
#include "api/result_collector.h"
#include "engine/engine.h"

namespace kavro::api {

namespace {

// Only what the caller asked for is formatted: a path writes a file, a kept text stays in
// memory, anything else is discarded. The run messages stay in memory whatever is asked, since
// the error text of a failed run is taken from them.
OutputTarget Target_For(const std::string& path, bool keep_text) {
  if (!path.empty()) return {OutputMode::File, path};
  return {keep_text ? OutputMode::Memory : OutputMode::Discard, {}};
}

std::string Read_Small_File(const std::string& path) {
  std::string text;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return text;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

// The file name the report header shows for an output that has no path.
std::string Shown_Name(const std::string& path, const std::string& input_name,
                       const char* extension) {
  if (!path.empty()) return path;
  const std::size_t slash = input_name.find_last_of("/\\");
  std::string stem = input_name.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = stem.find_last_of('.');
  if (dot != std::string::npos && dot > 0) stem.resize(dot);
  return stem + extension;
}


DirectRunSetup Setup_For(const std::string* input_text, const std::string& input_path,
                         const RunOptions& options) {
  DirectRunSetup setup;
  setup.input_text = input_text;
  setup.input_path = input_path;
  const std::string& input_name = input_text != nullptr ? options.input_name : input_path;
  setup.names.line = {input_name,
                      Shown_Name(options.report_path, input_name, ".out"),
                      Shown_Name(options.plot_path, input_name, ".plt"),
                      Shown_Name(options.messages_path, input_name, ".msg"),
                      options.user_name,
                      options.company_name};
  setup.report = Target_For(options.report_path, options.keep_report_text);
  setup.plot = Target_For(options.plot_path, options.keep_plot_text);
  setup.messages = Target_For(options.messages_path, true);
  setup.moment_curvature_files = options.moment_curvature_files;
  setup.now = Local_Time_Now();
  return setup;
}

// The report of a failed run that was not kept: the run again, with only its report in memory.
// Failures are rare, and this keeps an analysis that writes nothing free of any report work.
std::string Report_Of_Failed_Run(const DirectRunSetup& setup) {
  auto run = std::make_unique<Run>();
  DirectRunSetup again = setup;
  again.report = {OutputMode::Memory, {}};
  again.plot = {OutputMode::Discard, {}};
  again.messages = {OutputMode::Discard, {}};
  again.moment_curvature_files.clear();
  Run_Engine_Direct(*run, again);
  return std::move(run->rc.report.text);
}

std::string Output_Text(Channel& channel, const OutputTarget& target) {
  return target.mode == OutputMode::File ? Read_Small_File(target.path) : std::move(channel.text);
}

AnalysisResult Analyze(const std::string* input_text, const std::string& input_path,
                       const RunOptions& options) {
  AnalysisResult result;
  auto run = std::make_unique<Run>();
  const DirectRunSetup setup = Setup_For(input_text, input_path, options);
  ResultCollector collector;
  Attach_Result_Collector(*run, collector, result);
  const std::int32_t value = Run_Engine_Direct(*run, setup);
  Finish_Result(*run, value, result);

  std::string messages = Output_Text(run->rc.messages, setup.messages);
  std::string report = setup.report.mode == OutputMode::Discard
                           ? std::string()
                           : Output_Text(run->rc.report, setup.report);
  if (result.status > 0) {
    if (setup.report.mode == OutputMode::Discard) report = Report_Of_Failed_Run(setup);
    result.error_text = Error_Text(report, messages);
  }
  if (options.keep_messages_text) result.messages_text = std::move(messages);
  if (options.keep_report_text) result.report_text = std::move(report);
  if (options.keep_plot_text) result.plot_text = Output_Text(run->rc.plot, setup.plot);
  return result;
}


}  // namespace

AnalysisResult Exception_Result(const std::string& why) {
  AnalysisResult result;
  result.outcome = Outcome::RuntimeError;
  result.status = kStatusException;
  result.result = kStatusException;
  result.error_number = kStatusException - 200;
  result.error_code = "RUN00083";
  result.error_text = "**** Runtime Error No. 83 ****\n\nProblem:  " + why;
  return result;
}

AnalysisResult check_input(const std::string& text) {
  return Guarded([&] { return Check_Input_Text(text); });
}

AnalysisResult analyze_file_as_input(const std::string& path, const RunOptions& options) {
  return Guarded([&] { return Analyze(nullptr, path, options); });
}

AnalysisResult analyze_file(const std::string& path, const RunOptions& options) {
  return Guarded([&] {
    if (Is_Json_Input_File(path)) return Analyze_Json_File(path, options);
    return Analyze(nullptr, path, options);
  });
}

AnalysisResult analyze_text(const std::string& input_text, const RunOptions& options) {
  return Guarded([&] { return Analyze(&input_text, {}, options); });
}

}  // namespace kavro::api
