// The `kavro._kavro` extension: the library API of kavro/analysis.h for Python.
//
// Thin on purpose: it runs an analysis with the interpreter lock released, keeps the C++ result
// and hands its arrays to Python as read-only numpy views of the result's own vectors (no copy),
// in a dictionary shaped like the results JSON. Statuses stay statuses here; the pure-Python
// layer turns failures into exceptions.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kavro/analysis.h"

namespace py = pybind11;
using namespace kavro::api;

namespace {

// Texts of the engine (titles, names echoed from the input) are not always valid UTF-8.
py::str Str(const std::string& text) {
  // Invalid byte sequences become the replacement character instead of raising, and
  // reinterpret_steal takes over the new reference the decode call returns.
  return py::reinterpret_steal<py::str>(
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace"));
}

// A read-only array over `values`, kept alive by `owner` (the Python object of the result).
py::array View(const std::vector<double>& values, py::handle owner) {
  // No copy is made: the array points at values.data() with one dimension of values.size() and a
  // stride of one double, and it holds a reference to owner, so the vector stays valid while any
  // view is alive.
  py::array_t<double> a({static_cast<py::ssize_t>(values.size())},
                        {static_cast<py::ssize_t>(sizeof(double))}, values.data(), owner);
  // Clearing the writeable flag keeps Python code from writing into the result's vectors, which
  // this code reaches only through const references.
  py::detail::array_proxy(a.ptr())->flags &= ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
  return a;
}

// One member of a table of records, as a new array.
template <class Record, class Member>
py::array Column(const std::vector<Record>& rows, Member member) {
  using Value = std::remove_cvref_t<decltype(rows.front().*member)>;
  // Unlike View this copies: a new array with one element per row, its dtype following the
  // member's type (int32 for PushoverPoint::number, double for top_deflection); rows.front() sits
  // in an unevaluated decltype, so an empty table just gives a zero-length array.
  py::array_t<Value> a(static_cast<py::ssize_t>(rows.size()));
  auto out = a.template mutable_unchecked<1>();
  for (std::size_t i = 0; i < rows.size(); ++i) out(static_cast<py::ssize_t>(i)) = rows[i].*member;
  return a;
}

// Gives the string used under status.outcome; a value outside the four enumerators falls through
// to "fatal".
const char* Outcome_Name(Outcome outcome) {
  switch (outcome) {
  case Outcome::Normal:
    return "normal";
  case Outcome::InputError:
    return "input_error";
  case Outcome::RuntimeError:
    return "runtime_error";
  case Outcome::OtherFatal:
    return "fatal";
  }
  return "fatal";
}

py::dict Units_Dict(const Units& u) {
  py::dict d;
  d["system"] = u.system;
  // Unit labels are assigned directly and go through pybind11's own string conversion, not through
  // Str.
  d["name"] = u.name;
  d["length"] = u.length;
  d["force"] = u.force;
  d["moment"] = u.moment;
  d["force_per_length"] = u.force_per_length;
  d["modulus"] = u.modulus;
  d["bending_stiffness"] = u.bending_stiffness;
  d["rotation"] = u.rotation;
  d["section_force"] = u.section_force;
  d["section_moment"] = u.section_moment;
  d["section_stiffness"] = u.section_stiffness;
  d["curvature"] = u.curvature;
  return d;
}

// Scalars become Python numbers, the node-by-node vectors become read-only views tied to owner,
// and the length study is split into one copied column per LengthStudyPoint member rather than a
// list of points.
py::dict Load_Case_Dict(const LoadCaseResult& lc, py::handle owner) {
  py::dict head;
  head["loading_type"] = lc.head.loading_type;
  head["condition1"] = lc.head.condition1;
  head["condition2"] = lc.head.condition2;
  head["axial_thrust"] = lc.head.axial_thrust;
  const auto& ls = lc.length_study;
  py::dict study;
  study["pile_length"] = Column(ls, &LengthStudyPoint::pile_length);
  study["top_deflection"] = Column(ls, &LengthStudyPoint::top_deflection);
  study["max_moment"] = Column(ls, &LengthStudyPoint::max_moment);
  study["max_shear"] = Column(ls, &LengthStudyPoint::max_shear);
  py::dict d;
  d["number"] = lc.number;
  d["head"] = head;
  d["top_deflection"] = lc.top_deflection;
  d["top_rotation"] = lc.top_rotation;
  d["top_shear"] = lc.top_shear;
  d["max_moment"] = lc.max_moment;
  d["depth_max_moment"] = lc.depth_max_moment;
  d["max_shear"] = lc.max_shear;
  d["depth_max_shear"] = lc.depth_max_shear;
  d["iterations"] = lc.iterations;
  d["last_deflection_change"] = lc.last_deflection_change;
  // Every view shares the same owner, so any array kept from this dictionary keeps the whole
  // result object alive.
  d["depth"] = View(lc.depth, owner);
  d["deflection"] = View(lc.deflection, owner);
  d["slope"] = View(lc.slope, owner);
  d["moment"] = View(lc.moment, owner);
  d["shear"] = View(lc.shear, owner);
  d["soil_reaction"] = View(lc.soil_reaction, owner);
  d["soil_modulus"] = View(lc.soil_modulus, owner);
  d["bending_stiffness"] = View(lc.bending_stiffness, owner);
  d["length_study"] = study;
  return d;
}

py::dict Section_Dict(const SectionResult& s, py::handle owner) {
  py::list curves;
  // One dictionary per axial thrust, in the order of s.curves, each holding three views into the
  // curve's vectors.
  for (const MomentCurvatureCurve& c : s.curves) {
    py::dict curve;
    curve["axial_thrust"] = c.axial_thrust;
    curve["nominal_moment_capacity"] = c.nominal_moment_capacity;
    curve["moment"] = View(c.moment, owner);
    curve["bending_stiffness"] = View(c.bending_stiffness, owner);
    curve["curvature"] = View(c.curvature, owner);
    curves.append(curve);
  }
  py::dict d;
  d["number"] = s.number;
  d["kind"] = s.kind;
  d["curves"] = curves;
  return d;
}

py::dict PY_Curve_Dict(const PYCurve& c, py::handle owner) {
  py::dict d;
  d["number"] = c.number;
  d["depth"] = c.depth;
  d["criterion"] = c.criterion;
  // y and p are views of the same length as their vectors, so point i of the curve is y[i], p[i].
  d["y"] = View(c.y, owner);
  d["p"] = View(c.p, owner);
  return d;
}

// The stiffness points come back as eight columns of equal length, one per StiffnessPoint member;
// an empty table gives eight zero-length arrays.
py::dict Stiffness_Dict(const std::vector<StiffnessPoint>& k) {
  py::dict d;
  d["shear"] = Column(k, &StiffnessPoint::shear);
  d["moment"] = Column(k, &StiffnessPoint::moment);
  d["K22"] = Column(k, &StiffnessPoint::K22);
  d["K23"] = Column(k, &StiffnessPoint::K23);
  d["K32"] = Column(k, &StiffnessPoint::K32);
  d["K33"] = Column(k, &StiffnessPoint::K33);
  d["top_deflection"] = Column(k, &StiffnessPoint::top_deflection);
  d["top_rotation"] = Column(k, &StiffnessPoint::top_rotation);
  return d;
}

// The scalar fields are given even when points is empty, so computed can be read without checking
// the columns.
py::dict Pushover_Dict(const Pushover& p) {
  const auto& pts = p.points;
  py::dict d;
  d["computed"] = p.computed;
  d["free_head_steps"] = p.free_head_steps;
  d["fixed_head_steps"] = p.fixed_head_steps;
  d["fixity"] = p.fixity;
  d["number"] = Column(pts, &PushoverPoint::number);
  d["loading_type"] = Column(pts, &PushoverPoint::loading_type);
  d["top_deflection"] = Column(pts, &PushoverPoint::top_deflection);
  d["top_shear"] = Column(pts, &PushoverPoint::top_shear);
  d["max_moment"] = Column(pts, &PushoverPoint::max_moment);
  d["max_shear"] = Column(pts, &PushoverPoint::max_shear);
  d["depth_max_moment"] = Column(pts, &PushoverPoint::depth_max_moment);
  d["depth_max_shear"] = Column(pts, &PushoverPoint::depth_max_shear);
  return d;
}

// Same layout as the pushover: the fit and the capacity as numbers, the points as four copied
// columns.
py::dict Buckling_Dict(const Buckling& b) {
  const auto& pts = b.points;
  py::dict d;
  d["computed"] = b.computed;
  d["capacity"] = b.capacity;
  d["fit_slope"] = b.fit_slope;
  d["fit_intercept"] = b.fit_intercept;
  d["axial_thrust"] = Column(pts, &BucklingPoint::axial_thrust);
  d["top_deflection"] = Column(pts, &BucklingPoint::top_deflection);
  d["max_moment"] = Column(pts, &BucklingPoint::max_moment);
  d["max_shear"] = Column(pts, &BucklingPoint::max_shear);
  return d;
}

py::dict LRFD_Row_Dict(const LRFDPerformanceRow& r) {
  py::dict d;
  d["combination"] = r.combination;
  d["section"] = r.section;
  // The name goes through Str, so bytes that are not valid UTF-8 are replaced rather than raising.
  d["name"] = Str(r.name);
  d["resistance_factor"] = r.resistance_factor;
  d["elastic"] = r.elastic;
  d["factored_capacity"] = r.factored_capacity;
  d["max_moment"] = r.max_moment;
  d["fraction_mobilized"] = r.fraction_mobilized;
  d["pass"] = r.pass;
  d["max_shear"] = r.max_shear;
  d["top_deflection"] = r.top_deflection;
  d["top_rotation"] = r.top_rotation;
  return d;
}

// The whole result as a dictionary with the keys of the results JSON.
py::dict Result_Dict(const AnalysisResult& r, py::handle owner) {
  // error_text goes through Str while error_code and error_path are assigned directly.
  py::dict status;
  status["outcome"] = Outcome_Name(r.outcome);
  status["status"] = r.status;
  status["result"] = r.result;
  status["error_number"] = r.error_number;
  status["error_code"] = r.error_code;
  status["error_text"] = Str(r.error_text);
  status["error_path"] = r.error_path;
  py::list warnings;
  for (const Warning& w : r.warnings) {
    py::dict d;
    d["number"] = w.number;
    d["count"] = w.count;
    d["text"] = Str(w.text);
    warnings.append(d);
  }
  // Each list follows the order of its vector in the result, so index i in Python is element i in
  // C++.
  py::list title, load_cases, sections, py_curves, lrfd;
  for (const std::string& line : r.title) title.append(Str(line));
  for (const LoadCaseResult& lc : r.load_cases) load_cases.append(Load_Case_Dict(lc, owner));
  for (const SectionResult& s : r.sections) sections.append(Section_Dict(s, owner));
  for (const PYCurve& c : r.py_curves) py_curves.append(PY_Curve_Dict(c, owner));
  for (const LRFDPerformanceRow& row : r.lrfd) lrfd.append(LRFD_Row_Dict(row));
  py::dict d;
  // The format tag and schema_version use the same constant as the module attribute, so both name
  // the same dictionary layout.
  d["format"] = "kavro-results";
  d["schema_version"] = kResultsSchemaVersion;
  d["status"] = status;
  d["warnings"] = warnings;
  d["units"] = Units_Dict(r.units);
  d["analysis_type"] = r.analysis_type;
  d["title"] = title;
  d["load_cases"] = load_cases;
  d["sections"] = sections;
  d["py_curves"] = py_curves;
  d["stiffness_matrix"] = Stiffness_Dict(r.stiffness_matrix);
  d["pushover"] = Pushover_Dict(r.pushover);
  d["buckling"] = Buckling_Dict(r.buckling);
  d["lrfd"] = lrfd;
  return d;
}

// Only keys present in kw change a default: a text key set to None keeps it (input_name stays
// "input.inp"), unknown keys are ignored, and a value of the wrong type makes py::cast raise.
RunOptions Options_From(const py::dict& kw) {
  RunOptions o;
  auto text = [&](const char* key, std::string& field) {
    if (kw.contains(key) && !kw[key].is_none()) field = py::cast<std::string>(kw[key]);
  };
  auto flag = [&](const char* key, bool& field) {
    if (kw.contains(key)) field = py::cast<bool>(kw[key]);
  };
  text("report_path", o.report_path);
  text("plot_path", o.plot_path);
  text("messages_path", o.messages_path);
  text("input_name", o.input_name);
  text("user_name", o.user_name);
  text("company_name", o.company_name);
  flag("keep_report_text", o.keep_report_text);
  flag("keep_plot_text", o.keep_plot_text);
  flag("keep_messages_text", o.keep_messages_text);
  // The list is copied into a vector of strings, ordered as RunOptions describes: entry (s - 1) *
  // T + k for section s at thrust k.
  if (kw.contains("moment_curvature_files") && !kw["moment_curvature_files"].is_none()) {
    o.moment_curvature_files = py::cast<std::vector<std::string>>(kw["moment_curvature_files"]);
  }
  return o;
}

// Runs one analysis without the interpreter lock, so that threads analyse in parallel.
template <class Entry>
std::unique_ptr<AnalysisResult> Analyze(Entry entry, const std::string& source,
                                        const RunOptions& options) {
  // The lock is released for the whole scope, so the analysis works only on the C++ copies of
  // source and options already converted under the lock.
  py::gil_scoped_release unlocked;
  // Returning a unique_ptr hands the result to pybind11 as a RawResult without copying its
  // vectors, which is what lets the views from data() point into it.
  return std::make_unique<AnalysisResult>(entry(source, options));
}

py::tuple Conversion_Tuple(const Conversion& c) {
  // The message and the text go through Str; status and code are converted directly.
  return py::make_tuple(c.status, c.code, Str(c.message), Str(c.text));
}

} // namespace

PYBIND11_MODULE(_kavro, m) {
  m.doc() = "kavro engine: analyses of laterally loaded piles (extension module)";
  // Exposed so that the Python layer can compare it with the schema_version of a results
  // dictionary.
  m.attr("results_schema_version") = kResultsSchemaVersion;

  // No constructor is bound, so a RawResult comes only from analyze; data() takes self as a Python
  // object so that this object becomes the owner of every view, and each call builds a new
  // dictionary over the same vectors.
  py::class_<AnalysisResult>(m, "RawResult", "The engine's result of one analysis.")
      .def(
          "data",
          [](py::object self) { return Result_Dict(self.cast<const AnalysisResult&>(), self); },
          "The results as a dictionary with the keys of the results JSON; arrays are read-only "
          "numpy views of this result.")
      .def("to_json", [](const AnalysisResult& r) { return results_to_json(r); })
      .def_property_readonly("report_text",
                             [](const AnalysisResult& r) { return Str(r.report_text); })
      .def_property_readonly("plot_text", [](const AnalysisResult& r) { return Str(r.plot_text); })
      .def_property_readonly("messages_text",
                             [](const AnalysisResult& r) { return Str(r.messages_text); });

  m.def(
      "analyze",
      [](const std::string& kind, const std::string& source, const py::kwargs& kw) {
        // Options are converted before kind is checked, so a malformed option raises even when
        // kind is also wrong.
        const RunOptions options = Options_From(kw);
        // Every branch returns the same unique_ptr type, so the lambda's return type is consistent
        // and each result is exposed as a RawResult.
        if (kind == "file") return Analyze(analyze_file, source, options);
        if (kind == "text") return Analyze(analyze_text, source, options);
        if (kind == "json") return Analyze(analyze_json, source, options);
        if (kind == "input") return Analyze(analyze_input, source, options);
        // Any other kind raises ValueError without running an analysis.
        throw py::value_error("kind must be 'file', 'text', 'json' or 'input'");
      },
      py::arg("kind"), py::arg("source"),
      "Runs one analysis of a path ('file'), an input data file's text ('text'), the JSON input "
      "form ('json') or either text ('input'). Options: report_path, plot_path, messages_path, "
      "keep_report_text, keep_plot_text, keep_messages_text, moment_curvature_files, input_name, "
      "user_name, company_name.");

  m.def(
      "input_to_json",
      [](const std::string& text) {
        // The conversion runs without the lock; the tuple is built after the inner scope closes,
        // because Str creates Python objects and needs the lock held.
        Conversion c;
        {
          py::gil_scoped_release unlocked;
          c = input_to_json(text);
        }
        return Conversion_Tuple(c);
      },
      "Input data file text to the JSON input form: (status, code, message, text).");
  m.def(
      "json_to_input",
      [](const std::string& text) {
        // As for input_to_json: the conversion runs unlocked, and the tuple is built once the lock
        // is back.
        Conversion c;
        {
          py::gil_scoped_release unlocked;
          c = json_to_input(text);
        }
        return Conversion_Tuple(c);
      },
      "JSON input form to input data file text: (status, code, message, text).");
}
