// The library API: one analysis per call, each in its own run context, results as data.
#include "kavro/analysis.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <new>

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

AnalysisResult Failed_Before_Run(std::string why) {
  AnalysisResult result;
  result.outcome = Outcome::OtherFatal;
  result.status = 299;
  result.result = 299;
  result.error_number = 99;
  result.error_code = "RUN00099";
  result.error_text = std::move(why);
  return result;
}

AnalysisResult Analyze(const std::string* input_text, const std::string& input_path,
                       const RunOptions& options) {
  AnalysisResult result;
  auto run = std::make_unique<Run>();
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

  ResultCollector collector;
  Attach_Result_Collector(*run, collector, result);
  const std::int32_t value = Run_Engine_Direct(*run, setup);
  Finish_Result(*run, value, result);

  const std::string messages = options.messages_path.empty()
                                   ? std::move(run->rc.messages.text)
                                   : Read_Small_File(options.messages_path);
  if (result.status > 0) result.error_text = Error_Text(collector, messages);
  if (options.keep_messages_text) result.messages_text = messages;
  if (options.keep_report_text) {
    result.report_text = options.report_path.empty() ? std::move(run->rc.report.text)
                                                     : Read_Small_File(options.report_path);
  }
  if (options.keep_plot_text) {
    result.plot_text = options.plot_path.empty() ? std::move(run->rc.plot.text)
                                                 : Read_Small_File(options.plot_path);
  }
  return result;
}

// Nothing may escape the API: an allocation failure or any other exception becomes a fatal
// status with its reason.
template <class Body>
AnalysisResult Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Failed_Before_Run("Not enough memory for the analysis.");
  } catch (const std::exception& e) {
    return Failed_Before_Run(std::string("Unexpected failure of the analysis: ") + e.what());
  } catch (...) {
    return Failed_Before_Run("Unexpected failure of the analysis.");
  }
}

}  // namespace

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
