// The engine as a WebAssembly module for the browser app: run, convert and validate, each taking
// and returning text, so that a Worker passes strings and nothing else across.
//
//   const engine = await createKavroEngine({});
//   const results = JSON.parse(engine.run(inputText, '{"report": true}'));
#include <emscripten/bind.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "api/api_guard.h"
#include "api/input_json.h"
#include "kavro/analysis.h"
#include "web/web_errors.h"

namespace kavro::web {

namespace {

using Json = nlohmann::ordered_json;

// Texts of the report may hold a title cut inside a multi-byte character: such bytes are replaced,
// never thrown over.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Error_Object(const std::string& path, std::int32_t number, const std::string& code,
                  const std::string& text) {
  return Json{{"path", path}, {"number", number}, {"code", code}, {"text", text}};
}

struct WebRunOptions {
  bool report = false;
  bool plot = false;
  bool messages = false;
  std::string name; // the input's file name, for the report header ("pile.inp")
};

// Options the page may leave out or get wrong: a malformed options text asks for nothing.
WebRunOptions Parse_Options(const std::string& options_text) {
  WebRunOptions o;
  const Json json = Json::parse(options_text, nullptr, false);
  if (!json.is_object()) return o;
  auto flag = [&](const char* key) { return json.contains(key) && json[key] == true; };
  o.report = flag("report");
  o.plot = flag("plot");
  o.messages = flag("messages");
  if (json.contains("name") && json["name"].is_string()) o.name = json["name"].get<std::string>();
  return o;
}

// The results JSON with the page's keys added before its closing brace; the results text can be
// megabytes, so it is not parsed again.
std::string With_Page_Keys(std::string results, const std::string& input_errors,
                           const std::string* texts) {
  const std::size_t close = results.find_last_of('}');
  std::string tail = ",\"input_errors\":" + input_errors;
  if (texts != nullptr) tail += ",\"texts\":" + *texts;
  results.insert(close, tail);
  return results;
}

std::string Errors_Json(const api::AnalysisResult& result) {
  InputErrorItem item;
  if (!Input_Error_Of(result, item)) return "[]";
  return "[" + Item_Json(item) + "]";
}

std::string Run(const std::string& input_text, const std::string& options_text) {
  const WebRunOptions o = Parse_Options(options_text);
  api::RunOptions options;
  options.keep_report_text = o.report;
  options.keep_plot_text = o.plot;
  options.keep_messages_text = o.messages;
  options.input_name = !o.name.empty()               ? o.name
                       : Looks_Like_Json(input_text) ? "input.json"
                                                     : "input.inp";
  const api::AnalysisResult result = api::analyze_input(input_text, options);
  std::string texts;
  if (o.report || o.plot || o.messages) {
    Json t = Json::object();
    if (o.report) t["report"] = result.report_text;
    if (o.plot) t["plot"] = result.plot_text;
    if (o.messages) t["messages"] = result.messages_text;
    texts = Dump(t);
  }
  return With_Page_Keys(api::results_to_json(result), Errors_Json(result),
                        texts.empty() ? nullptr : &texts);
}

Json Failed_Conversion(const api::AnalysisResult& checked, const api::Conversion& c) {
  InputErrorItem item;
  if (!Input_Error_Of(checked, item)) {
    item.number = c.status > 100 && c.status < 200 ? c.status - 100 : 0;
    item.code = c.code;
    item.text = c.message;
  }
  return Json{{"ok", false}, {"error", Error_Object(item.path, item.number, item.code, item.text)}};
}

// Either form to either form; a text already in the asked form is read and written again, so
// that what comes back is always the form's own layout.
std::string Convert(const std::string& text, const std::string& to) {
  const bool from_json = Looks_Like_Json(text);
  api::Conversion c;
  if (to == "json") {
    c = from_json ? api::json_to_input(text) : api::Conversion{0, {}, {}, text};
    if (c.ok()) c = api::input_to_json(c.text);
  } else if (to == "inp") {
    c = from_json ? api::json_to_input(text) : api::input_to_json(text);
    if (c.ok() && !from_json) c = api::json_to_input(c.text);
  } else {
    return Dump(Json{{"ok", false}, {"error", Error_Object("", 0, "", "unknown form: " + to)}});
  }
  if (!c.ok()) return Dump(Failed_Conversion(api::check_input(text), c));
  return Dump(Json{{"ok", true}, {"text", c.text}});
}

std::string Validate(const std::string& input_text) {
  return "[" + [&] {
    InputErrorItem item;
    if (!Input_Error_Of(api::check_input(input_text), item)) return std::string();
    return Item_Json(item);
  }() + "]";
}

// What the page gets when the standard library throws (memory exhausted): an exception must not
// reach JavaScript, where it would arrive as a bare pointer.
std::string Why(const std::exception* e) {
  return std::string("The engine stopped on an unexpected condition: ") +
         (e != nullptr ? e->what() : "unknown exception");
}

// Runtime error 83, as the library reports an exception that reaches it.
std::string Run_Failed(const std::exception* e) {
  return With_Page_Keys(api::results_to_json(api::Exception_Result(Why(e))), "[]", nullptr);
}

std::string Convert_Failed(const std::exception* e) {
  return Dump(Json{{"ok", false}, {"error", Error_Object("", 0, "", Why(e))}});
}

std::string Validate_Failed(const std::exception* e) {
  return Dump(Json::array({Error_Object("", 0, "", Why(e))}));
}

template <class Body, class Failed> std::string Without_Exceptions(Body body, Failed failed) {
  try {
    return body();
  } catch (const std::exception& e) {
    return failed(&e);
  } catch (...) {
    return failed(nullptr);
  }
}

std::string Guarded_Run(const std::string& input_text, const std::string& options_text) {
  return Without_Exceptions([&] { return Run(input_text, options_text); }, Run_Failed);
}

std::string Guarded_Convert(const std::string& text, const std::string& to) {
  return Without_Exceptions([&] { return Convert(text, to); }, Convert_Failed);
}

std::string Guarded_Validate(const std::string& input_text) {
  return Without_Exceptions([&] { return Validate(input_text); }, Validate_Failed);
}

} // namespace

} // namespace kavro::web

EMSCRIPTEN_BINDINGS(kavro_web) {
  emscripten::function("run", &kavro::web::Guarded_Run);
  emscripten::function("convert", &kavro::web::Guarded_Convert);
  emscripten::function("validate", &kavro::web::Guarded_Validate);
}
