// The results of an analysis as JSON: one object, documented in docs/results-json.md.
//
// Tables are written column by column (an array per quantity), so that a program gets each
// quantity as one array. Numbers are written in their shortest exact form, whatever the locale;
// a value that is not finite is written as null.
#include <nlohmann/json.hpp>

#include "kavro/analysis.h"

namespace kavro::api {

namespace {

using Json = nlohmann::ordered_json;

// The switch covers all four outcomes; the final return handles a value outside the enum.
const char* Outcome_Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Normal: return "normal";
    case Outcome::InputError: return "input_error";
    case Outcome::RuntimeError: return "runtime_error";
    case Outcome::OtherFatal: return "fatal";
  }
  return "fatal";
}

// The JSON type is ordered_json, so keys appear in the order written here; all seven status fields
// are written even for a normal outcome.
Json Status_Json(const AnalysisResult& r) {
  return Json{{"outcome", Outcome_Name(r.outcome)}, {"status", r.status},
              {"result", r.result},                 {"error_number", r.error_number},
              {"error_code", r.error_code},         {"error_text", r.error_text},
              {"error_path", r.error_path}};
}

// Every unit name is written as stored, so unknown systems give the default-built strings.
Json Units_Json(const Units& u) {
  return Json{{"system", u.system},
              {"name", u.name},
              {"length", u.length},
              {"force", u.force},
              {"moment", u.moment},
              {"force_per_length", u.force_per_length},
              {"modulus", u.modulus},
              {"bending_stiffness", u.bending_stiffness},
              {"rotation", u.rotation},
              {"section_force", u.section_force},
              {"section_moment", u.section_moment},
              {"section_stiffness", u.section_stiffness},
              {"curvature", u.curvature}};
}

// One column of a table of records.
template <class Record, class Member>
Json Column(const std::vector<Record>& rows, Member member) {
  // `member` is a pointer to a data member read through `row.*member`; no rows give an empty
  // array, not null.
  Json column = Json::array();
  for (const Record& row : rows) column.push_back(row.*member);
  return column;
}

// Each per-node vector becomes one array; a case without a length study gets four empty arrays.
Json Load_Case_Json(const LoadCaseResult& lc) {
  const auto& ls = lc.length_study;
  return Json{
      {"number", lc.number},
      {"head",
       {{"loading_type", lc.head.loading_type},
        {"condition1", lc.head.condition1},
        {"condition2", lc.head.condition2},
        {"axial_thrust", lc.head.axial_thrust}}},
      {"top_deflection", lc.top_deflection},
      {"top_rotation", lc.top_rotation},
      {"top_shear", lc.top_shear},
      {"max_moment", lc.max_moment},
      {"depth_max_moment", lc.depth_max_moment},
      {"max_shear", lc.max_shear},
      {"depth_max_shear", lc.depth_max_shear},
      {"iterations", lc.iterations},
      {"last_deflection_change", lc.last_deflection_change},
      {"depth", lc.depth},
      {"deflection", lc.deflection},
      {"slope", lc.slope},
      {"moment", lc.moment},
      {"shear", lc.shear},
      {"soil_reaction", lc.soil_reaction},
      {"soil_modulus", lc.soil_modulus},
      {"bending_stiffness", lc.bending_stiffness},
      {"length_study",
       {{"pile_length", Column(ls, &LengthStudyPoint::pile_length)},
        {"top_deflection", Column(ls, &LengthStudyPoint::top_deflection)},
        {"max_moment", Column(ls, &LengthStudyPoint::max_moment)},
        {"max_shear", Column(ls, &LengthStudyPoint::max_shear)}}}};
}

Json Section_Json(const SectionResult& s) {
  // Curves stay one object each, since every curve has its own number of points.
  Json curves = Json::array();
  for (const MomentCurvatureCurve& c : s.curves) {
    curves.push_back({{"axial_thrust", c.axial_thrust},
                      {"nominal_moment_capacity", c.nominal_moment_capacity},
                      {"moment", c.moment},
                      {"bending_stiffness", c.bending_stiffness},
                      {"curvature", c.curvature}});
  }
  return Json{{"number", s.number}, {"kind", s.kind}, {"curves", std::move(curves)}};
}

Json PY_Curve_Json(const PYCurve& c) {
  return Json{{"number", c.number}, {"depth", c.depth}, {"criterion", c.criterion},
              {"y", c.y},           {"p", c.p}};
}

