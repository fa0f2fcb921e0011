// The check of an input without its analysis: the input stage of a run, which reads the input
// and echoes it to the report (the echo checks the pile properties, the soil layering and the
// cyclic loading), and nothing after it.
#include "api/input_check.h"

#include <ctime>
#include <memory>
#include <vector>

#include "api/error_text.h"
#include "api/input_error_path.h"
#include "api/input_forms.h"
#include "api/input_json.h"
#include "api/result_collector.h"
#include "engine/engine.h"
#include "engine/report_header.h"
#include "engine/run_files.h"
#include "output/input_echo.h"
#include "output/unit_labels.h"

namespace kavro::api {

namespace {

void Read_And_Echo_Input(Run& run) {
  Check_Input_Not_Empty(run);
  if (failed(run.rc)) return;
  Read_Input(run);
  if (failed(run.rc)) return;
  run.rc.plot.discard = true;
  Set_Unit_Labels(run.units, run.data.options.IUNITS);
  Write_Report_Header(run, std::tm{});
  Write_Input_Echo(run);
}

}  // namespace

AnalysisResult Check_Input_Text(const std::string& text) {
  std::string inp_text = text;
  std::vector<std::string> line_paths;
  const bool json = Looks_Like_Json(text);
  if (json) {
    const ConversionResult c = Json_To_Inp_Text(text, &line_paths);
    if (c.status != 0) return Json_Input_Refused(c);
    inp_text = c.text;
  }
  auto run = std::make_unique<Run>();
  run->input.content = inp_text;
  Read_And_Echo_Input(*run);
  AnalysisResult result;
  Finish_Result(*run, run->rc.status, result);
  if (run->rc.status > 0) {
    end_open_line(run->rc.report);
    end_open_line(run->rc.messages);
    result.error_text = Error_Text(run->rc.report.text, run->rc.messages.text);
    if (json) result.error_path = Input_Error_Path(result, inp_text, line_paths);
  }
  return result;
}

}  // namespace kavro::api
