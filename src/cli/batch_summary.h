// The summary table of a batch: one row per input and load case, written as CSV.
#pragma once

#include <string>
#include <vector>

#include "cli/batch_plan.h"

namespace kavro {

// What the summary keeps of one finished (or skipped) input.
struct BatchRow {
  std::string input;
  std::string outcome; // normal, input_error, runtime_error, fatal, missing
  std::int32_t result = 0;
  std::string error_code;
  std::string warnings; // the warning numbers, separated by blanks
  std::vector<api::LoadCaseResult> cases; // nodal arrays dropped: summary values only
};

// The row of a finished run (its nodal arrays are not kept).
BatchRow Summary_Row(const BatchItem& item, const SingleRunOutcome& outcome);

// The row of an input that was not analysed because it is missing.
BatchRow Missing_Row(const BatchItem& item);

// The exit status of one row: 0 normal, 1 missing, 2 input error, 3 any other failure.
int Row_Exit_Status(const BatchRow& row);

// Writes the table to `path` through a temporary file renamed into place. Columns: input,
// status, result, error_code, warnings, load_case, head_deflection, head_slope, max_moment,
// depth_max_moment, max_shear, depth_max_shear, iterations; a run without load cases has one row
// with the case columns empty.
bool Write_Summary_Csv(const std::string& path, const std::vector<const BatchRow*>& rows);

}  // namespace kavro
