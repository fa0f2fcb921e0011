// Collects the results of a run as data from the records of the plot output file.
#include "api/result_collector.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "input/options.h"
#include "output/summary_tables.h"
#include "solver/lrfd_combinations.h"

namespace kavro {

namespace {

using Values = std::span<const Field>;

// A field past the end reads as 0.0, and an integer field is converted, so a value written as a
// whole number still reads as a real.
double Real(Values v, std::size_t i) {
  if (i >= v.size()) return 0.0;
  return v[i].kind == Field::Kind::Real ? v[i].real : static_cast<double>(v[i].integer);
}

// A real field is truncated toward zero by the cast (2.9 gives 2); a field past the end reads as
// 0.
std::int32_t Int(Values v, std::size_t i) {
  if (i >= v.size()) return 0;
  return v[i].kind == Field::Kind::Integer ? static_cast<std::int32_t>(v[i].integer)
                                           : static_cast<std::int32_t>(v[i].real);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The record's label: from the quoted "Line " (Line 15 puts two blanks before it) to the end of
// the layout; empty for a layout without one.
std::string_view Label(std::string_view layout) {
  for (std::size_t at = layout.find("Line "); at != std::string_view::npos;
       at = layout.find("Line ", at + 1)) {
    // An occurrence at position 0 has nothing before it and is never accepted; the guard only
    // keeps `at - 1` from wrapping.
    const std::size_t quote = layout.find_last_not_of(' ', at == 0 ? 0 : at - 1);
    if (at > 0 && quote != std::string_view::npos && layout[quote] == '"') {
      return layout.substr(at);
    }
  }
  return {};
}

// "Line 10(" -> "10(", "Line 4b : ..." -> "4b", "Line 7:  ..." -> "7:".
bool Is_Record(std::string_view label, std::string_view id) {
  // The id is compared as a prefix after the five characters of "Line ", so "4" also matches "4a"
  // and "4b"; the caller's length check of 8 keeps the offset 5 in range.
  return label.substr(5, id.size()) == id;
}

// The criterion named in a Line 7 label: "... depth in soft clay, no. ..." -> "soft clay".
std::string Criterion_Of(std::string_view label) {
  // E.g. "... depth in soft clay (m), no. 3": 9 characters skip "depth in ", the text is cut at ",
  // no." and the unit " (m)" is removed, giving "soft clay"; without ", no." the rest of the label
  // is kept.
  const std::size_t from = label.find("depth in ");
  if (from == std::string_view::npos) return {};
  std::string_view name = label.substr(from + 9);
  name = name.substr(0, name.find(", no."));
  for (std::string_view unit : {" (in)", " (m)"}) {
    if (name.size() > unit.size() && name.substr(name.size() - unit.size()) == unit) {
      name.remove_suffix(unit.size());
    }
  }
  return std::string(name);
}

// Line 4 records open the moment-curvature curve of the section being analysed.
void Open_Curve(ResultCollector& c, std::string_view label, Values v) {
  api::AnalysisResult& out = *c.out;
  const std::int32_t number = c.run->driver.current_section;
  if (out.sections.empty() || out.sections.back().number != number) {
    api::SectionResult section;
    section.number = number;
    if (Is_Record(label, "4b")) {
      section.kind = "nonlinear";
    } else if (Is_Record(label, "4a")) {
      section.kind = "elastic-plastic";
    } else if (Contains(label, "Elas. M-EI")) {
      section.kind = "elastic";
    } else {
      section.kind = "user M-EI";
    }
    out.sections.push_back(std::move(section));
  }
  api::MomentCurvatureCurve curve;
  curve.axial_thrust = Real(v, 1);
  curve.nominal_moment_capacity = Real(v, 2);
  const std::size_t points = static_cast<std::size_t>(std::max(Int(v, 0), 0));
  curve.moment.reserve(points);
  curve.bending_stiffness.reserve(points);
  curve.curvature.reserve(points);
  out.sections.back().curves.push_back(std::move(curve));
  c.curve_open = true;
}

void Add_Curve_Point(ResultCollector& c, Values v) {
  if (!c.curve_open) return;
  api::MomentCurvatureCurve& curve = c.out->sections.back().curves.back();
  curve.moment.push_back(Real(v, 0));
  curve.bending_stiffness.push_back(Real(v, 1));
  curve.curvature.push_back(Real(v, 2));
}

void Open_PY_Curve(ResultCollector& c, std::string_view label, Values v) {
  api::PYCurve curve;
  curve.depth = Real(v, 0);
  curve.number = Int(v, 2);
  curve.criterion = Criterion_Of(label);
  c.out->py_curves.push_back(std::move(curve));
  c.py_curve_open = true;
}

void Add_PY_Point(ResultCollector& c, Values v) {
  if (!c.py_curve_open) return;
  c.out->py_curves.back().y.push_back(Real(v, 0));
  c.out->py_curves.back().p.push_back(Real(v, 1));
}

// Line 10 of node 1 opens a load case; slope and soil modulus come from the node arrays, which
// hold the converged pass while its records are written.
void Add_Node(ResultCollector& c, Values v) {
  const Run& run = *c.run;
  const NodeArrays& nd = run.nodes;
  const std::int32_t node = Int(v, 6);
  api::AnalysisResult& out = *c.out;
  // A new load case starts at node 1, or at the first node record of all even when it is not node
  // 1.
  if (node == 1 || out.load_cases.empty()) {
    api::LoadCaseResult lc;
    // The case number is taken from the driver at the moment the record is written, not from the
    // record.
    lc.number = run.driver.current_case;
    lc.head = {nd.head.i_LoadingType, nd.head.Condition1, nd.head.Condition2,
               nd.head.AxialThrust};
    lc.last_deflection_change = nd.solver.dYmax;
    out.load_cases.push_back(std::move(lc));
    for (auto* a : {&out.load_cases.back().depth, &out.load_cases.back().deflection,
                    &out.load_cases.back().slope, &out.load_cases.back().moment,
                    &out.load_cases.back().shear, &out.load_cases.back().soil_reaction,
                    &out.load_cases.back().soil_modulus,
                    &out.load_cases.back().bending_stiffness}) {
      a->reserve(static_cast<std::size_t>(std::max(nd.n, 0)));
    }
  }
  api::LoadCaseResult& lc = out.load_cases.back();
  lc.depth.push_back(Real(v, 0));
  lc.deflection.push_back(Real(v, 1));
  lc.moment.push_back(Real(v, 2));
  lc.shear.push_back(Real(v, 3));
  lc.soil_reaction.push_back(Real(v, 4));
  lc.bending_stiffness.push_back(Real(v, 5));
  // Node arrays are indexed from 1; a node number outside 1..n gets 0.0 for slope and soil modulus
  // rather than an out-of-range read.
  const bool held = node >= 1 && node <= nd.n;
  lc.slope.push_back(held ? nd.S[node] : 0.0);
  lc.soil_modulus.push_back(held ? nd.Es[node] : 0.0);
}

// Line 11 with points opens the length study of its load case.
void Open_Length_Study(ResultCollector& c, Values v) {
  c.length_study_case = -1;
  if (Int(v, 0) <= 0) return;
  const std::int32_t number = Int(v, 1);
  const auto& cases = c.out->load_cases;
  // There is no break, so when two collected cases share the number the last one takes the study.
  for (std::size_t k = 0; k < cases.size(); ++k) {
    if (cases[k].number == number) c.length_study_case = static_cast<int>(k);
  }
}

void Add_Length_Point(ResultCollector& c, Values v) {
  if (c.length_study_case < 0) return;
  c.out->load_cases[static_cast<std::size_t>(c.length_study_case)].length_study.push_back(
      {Real(v, 0), Real(v, 1), Real(v, 2), Real(v, 3)});
}

void Add_LRFD_Rows(ResultCollector& c, int L) {
  const Run& run = *c.run;
  // The section count is clamped to 0..kMaxSections, so a bad count yields no rows or at most the
  // table size; the thrust index is found once per combination.
  const int num_sections = std::clamp(run.data.sections.i_NumSections, 0, kMaxSections);
  const int thrust_index = fn_LRFD_Thrust_Index(run, L);
  for (int s = 1; s <= num_sections; ++s) {
    const LRFDPerformanceRow row = Compute_LRFD_Performance_Row(run, L, s, thrust_index);
    api::LRFDPerformanceRow r;
    r.combination = L;
    r.section = s;
    r.resistance_factor = row.phi;
    r.elastic = row.elastic;
    r.factored_capacity = row.capacity;
    r.max_moment = row.moment;
    r.fraction_mobilized = row.fraction;
    r.pass = !row.fails;
    r.max_shear = row.shear;
    r.top_deflection = row.top_deflection;
    r.top_rotation = row.top_rotation;
    r.name = std::string(Trim_Right(Combination_Name(run.data.loads.combination[L])));
    c.out->lrfd.push_back(std::move(r));
  }
}

// Line 13 of load case L, written by the summary while the case's summary record is complete.
void Add_Summary(ResultCollector& c, Values v) {
  const int L = ++c.summary_records;
  const Run& run = *c.run;
  auto& cases = c.out->load_cases;
  if (L <= static_cast<int>(cases.size())) {
    api::LoadCaseResult& lc = cases[static_cast<std::size_t>(L - 1)];
    lc.top_shear = Real(v, 0);
    lc.top_deflection = Real(v, 1);
    lc.max_moment = Real(v, 2);
    lc.max_shear = Real(v, 3);
    lc.top_rotation = Real(v, 4);
    // Summary depths and iterations are read only within the summary table; a later case keeps its
    // defaults there.
    if (L <= kMaxSummaryCases) {
      const LoadCaseSummary& sum = run.results.summary[L];
      lc.depth_max_moment = sum.DepthMaxMoment;
      lc.depth_max_shear = sum.DepthMaxShear;
      lc.iterations = sum.i_Iterations;
    }
  }
  // LRFD rows are added for combination L even when no collected load case matches L.
  if (run.data.options.b_UseLRFD && L <= kMaxLRFDCombinations) Add_LRFD_Rows(c, L);
}

void Add_Pushover_Point(ResultCollector& c, Values v) {
  c.out->pushover.points.push_back({Int(v, 0), Int(v, 1), Real(v, 2), Real(v, 3), Real(v, 4),
                                    Real(v, 5), Real(v, 6), Real(v, 7)});
}

void Observe_Plot_Record(void* context, std::string_view layout, Values v) {
  auto& c = *static_cast<ResultCollector*>(context);
  const std::string_view label = Label(layout);
  // Labels shorter than 8 characters are ignored, which also keeps Is_Record's fixed offset inside
  // the label.
  if (label.size() < 8) return;
  api::AnalysisResult& out = *c.out;
  // Order matters where prefixes overlap: "17:" with "point#" is tested before the bare "17:", and
  // "1 " needs its blank so that "10(" or "11:" never match it.
  if (Is_Record(label, "10(")) {
    Add_Node(c, v);
  } else if (Is_Record(label, "5")) {
    Add_Curve_Point(c, v);
  } else if (Is_Record(label, "8(")) {
    Add_PY_Point(c, v);
  } else if (Is_Record(label, "4")) {
    Open_Curve(c, label, v);
  } else if (Is_Record(label, "7:") && Contains(label, "p-y curve depth")) {
    Open_PY_Curve(c, label, v);
  } else if (Is_Record(label, "1 ")) {
    out.analysis_type = Int(v, 0);
  } else if (Is_Record(label, "11:") && !Contains(layout, "\"    0\"")) {
    Open_Length_Study(c, v);
  } else if (Is_Record(label, "12:")) {
    Add_Length_Point(c, v);
  } else if (Is_Record(label, "13:")) {
    Add_Summary(c, v);
  } else if (Is_Record(label, "15:")) {
    out.stiffness_matrix.push_back({Real(v, 0), Real(v, 1), Real(v, 2), Real(v, 3), Real(v, 4),
                                    Real(v, 5), Real(v, 6), Real(v, 7)});
  } else if (Is_Record(label, "16:") && Contains(label, "pushover steps computed, #")) {
    out.pushover.computed = true;
    out.pushover.free_head_steps = Int(v, 0);
    out.pushover.fixed_head_steps = Int(v, 1);
    out.pushover.fixity = Int(v, 2);
  } else if (Is_Record(label, "17:") && Contains(label, "point#")) {
    Add_Pushover_Point(c, v);
  } else if (Is_Record(label, "17:")) {
    out.buckling.computed = true;
    out.buckling.capacity = Real(v, 1);
    out.buckling.fit_slope = Real(v, 2);
    out.buckling.fit_intercept = Real(v, 3);
  } else if (Is_Record(label, "18:") && Contains(label, "axial thrust")) {
    out.buckling.points.push_back({Real(v, 0), Real(v, 1), Real(v, 2), Real(v, 3)});
  }
}

// An unknown system gives default-built units with only `system` set.
api::Units Units_Of(std::int32_t system) {
  api::Units u;
  u.system = system;
  if (system == kUnitsUSCS) {
    u = {system, "USCS", "in", "lb", "in-lb", "lb/in", "lb/in^2", "lb-in^2", "rad",
         "kip", "in-kip", "kip-in^2", "rad/in"};
  } else if (system == kUnitsSI) {
    u = {system, "SI", "m", "kN", "kN-m", "kN/m", "kN/m^2", "kN-m^2", "rad",
         "kN", "kN-m", "kN-m^2", "rad/m"};
  } else if (system == kUnitsGeneral) {
    u = {system, "GENERAL", "L", "F", "F-L", "F/L", "F/L^2", "F-L^2", "rad",
         "F", "F-L", "F-L^2", "rad/L"};
  }
  return u;
}

// E.g. 150 gives InputError, 250 RuntimeError, and 50, 200 or 300 give OtherFatal.
api::Outcome Outcome_Of(std::int32_t status) {
  if (status <= 0) return api::Outcome::Normal;
  if (status >= 101 && status <= 199) return api::Outcome::InputError;
  if (status >= 201 && status <= 299) return api::Outcome::RuntimeError;
  return api::Outcome::OtherFatal;
}

// The code the error stop recorded; a stop that set its status directly gets the code of its
// number ("RUN00028" for status 228).
std::string Error_Code(const RunControl& rc) {
  // The stored code is read as a null-terminated string from the array.
  std::string code(rc.error_code.data());
  if (!code.empty() || rc.status < 101 || rc.status > 299) return code;
  char text[16];
  // The suffix is the status modulo 100: 228 gives "RUN00028", 105 gives "INP00005".
  std::snprintf(text, sizeof text, "%s%05d", rc.status < 200 ? "INP" : "RUN",
                static_cast<int>(rc.status % 100));
  return text;
}

void Collect_Warnings(const RunControl& rc, api::AnalysisResult& out) {
  // Warning counts are indexed from 1; each warning seen is stored with its number negated (-k),
  // its count and its explanation text.
  for (std::int32_t k = 1; k <= kMaxWarningNumber; ++k) {
    const std::int32_t count = rc.warnings.count[static_cast<std::size_t>(k)];
    if (count <= 0) continue;
    Channel text;
    Write_Warning_Explanation(text, k);
    // The explanation is written into a Channel and its last open line is ended before the text is
    // taken.
    end_open_line(text);
    out.warnings.push_back({-k, count, text.text});
  }
}

}  // namespace

// Replaces whatever observer the plot channel had; only records written after this call are
// collected.
void Attach_Result_Collector(Run& run, ResultCollector& collector, api::AnalysisResult& out) {
  collector.run = &run;
  collector.out = &out;
  run.rc.plot.observer = &Observe_Plot_Record;
  run.rc.plot.observer_context = &collector;
}

void Finish_Result(const Run& run, std::int32_t result, api::AnalysisResult& out) {
  const RunControl& rc = run.rc;
  out.status = rc.status;
  out.result = result;
  out.outcome = Outcome_Of(rc.status);
  // The error number is the status modulo 100 only for the two error ranges, and the code is set
  // only for a positive status.
  if (rc.status >= 101 && rc.status <= 299) out.error_number = rc.status % 100;
  if (rc.status > 0) out.error_code = Error_Code(rc);
  Collect_Warnings(rc, out);
  out.units = Units_Of(run.data.options.IUNITS);
  for (const std::string& line : run.data.title) {
    // Title lines are trimmed first, then trailing empty lines are dropped; empty lines inside the
    // title are kept.
    out.title.emplace_back(Trim_Right(line));
  }
  while (!out.title.empty() && out.title.back().empty()) out.title.pop_back();
}

}  // namespace kavro
