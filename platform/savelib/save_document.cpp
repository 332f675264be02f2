#include "platform/savelib/save_document.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/io/bounded_json.h"

namespace pouty {
namespace {

using nlohmann::json;

// JSON has no NaN or infinity; these spellings keep such floats readable.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // Through the float's shortest text, so 0.1f is written "0.1" and reads
  // back as exactly 0.1f.
  return *ParseDouble(ToString(f));
}

// Whole numbers are accepted too, so {"float": 3} reads as 3.0f. A string counts only when it is
// one of the three spellings FloatToJson produces, matched by exact case.
std::optional<float> FloatFromJson(const json& j) {
  if (j.is_number()) {
    double d = j.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    // The largest float's shortest text reads back a hair above it.
    if (std::fabs(d) > kMax) {
      // The largest float is about 3.40282347e38 and its short text 3.4028235e38 lies just above
      // it. This limit lets that text through to be clamped, while 3.5e38 makes the entry
      // malformed.
      if (std::fabs(d) > 3.4028236e38) return std::nullopt;
      d = d > 0 ? kMax : -kMax;
    }
    return static_cast<float>(d);
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

// An entry is an object with exactly one member, whose key names the type. Types are not coerced:
// {"int": 1.0} and {"bool": 0} give nullopt, which makes Parse file the entry as malformed.
std::optional<SaveValue> EntryFromJson(const json& e) {
  if (!e.is_object() || e.size() != 1) return std::nullopt;
  // Iterate the object itself: items() is a temporary proxy whose
  // iteration values must not outlive it.
  auto it = e.begin();
  const std::string& type = it.key();
  const json& v = it.value();
  if (type == "bool" && v.is_boolean()) return SaveValue(v.get<bool>());
  if (type == "int" && v.is_number_integer()) {
    auto n = v.get<int64_t>();
    // Must come before the signed range test: 18446744073709551615 converts to -1 as int64_t and
    // would pass that test as a valid int.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)) return std::nullopt;
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return SaveValue(static_cast<int32_t>(n));
  }
  if (type == "float") {
    if (auto f = FloatFromJson(v)) return SaveValue(*f);
    return std::nullopt;
  }
  if (type == "string" && v.is_string()) return SaveValue(v.get<std::string>());
  return std::nullopt;
}

// Gives the type a getter asked for, for the mismatch message in Get. Whatever is not bool,
// int32_t or float maps to String.
template <typename T>
constexpr SaveType TypeFor() {
  if constexpr (std::is_same_v<T, bool>) return SaveType::Bool;
  else if constexpr (std::is_same_v<T, int32_t>) return SaveType::Int;
  else if constexpr (std::is_same_v<T, float>) return SaveType::Float;
  else return SaveType::String;
}

}  // namespace

// Depends on SaveType listing its members in the order of SaveValue's alternatives: a float has
// index 2, which is SaveType::Float. Change both together.
SaveType SaveTypeOf(const SaveValue& value) { return static_cast<SaveType>(value.index()); }

std::string_view SaveTypeName(SaveType type) {
  switch (type) {
    case SaveType::Bool: return "bool";
    case SaveType::Int: return "int";
    case SaveType::Float: return "float";
    case SaveType::String: return "string";
  }
  return "?";
}

std::optional<SaveDocument> SaveDocument::Parse(std::string_view text, std::string* error) {
  // A save is two levels deep; deeper text is refused before it becomes a tree.
  std::string why;
  auto parsed = ParseBoundedJson(text, kMaxSaveDepth, &why);
  if (!parsed || !parsed->is_object()) {
    if (error) *error = parsed ? "not a JSON object" : why;
    return std::nullopt;
  }
  const json& j = *parsed;
  SaveDocument doc;
  for (const auto& [key, e] : j.items()) {
    if (auto v = EntryFromJson(e))
      doc.values_.emplace(key, std::move(*v));
    else
      doc.malformed_.emplace(key, e.dump(-1, ' ', false, json::error_handler_t::replace));
  }
  return doc;
}

namespace {

// As strict as the reader: an overlong form, a surrogate or a code point
// past U+10FFFF written raw would make the whole file unreadable next time.
bool ValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : (c >> 4) == 14 ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    if (len > 2) {
      auto c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
        return false;
    }
    i += len;
  }
  return true;
}

void AppendQuoted(std::string& out, std::string_view s, bool* exact) {
  if (!ValidUtf8(s)) {
    // Rare (text from outside); the library's encoder replaces bad bytes.
    out += json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
    if (exact) *exact = false;
    return;
  }
  static const char* hex = "0123456789abcdef";
  out.push_back('"');
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void AppendValue(std::string& out, const SaveValue& v, bool* exact) {
  switch (SaveTypeOf(v)) {
    case SaveType::Bool: out += std::get<bool>(v) ? "true" : "false"; break;
    case SaveType::Int: out += ToString(std::get<int32_t>(v)); break;
    case SaveType::Float: {
      float f = std::get<float>(v);
      if (std::isfinite(f))
        out += ToString(f);
      else
        out += FloatToJson(f).dump();
      break;
    }
    case SaveType::String: AppendQuoted(out, std::get<std::string>(v), exact); break;
  }
}

}  // namespace

// Written by hand rather than through a JSON tree: every set of the game
// rewrites the whole file, and building the tree cost more than the write.
// The layout is the library's own tab-indented one.
std::string SaveDocument::Dump(bool* exact) const {
  if (exact) *exact = true;
  std::map<std::string_view, std::string> entries;
  for (const auto& [key, v] : values_) {
    std::string e = "{\n\t\t\"";
    e += SaveTypeName(SaveTypeOf(v));
    e += "\": ";
    AppendValue(e, v, exact);
    e += "\n\t}";
    entries.emplace(key, std::move(e));
  }
  // A malformed entry goes back compact, as read: indenting it would add a
  // tab per level on every line, and a deep entry would grow by the square
  // of its depth at each write.
  for (const auto& [key, raw] : malformed_) entries.emplace(key, raw);
  if (entries.empty()) return "{}";
  std::string out = "{";
  bool first = true;
  for (const auto& [key, e] : entries) {
    out += first ? "\n\t" : ",\n\t";
    first = false;
    AppendQuoted(out, key, exact);
    out += ": ";
    out += e;
  }
  out += "\n}";
  return out;
}

// Counts malformed entries as present, so Has can be true for a key where Find returns nullptr.
bool SaveDocument::Has(std::string_view key) const {
  return values_.find(key) != values_.end() || malformed_.find(key) != malformed_.end();
}

const SaveValue* SaveDocument::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

template <typename T>
T SaveDocument::Get(std::string_view key, T def) const {
  if (auto it = malformed_.find(key); it != malformed_.end()) {
    // The entry may be as large as the file; the log gets its start.
    constexpr size_t kShown = 80;
    std::string_view raw = it->second;
    Log::Error(Cat("Save entry \"", key.substr(0, kShown), "\" of ", name_, " is malformed (",
                   raw.substr(0, kShown), raw.size() > kShown ? "..." : "", "); using the default"));
    return def;
  }
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  Log::Error(Cat("Save entry \"", key, "\" of ", name_, " holds a ", SaveTypeName(SaveTypeOf(it->second)),
                 ", not a ", SaveTypeName(TypeFor<T>()), "; using the default"));
  return def;
}

bool SaveDocument::GetBool(std::string_view key, bool def) const { return Get<bool>(key, def); }
int32_t SaveDocument::GetInt(std::string_view key, int32_t def) const { return Get<int32_t>(key, def); }
float SaveDocument::GetFloat(std::string_view key, float def) const { return Get<float>(key, def); }
std::string SaveDocument::GetString(std::string_view key, std::string_view def) const {
  return Get<std::string>(key, std::string(def));
}

void SaveDocument::Put(std::string_view key, SaveValue value) {
  // If the malformed entry stayed, Get would find it first and go on returning the default in
  // spite of the new value.
  if (auto it = malformed_.find(key); it != malformed_.end()) malformed_.erase(it);
  // The lookup works on the view itself; a std::string is built only for a new key. An existing
  // value may be replaced by one of another type.
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

bool SaveDocument::Remove(std::string_view key) {
  bool removed = false;
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it), removed = true;
  if (auto it = malformed_.find(key); it != malformed_.end()) malformed_.erase(it), removed = true;
  return removed;
}

// Keys of readable entries come first, then those of malformed ones. Each group is sorted, the
// list as a whole need not be.
std::vector<std::string> SaveDocument::Keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  for (const auto& [k, v] : malformed_) out.push_back(k);
  return out;
}

}  // namespace pouty
