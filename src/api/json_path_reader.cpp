// Reading values out of a parsed JSON document with the path of every value at hand.
#include "api/json_path_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavro::input_json {

namespace {

// The value at `key`, marked read; null when absent (a fault when required).
const Json* Lookup(ObjectReader& r, std::string_view key, bool required) {
  // The key is recorded before the search, so an absent key is also marked read; Read_Named relies
  // on this entry being the last one in `used` when it pops it.
  r.used.emplace_back(key);
  const auto it = r.object->find(std::string(key));
  if (it == r.object->end()) {
    // Fail keeps only the first message, so a later missing value never overwrites an earlier
    // fault; the path names the child itself, not the object that lacks it.
    if (required) Fail(*r.ctx, Child_Path(r.path, key), "missing required value");
    return nullptr;
  }
  // The pointer refers into the parsed document, so it is valid only while that document lives.
  return &*it;
}

// The phrases carry their article so that messages read as "expected an integer, found a text".
std::string_view Type_Name(const Json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a text";
  if (value.is_array()) return "an array";
  return "an object";
}

// Always returns false (through Fail), so every reader can end with `return Wrong_Type(...)`.
bool Wrong_Type(JsonContext& ctx, const std::string& path, std::string_view expected,
                const Json& value) {
  return Fail(ctx, path,
              "expected " + std::string(expected) + ", found " + std::string(Type_Name(value)));
}

} // namespace

// The document's own path is empty, so a top-level key gets no leading dot: ("", "piles") gives
// "piles", ("piles[0]", "length") gives "piles[0].length".
std::string Child_Path(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// ("layers", 2) gives "layers[2]"; the index is zero-based as given.
std::string Index_Path(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Returns false in every case; when an error is already stored, the new problem is dropped.
bool Fail(JsonContext& ctx, const std::string& path, std::string_view problem) {
  if (ctx.error.empty()) {
    ctx.error = path.empty() ? std::string(problem) : path + ": " + std::string(problem);
  }
  return false;
}

// On success `used` is cleared, so one reader can be reused for a sibling object; on failure `r`
// is left as it was.
bool Open_Object(const Json& value, const std::string& path, JsonContext& ctx, ObjectReader& r) {
  if (!value.is_object()) return Wrong_Type(ctx, path, "an object", value);
  r.object = &value;
  r.path = path;
  r.ctx = &ctx;
  r.used.clear();
  return true;
}

bool Has_Key(ObjectReader& r, std::string_view key) { return Lookup(r, key, false) != nullptr; }

// get<double> also accepts integer JSON numbers, so 3 is read as 3.0; a value that is not finite
// is refused.
bool Element_Real(const Json& value, const std::string& path, JsonContext& ctx, double& out) {
  if (!value.is_number()) return Wrong_Type(ctx, path, "a number", value);
  out = value.get<double>();
  if (!std::isfinite(out)) return Fail(ctx, path, "number out of range");
  return true;
}

// Absent and optional gives true with `out` unchanged; absent and required gives false, with the
// fault already stored by Lookup.
bool Read_Real(ObjectReader& r, std::string_view key, double& out, bool required) {
  const Json* v = Lookup(r, key, required);
  if (v == nullptr) return !required;
  return Element_Real(*v, Child_Path(r.path, key), *r.ctx, out);
}

// The JSON library stores non-negative integers as unsigned and negative ones as signed, so each
// kind is range-checked on its own: 3000000000 is unsigned and above 2147483647, so it fails; -5
// passes; 2.0 is a float, so it is refused as not an integer.
bool Read_Int(ObjectReader& r, std::string_view key, std::int32_t& out, bool required) {
  const Json* v = Lookup(r, key, required);
  if (v == nullptr) return !required;
  const std::string path = Child_Path(r.path, key);
  if (!v->is_number_integer()) return Wrong_Type(*r.ctx, path, "an integer", *v);
  if (v->is_number_unsigned()) {
    const std::uint64_t u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return Fail(*r.ctx, path, "integer out of range");
    }
    out = static_cast<std::int32_t>(u);
    return true;
  }
  const std::int64_t i = v->get<std::int64_t>();
  if (i < std::numeric_limits<std::int32_t>::min() ||
      i > std::numeric_limits<std::int32_t>::max()) {
    return Fail(*r.ctx, path, "integer out of range");
  }
  out = static_cast<std::int32_t>(i);
  return true;
}

bool Read_Bool(ObjectReader& r, std::string_view key, bool& out, bool required) {
  const Json* v = Lookup(r, key, required);
  if (v == nullptr) return !required;
  if (!v->is_boolean()) return Wrong_Type(*r.ctx, Child_Path(r.path, key), "true or false", *v);
  out = v->get<bool>();
  return true;
}

bool Read_Text(ObjectReader& r, std::string_view key, std::string& out, bool required) {
  const Json* v = Lookup(r, key, required);
  if (v == nullptr) return !required;
  if (!v->is_string()) return Wrong_Type(*r.ctx, Child_Path(r.path, key), "a text", *v);
  out = v->get<std::string>();
  return true;
}

bool Read_Named(ObjectReader& r, std::string_view key, std::span<const Named> table,
                std::int32_t& out, bool integers_allowed, bool required) {
  const Json* v = Lookup(r, key, required);
  if (v == nullptr) return !required;
  const std::string path = Child_Path(r.path, key);
  if (integers_allowed && v->is_number_integer()) {
    // Read_Int looks the key up again and pushes it a second time, so the earlier entry is removed
    // first to keep `used` free of the duplicate.
    r.used.pop_back(); // read again as an integer
    return Read_Int(r, key, out, required);
  }
  if (!v->is_string()) return Wrong_Type(*r.ctx, path, "a name", *v);
  const std::string name = v->get<std::string>();
  if (Code_Of(table, name, out)) return true;
  std::string names;
  // The message lists the table's names in table order, e.g. 'unknown name "x" (one of: a, b)'.
  for (const Named& n : table) names += (names.empty() ? "" : ", ") + std::string(n.name);
  return Fail(*r.ctx, path, "unknown name \"" + name + "\" (one of: " + names + ")");
}

const Json* Read_Array(ObjectReader& r, std::string_view key, std::size_t room, bool required,
                       bool& ok) {
  const Json* v = Lookup(r, key, required);
  // A null return is ambiguous, so callers must test `ok`: null with `ok` true means absent and
  // optional; null with `ok` false means a fault was stored.
  ok = v != nullptr || !required;
  if (v == nullptr) return nullptr;
  const std::string path = Child_Path(r.path, key);
  if (!v->is_array()) {
    ok = Wrong_Type(*r.ctx, path, "an array", *v);
    return nullptr;
  }
  // E.g. 12 entries with `room` 10 gives "12 entries, more than the 10 the input holds"; exactly
  // `room` entries pass.
  if (v->size() > room) {
    ok = Fail(*r.ctx, path,
              std::to_string(v->size()) + " entries, more than the " + std::to_string(room) +
                  " the input holds");
    return nullptr;
  }
  return v;
}

// Call only after every read of the object; keys are visited in the object's own order (sorted,
// for nlohmann::json), so the first unread key in that order is the one reported.
bool Finish_Object(ObjectReader& r) {
  for (auto it = r.object->begin(); it != r.object->end(); ++it) {
    if (std::find(r.used.begin(), r.used.end(), it.key()) == r.used.end()) {
      return Fail(*r.ctx, Child_Path(r.path, it.key()), "unknown key");
    }
  }
  return true;
}

} // namespace kavro::input_json
