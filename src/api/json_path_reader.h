// Reading values out of a parsed JSON document with the path of every value at hand, so that the
// first fault (a missing required value, a value of the wrong type, an array longer than its
// table, a key that the form does not know) is reported as "soil_layers[2].cohesion_top: ...".
//
// Every function returns false after a fault; the first message is kept in the context and the
// caller returns at once, as the engine does with its run status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/input_json_fields.h"

namespace kavro::input_json {

using Json = nlohmann::json;

struct JsonContext {
  std::string error; // empty while every value read so far was sound
};

// One JSON object being read: the keys read so far are remembered, so that `Finish_Object` can
// refuse the keys that nothing read.
struct ObjectReader {
  const Json* object = nullptr;
  std::string path; // "" for the document itself
  JsonContext* ctx = nullptr;
  std::vector<std::string> used;
};

std::string Child_Path(const std::string& path, std::string_view key);
std::string Index_Path(const std::string& path, std::size_t index);

// Stops with "PATH: PROBLEM" (or "PROBLEM" at the top of the document).
bool Fail(JsonContext& ctx, const std::string& path, std::string_view problem);

// Starts reading `value` as an object; false when it is not one.
bool Open_Object(const Json& value, const std::string& path, JsonContext& ctx, ObjectReader& r);

// True when `key` is present (and marks it read).
bool Has_Key(ObjectReader& r, std::string_view key);

// Each reader leaves `out` unchanged when the key is absent and not required.
bool Read_Real(ObjectReader& r, std::string_view key, double& out, bool required = true);
bool Read_Int(ObjectReader& r, std::string_view key, std::int32_t& out, bool required = true);
bool Read_Bool(ObjectReader& r, std::string_view key, bool& out, bool required = false);
bool Read_Text(ObjectReader& r, std::string_view key, std::string& out, bool required = true);
// A name of `table`, or (when `integers_allowed`) any integer code.
bool Read_Named(ObjectReader& r, std::string_view key, std::span<const Named> table,
                std::int32_t& out, bool integers_allowed = false, bool required = true);

// The array at `key` with at most `room` entries; null (and no fault) when absent and optional.
const Json* Read_Array(ObjectReader& r, std::string_view key, std::size_t room, bool required,
                       bool& ok);

// An array element read as a number.
bool Element_Real(const Json& value, const std::string& path, JsonContext& ctx, double& out);

// Refuses the first key of the object that nothing read.
bool Finish_Object(ObjectReader& r);

} // namespace kavro::input_json
