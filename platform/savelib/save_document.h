// SaveDocument: the typed key-value document behind every save file. Each
// entry has a text key, a type (bool, 32-bit int, 32-bit float, text) and a
// value; the text form is JSON, one entry per key, the type named beside the
// value: {"GameTime": {"float": 120.5}, "i_lastTime": {"int": 0}}.
//
// Reading is forgiving per entry and strict per document: text that is not a
// JSON object is refused as a whole (the caller keeps the file aside), while
// one malformed entry is kept verbatim, read as the caller's default with a
// logged error, and written back unchanged (compact), so an edit by hand never costs
// the rest of the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pouty {

// Deepest nesting of arrays and objects a document may have; an entry is
// two levels deep, so this leaves room for hand-made values.
inline constexpr int kMaxSaveDepth = 64;

enum class SaveType { Bool, Int, Float, String };

using SaveValue = std::variant<bool, int32_t, float, std::string>;

SaveType SaveTypeOf(const SaveValue& value);
std::string_view SaveTypeName(SaveType type);  // "bool", "int", "float", "string"

class SaveDocument {
 public:
  // Parses the JSON text of a document; nullopt (with the reason in `error`)
  // when it is not a JSON object.
  static std::optional<SaveDocument> Parse(std::string_view json, std::string* error = nullptr);
  // `exact`, when given, says whether parsing the text gives this document
  // back (false when text that is not UTF-8 had to be replaced).
  std::string Dump(bool* exact = nullptr) const;

  // The name used in logged errors ("save1.save").
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  bool Has(std::string_view key) const;
  // nullptr when the key is missing or its entry is malformed.
  const SaveValue* Find(std::string_view key) const;
  // The caller's default when missing; also, with a logged error, when the
  // entry is malformed or holds another type.
  bool GetBool(std::string_view key, bool def) const;
  int32_t GetInt(std::string_view key, int32_t def) const;
  float GetFloat(std::string_view key, float def) const;
  std::string GetString(std::string_view key, std::string_view def) const;

  void Put(std::string_view key, SaveValue value);
  bool Remove(std::string_view key);
  std::vector<std::string> Keys() const;
  size_t size() const { return values_.size() + malformed_.size(); }

 private:
  template <typename T>
  T Get(std::string_view key, T def) const;

  std::string name_;
  std::map<std::string, SaveValue, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> malformed_;  // key -> entry's JSON as read
};

}  // namespace pouty
