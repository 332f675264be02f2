/*
 * Turns the setting lists in the .inc files into code by including them again under a different
 * POUTY_SETTING macro each time. Set becomes a chain of name tests that parses into the matching
 * field, ValueText the same chain in the other direction, and Table one row for each entry.
 * LoadFile feeds each YAML pair through Set, so file values obey the same type rules as any other
 * caller's. The process shares one instance, returned by Get.
 */
#include "platform/engine/settings.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <type_traits>

#include "platform/engine/strings.h"

namespace pouty {
namespace {

template <typename T>
const char* TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, double>) return "double";
  return "text";
}

[[maybe_unused]] std::string AsText(bool v) { return v ? "true" : "false"; }
[[maybe_unused]] std::string AsText(int v) { return ToString(v); }
[[maybe_unused]] std::string AsText(double v) { return ToString(v); }
[[maybe_unused]] std::string AsText(const std::string& v) { return v; }

// The overloads are chosen by the type of the field. Those that can fail leave `out` alone when
// they do, so a rejected value keeps the previous setting. Unlike numbers, a bool is not trimmed:
// " true" is refused where " 5" is accepted.
[[maybe_unused]] bool Parse(std::string_view s, bool& out) {
  auto v = ParseBool(s);
  if (v) out = *v;
  return v.has_value();
}
[[maybe_unused]] bool Parse(std::string_view s, int& out) {
  auto v = ParseInt(Trim(s));
  // ParseInt works in 64 bits, so 3000000000 parses there and must be refused here before the cast
  // would change its value.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
  out = static_cast<int>(*v);
  return true;
}
[[maybe_unused]] bool Parse(std::string_view s, double& out) {
  auto v = ParseDouble(Trim(s));
  if (v) out = *v;
  return v.has_value();
}
// Text is taken as it comes, spaces included, and cannot fail.
[[maybe_unused]] bool Parse(std::string_view s, std::string& out) {
  out = std::string(s);
  return true;
}

}  // namespace

Settings& Settings::Get() {
  static Settings s;
  return s;
}

// Assigns into the existing object, so references obtained from Get() stay valid and see the
// defaults.
void Settings::Reset() { Get() = Settings{}; }

bool Settings::Set(std::string_view name, std::string_view value, std::string* error) {
// #field turns the entry's identifier into the string to compare. A match returns at once, so
// reaching the end of the chain means the name is unknown.
#define POUTY_SETTING(type, field, def, help)                                                  \
  if (name == #field) {                                                                        \
    if (Parse(value, this->field)) return true;                                                \
    if (error) *error = Cat("setting ", name, " wants a ", TypeName<type>(), ", not '", value, "'"); \
    return false;                                                                              \
  }
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_SETTING
  if (error) *error = Cat("unknown setting '", name, "' (pouty --list-settings shows them all)");
  return false;
}

std::string Settings::ValueText(std::string_view name) const {
#define POUTY_SETTING(type, field, def, help) \
  if (name == #field) return AsText(this->field);
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_SETTING
  // An unknown name gives an empty string, which looks the same as a text setting that is empty.
  return {};
}

std::vector<SettingInfo> Settings::Table() {
  std::vector<SettingInfo> out;
  // A fresh object supplies the defaults, so the table is unaffected by values set on the shared
  // instance.
  const Settings defaults{};
#define POUTY_SETTING(type, field, def, help) \
  out.push_back({#field, TypeName<type>(), AsText(defaults.field), help});
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_SETTING
  return out;
}

std::string Settings::Describe() {
  std::string out;
  for (auto& s : Table()) {
    std::string def = s.type == "text" ? Cat("\"", s.defaultValue, "\"") : s.defaultValue;
    out += Cat(s.name, " (", s.type, ", default ", def, ")\n    ", s.help, "\n");
  }
  return out;
}

bool Settings::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  YAML::Node root;
  try {
    root = YAML::LoadFile(path.string());
  } catch (const YAML::Exception& ex) {
    // YAML marks count lines and columns from zero; the added 1 gives the numbering editors show.
    if (error)
      *error = Cat(path.string(), ":", ex.mark.line + 1, ":", ex.mark.column + 1, ": ", ex.msg);
    return false;
  }
  // An empty file parses to a null node and counts as having no settings.
  if (root.IsNull()) return true;
  if (!root.IsMap()) {
    if (error) *error = Cat(path.string(), ": expected a mapping of setting names to values");
    return false;
  }
  // Problems are gathered instead of stopping at the first, so one load reports them together.
  // Valid entries stay applied even when the result is false.
  std::vector<std::string> problems;
  for (auto it = root.begin(); it != root.end(); ++it) {
    std::string key = it->first.as<std::string>();
    std::string why;
    if (!it->second.IsScalar()) {
      problems.push_back(Cat(path.string(), ":", it->second.Mark().line + 1, ": ", key, " wants a plain value"));
      continue;
    }
    // Scalar() is the raw text of the value, which leaves the typing to Set.
    if (!Set(key, it->second.Scalar(), &why))
      problems.push_back(Cat(path.string(), ":", it->second.Mark().line + 1, ": ", why));
  }
  if (!problems.empty() && error) *error = Join(problems, "\n");
  return problems.empty();
}

}  // namespace pouty