Json Stiffness_Json(const std::vector<StiffnessPoint>& k) {
  return Json{{"shear", Column(k, &StiffnessPoint::shear)},
              {"moment", Column(k, &StiffnessPoint::moment)},
              {"K22", Column(k, &StiffnessPoint::K22)},
              {"K23", Column(k, &StiffnessPoint::K23)},
              {"K32", Column(k, &StiffnessPoint::K32)},
              {"K33", Column(k, &StiffnessPoint::K33)},
              {"top_deflection", Column(k, &StiffnessPoint::top_deflection)},
              {"top_rotation", Column(k, &StiffnessPoint::top_rotation)}};
}

// When no pushover was computed, `computed` is false, the counts keep their defaults and every
// column is empty.
Json Pushover_Json(const Pushover& p) {
  const auto& pts = p.points;
  return Json{{"computed", p.computed},
              {"free_head_steps", p.free_head_steps},
              {"fixed_head_steps", p.fixed_head_steps},
              {"fixity", p.fixity},
              {"number", Column(pts, &PushoverPoint::number)},
              {"loading_type", Column(pts, &PushoverPoint::loading_type)},
              {"top_deflection", Column(pts, &PushoverPoint::top_deflection)},
              {"top_shear", Column(pts, &PushoverPoint::top_shear)},
              {"max_moment", Column(pts, &PushoverPoint::max_moment)},
              {"max_shear", Column(pts, &PushoverPoint::max_shear)},
              {"depth_max_moment", Column(pts, &PushoverPoint::depth_max_moment)},
              {"depth_max_shear", Column(pts, &PushoverPoint::depth_max_shear)}};
}

// When no buckling record was seen, `computed` is false and the fit values keep their defaults.
Json Buckling_Json(const Buckling& b) {
  const auto& pts = b.points;
  return Json{{"computed", b.computed},
              {"capacity", b.capacity},
              {"fit_slope", b.fit_slope},
              {"fit_intercept", b.fit_intercept},
              {"axial_thrust", Column(pts, &BucklingPoint::axial_thrust)},
              {"top_deflection", Column(pts, &BucklingPoint::top_deflection)},
              {"max_moment", Column(pts, &BucklingPoint::max_moment)},
              {"max_shear", Column(pts, &BucklingPoint::max_shear)}};
}

// LRFD rows are written one object per row, unlike the column form used for the other tables.
Json LRFD_Row_Json(const LRFDPerformanceRow& r) {
  return Json{{"combination", r.combination},
              {"section", r.section},
              {"name", r.name},
              {"resistance_factor", r.resistance_factor},
              {"elastic", r.elastic},
              {"factored_capacity", r.factored_capacity},
              {"max_moment", r.max_moment},
              {"fraction_mobilized", r.fraction_mobilized},
              {"pass", r.pass},
              {"max_shear", r.max_shear},
              {"top_deflection", r.top_deflection},
              {"top_rotation", r.top_rotation}};
}

template <class Record, class ToJson>
Json Array_Of(const std::vector<Record>& items, ToJson to_json) {
  Json array = Json::array();
  for (const Record& item : items) array.push_back(to_json(item));
  return array;
}

}  // namespace

std::string results_to_json(const AnalysisResult& r) {
  // Warnings are written as one object per warning, in the order they were collected.
  Json warnings = Json::array();
  for (const Warning& w : r.warnings) {
    warnings.push_back({{"number", w.number}, {"count", w.count}, {"text", w.text}});
  }
  // "format" and "schema_version" come first so a reader can identify the document before reading
  // the rest.
  Json root{{"format", "kavro-results"},
            {"schema_version", kResultsSchemaVersion},
            {"status", Status_Json(r)},
            {"warnings", std::move(warnings)},
            {"units", Units_Json(r.units)},
            {"analysis_type", r.analysis_type},
            {"title", r.title},
            {"load_cases", Array_Of(r.load_cases, Load_Case_Json)},
            {"sections", Array_Of(r.sections, Section_Json)},
            {"py_curves", Array_Of(r.py_curves, PY_Curve_Json)},
            {"stiffness_matrix", Stiffness_Json(r.stiffness_matrix)},
            {"pushover", Pushover_Json(r.pushover)},
            {"buckling", Buckling_Json(r.buckling)},
            {"lrfd", Array_Of(r.lrfd, LRFD_Row_Json)}};
  // Invalid UTF-8 in a title or a name is replaced rather than refused.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace kavro::api
