// The summary table of a batch.
#include "cli/batch_summary.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/run_outcome.h"

namespace kavro {

namespace {

std::string Outcome_Word(std::int32_t result) {
  // A result of zero or below is a normal end; the other words follow the engine's classifiers in
  // this order, anything else being fatal.
  if (result <= 0) return "normal";
  if (Is_Input_Error(result)) return "input_error";
  if (Is_Runtime_Error(result)) return "runtime_error";
  return "fatal";
}

// Shortest exact text of a number, whatever the locale.
std::string Number(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // Quotes inside are doubled, so the text a"b,c is written as "a""b,c".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Case_Columns(const api::LoadCaseResult& lc) {
  return std::to_string(lc.number) + "," + Number(lc.top_deflection) + "," +
         Number(lc.top_rotation) + "," + Number(lc.max_moment) + "," +
         Number(lc.depth_max_moment) + "," + Number(lc.max_shear) + "," +
         Number(lc.depth_max_shear) + "," + std::to_string(lc.iterations);
}

}  // namespace

BatchRow Summary_Row(const BatchItem& item, const SingleRunOutcome& outcome) {
  BatchRow row;
  row.input = item.input_shown;
  row.result = outcome.result;
  row.outcome = Outcome_Word(outcome.result);
  row.error_code = outcome.analysis.error_code;
  // Warning numbers are joined by single blanks, so 12 and 31 give "12 31"; no warnings leave the
  // field empty.
  for (const api::Warning& w : outcome.analysis.warnings) {
    row.warnings += (row.warnings.empty() ? "" : " ") + std::to_string(w.number);
  }
  for (const api::LoadCaseResult& lc : outcome.analysis.load_cases) {
    // Only the summary values are copied into a fresh result, so the row does not hold the nodal
    // arrays.
    api::LoadCaseResult kept;
    kept.number = lc.number;
    kept.top_deflection = lc.top_deflection;
    kept.top_rotation = lc.top_rotation;
    kept.max_moment = lc.max_moment;
    kept.depth_max_moment = lc.depth_max_moment;
    kept.max_shear = lc.max_shear;
    kept.depth_max_shear = lc.depth_max_shear;
    kept.iterations = lc.iterations;
    row.cases.push_back(std::move(kept));
  }
  return row;
}

BatchRow Missing_Row(const BatchItem& item) {
  BatchRow row;
  row.input = item.input_shown;
  row.outcome = "missing";
  return row;
}

int Row_Exit_Status(const BatchRow& row) {
  // Checked by outcome first because a missing row keeps result 0, which Outcome_Word would call a
  // normal end.
  if (row.outcome == "missing") return kExitUsage;
  return Exit_Status_For_Result(row.result);
}

bool Write_Summary_Csv(const std::string& path, const std::vector<const BatchRow*>& rows) {
  const std::string partial = path + ".partial";
  // The table goes to PATH.partial first and is renamed into place only when fully written, so a
  // failed write never leaves a short table under the final name.
  std::FILE* f = std::fopen(partial.c_str(), "wb");
  if (f == nullptr) return false;
  std::string text =
      "input,status,result,error_code,warnings,load_case,head_deflection,head_slope,max_moment,"
      "depth_max_moment,max_shear,depth_max_shear,iterations\n";
  for (const BatchRow* row : rows) {
    const std::string head = Field(row->input) + "," + row->outcome + "," +
                             std::to_string(row->result) + "," + row->error_code + "," +
                             row->warnings + ",";
    // head ends with the comma after warnings, so seven more commas give the eight case columns,
    // all empty.
    if (row->cases.empty()) text += head + ",,,,,,,\n";
    for (const api::LoadCaseResult& lc : row->cases) text += head + Case_Columns(lc) + "\n";
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose runs before ok is tested, so the file is always closed and a failed flush on closing
  // also counts as failure.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(partial, path, ec);
  // On a write, close or rename failure the partial file is removed and false is returned.
  if (!ok || ec) std::filesystem::remove(partial, ec);
  return ok && !ec;
}

}  // namespace kavro
