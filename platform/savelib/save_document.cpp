#include "platform/savelib/save_document.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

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

std::optional<float> FloatFromJson(const json& j) {
  if (j.is_number()) {
    double d = j.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    // The largest float's shortest text reads back a hair above it.
    if (std::fabs(d) > kMax) {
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

std::optional<SaveValue> EntryFromJson(const json& e) {
  if (!e.is_object() || e.size() != 1) return std::nullopt;
  const auto& [type, v] = *e.items().begin();
  if (type == "bool" && v.is_boolean()) return SaveValue(v.get<bool>());
  if (type == "int" && v.is_number_integer()) {
    auto n = v.get<int64_t>();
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

json EntryToJson(const SaveValue& value) {
  json e = json::object();
  switch (SaveTypeOf(value)) {
    case SaveType::Bool: e["bool"] = std::get<bool>(value); break;
    case SaveType::Int: e["int"] = std::get<int32_t>(value); break;
    case SaveType::Float: e["float"] = FloatToJson(std::get<float>(value)); break;
    case SaveType::String: e["string"] = std::get<std::string>(value); break;
  }
  return e;
}

template <typename T>
constexpr SaveType TypeFor() {
  if constexpr (std::is_same_v<T, bool>) return SaveType::Bool;
  else if constexpr (std::is_same_v<T, int32_t>) return SaveType::Int;
  else if constexpr (std::is_same_v<T, float>) return SaveType::Float;
  else return SaveType::String;
}

}  // namespace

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
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = j.is_discarded() ? "not JSON (truncated or damaged)" : "not a JSON object";
    return std::nullopt;
  }
  SaveDocument doc;
  for (const auto& [key, e] : j.items()) {
    if (auto v = EntryFromJson(e))
      doc.values_.emplace(key, std::move(*v));
    else
      doc.malformed_.emplace(key, e.dump());
  }
  return doc;
}

std::string SaveDocument::Dump() const {
  json j = json::object();
  for (const auto& [key, v] : values_) j[key] = EntryToJson(v);
  for (const auto& [key, raw] : malformed_) j[key] = json::parse(raw, nullptr, false);
  // Invalid UTF-8 in a text value must not make the whole file unwritable.
  return j.dump(1, '\t', false, json::error_handler_t::replace);
}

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
    Log::Error(Cat("Save entry \"", key, "\" of ", name_, " is malformed (", it->second,
                   "); using the default"));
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
  if (auto it = malformed_.find(key); it != malformed_.end()) malformed_.erase(it);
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

std::vector<std::string> SaveDocument::Keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  for (const auto& [k, v] : malformed_) out.push_back(k);
  return out;
}

}  // namespace pouty
