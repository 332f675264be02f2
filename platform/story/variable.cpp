/*
 * Converts story variables between typed values and text, and fills variable references in story
 * texts. The conversions switch on VariableType, which TypeOf derives from the value's variant
 * index. SubstituteText and ReferencedVariables share one scanner, so both agree on what counts as
 * a reference.
 */
#include "platform/story/variable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/strings.h"

namespace pouty {

std::string_view VariableTypeName(VariableType type) {
  switch (type) {
    case VariableType::Bool: return "bool";
    case VariableType::Int: return "int";
    case VariableType::Float: return "float";
    case VariableType::String: return "string";
  }
  return "?";
}

// Accepts the names VariableTypeName returns plus the aliases boolean, integer and text. Case
// matters: "Int" gives nullopt.
std::optional<VariableType> ParseVariableType(std::string_view name) {
  if (name == "bool" || name == "boolean") return VariableType::Bool;
  if (name == "int" || name == "integer") return VariableType::Int;
  if (name == "float") return VariableType::Float;
  if (name == "string" || name == "text") return VariableType::String;
  return std::nullopt;
}

VariableType TypeOf(const VariableValue& value) {
  // Relies on the variant's alternatives standing in the same order as the enumerators; a change
  // to one order alone would make std::get in ValueText throw.
  return static_cast<VariableType>(value.index());
}

std::string ValueText(const VariableValue& value) {
  switch (TypeOf(value)) {
    case VariableType::Bool: return std::get<bool>(value) ? "true" : "false";
    case VariableType::Int: return ToString(std::get<int>(value));
    case VariableType::Float: return ToString(std::get<float>(value));
    case VariableType::String: return std::get<std::string>(value);
  }
  return {};
}

std::optional<VariableValue> ParseVariableValue(VariableType type, std::string_view text, bool* outOfRange) {
  // Cleared first, so after a failure the flag separates a number that is too large, such as
  // 3000000000 for an int, from text like "abc".
  if (outOfRange) *outOfRange = false;
  auto tooLarge = [&]() -> std::optional<VariableValue> {
    if (outOfRange) *outOfRange = true;
    return std::nullopt;
  };
  switch (type) {
    case VariableType::Bool:
      if (auto b = ParseBool(text)) return VariableValue(*b);
      return std::nullopt;
    case VariableType::Int: {
      auto i = ParseInt(text);
      if (!i) return std::nullopt;
      if (*i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max()) return tooLarge();
      return VariableValue(static_cast<int>(*i));
    }
    case VariableType::Float: {
      auto d = ParseDouble(text);
      if (!d) return std::nullopt;
      // Checked before narrowing: 1e39 exceeds the float maximum of about 3.4e38 and is refused.
      // Infinities and NaN skip this test.
      if (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<float>::max()) return tooLarge();
      return VariableValue(static_cast<float>(*d));
    }
    case VariableType::String: return VariableValue(std::string(text));
  }
  return std::nullopt;
}

namespace {
// Calls fn(start, end, name) for each well-formed "{$name}".
template <typename Fn>
void ForEachReference(std::string_view text, Fn&& fn) {
  // For "Hi, {$name}!" fn gets start 4, end 11 (just past the brace) and "name".
  size_t i = 0;
  while ((i = text.find("{$", i)) != std::string_view::npos) {
    size_t close = text.find('}', i + 2);
    // With no closing brace left, no later reference can be complete either.
    if (close == std::string_view::npos) return;
    std::string_view name = text.substr(i + 2, close - i - 2);
    bool valid = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
      return c == '_' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
             (c >= 'A' && c <= 'Z');
    });
    if (valid) {
      fn(i, close + 1, name);
      i = close + 1;
    } else {
      // Steps past the opener only, so that in "{$a {$b}" the inner reference to b is still found.
      i += 2;
    }
  }
}
}  // namespace

std::string SubstituteText(std::string_view text,
                           const std::function<std::optional<std::string>(std::string_view)>& lookup) {
  if (text.find("{$") == std::string_view::npos) return std::string(text);
  std::string out;
  size_t last = 0;
  ForEachReference(text, [&](size_t start, size_t end, std::string_view name) {
    // When lookup knows no value, last stays put and the reference is later copied out unchanged.
    // Inserted values are not scanned again, so a value containing "{$x}" appears as it is.
    if (auto v = lookup(name)) {
      out.append(text.substr(last, start - last));
      out.append(*v);
      last = end;
    }
  });
  out.append(text.substr(last));
  return out;
}

std::vector<std::string> ReferencedVariables(std::string_view text) {
  std::vector<std::string> names;
  ForEachReference(text, [&](size_t, size_t, std::string_view name) {
    // Keeps each name once, in order of first appearance: "{$b} {$a} {$b}" gives b, a.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  });
  return names;
}

}  // namespace pouty
