// The one run context: everything a call of the engine reads and writes, passed explicitly.
//
// `VIZ` builds a fresh Run for every call, so no state survives from one call to the next, and two
// Run objects can live side by side (a batch driver may analyse independent piles in parallel).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_control.h"
#include "input/line_reader.h"
#include "input/problem_data.h"
#include "output/load_case_summary.h"
#include "output/unit_labels.h"
#include "section/moment_curvature_table.h"
#include "soil/soil_state.h"
#include "solver/node_arrays.h"

namespace kavro {

inline constexpr int kNumRunFileNames = 6;

// The six lines of NAMES.DAT (first 256 characters of each).
struct RunFileNames {
  std::array<std::string, kNumRunFileNames> line;
  const std::string& input() const { return line[0]; }
  const std::string& report() const { return line[1]; }
  const std::string& plot() const { return line[2]; }
  const std::string& messages() const { return line[3]; }
};

// Names of the moment-versus-curvature files: entry (s - 1) * T + k names the file of section s
// at axial thrust k. Stored 0-based here: entry n of the list is names[n - 1].
struct ReportNameList {
  std::vector<std::string> names;
};

// The driver's counters, also read by the section analysis.
struct DriverState {
  std::int32_t current_section = 0;
  std::int32_t num_cases = 0;
  std::int32_t current_case = 0;
  bool saved_print_py_curves = false;
};

struct Run {
  RunControl rc;
  RunFileNames files;
  ReportNameList report_names;
  InputReader input;
  ProblemData data;
  UnitLabels units;
  DriverState driver;
  NodeArrays nodes;
  MomentCurvatureTable mct;
  SoilState soil;
  ResultsState results;
};

}  // namespace kavro
