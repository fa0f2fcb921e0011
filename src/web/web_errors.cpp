// Input errors as the browser app shows them.
#include "web/web_errors.h"

#include <nlohmann/json.hpp>

namespace kavro::web {

// Only an input-error outcome fills the item. Any other outcome returns false and leaves the item
// as the caller passed it, so callers keep their own defaults.
bool Input_Error_Of(const api::AnalysisResult& result, InputErrorItem& item) {
  if (result.outcome != api::Outcome::InputError) return false;
  item.path = result.error_path;
  item.number = result.error_number;
  item.code = result.error_code;
  item.text = result.error_text;
  return true;
}

std::string Item_Json(const InputErrorItem& item) {
  const nlohmann::ordered_json json{
      {"path", item.path}, {"number", item.number}, {"code", item.code}, {"text", item.text}};
  // Invalid UTF-8 in these texts is replaced rather than thrown over by dump.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace kavro::web
