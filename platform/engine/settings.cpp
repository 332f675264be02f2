/*
 * Turns text into typed settings and lists them as text again. The section files are included
 * repeatedly under different definitions of POUTY_SETTING and POUTY_RANGE, so one entry yields its
 * branches in Set and ValueText, its row in Table and its bounds in kRanges. LoadFile checks the
 * file and hands its text to LoadText, which calls Set for each plain entry. Loading changes the
 * object it is called on, which need not be the shared one from Get.
 */
#include "platform/engine/settings.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "platform/engine/strings.h"

namespace pouty {
namespace {

// Describe compares against "text" to decide on quotes and wording, so that name must stay the
// same in both places.
template <typename T>
const char* TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, double>) return "double";
  return "text";
}

// The macro expansions pick the overload by the setting's type, so one may have no caller when no
// setting has that type. Booleans are lower case here, unlike ToString(bool).
[[maybe_unused]] std::string AsText(bool v) { return v ? "true" : "false"; }
[[maybe_unused]] std::string AsText(int v) { return ToString(v); }
[[maybe_unused]] std::string AsText(double v) { return ToString(v); }
[[maybe_unused]] std::string AsText(const std::string& v) { return v; }

[[maybe_unused]] bool Parse(std::string_view s, bool& out) {
  auto v = ParseBool(s);
  if (v) out = *v;
  return v.has_value();
}
[[maybe_unused]] bool Parse(std::string_view s, int& out) {
  auto v = ParseInt(Trim(s));
  // ParseInt yields 64 bits, so the limits are tested before narrowing: 3000000000 parses but is
  // refused here instead of changing value in the cast.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
  out = static_cast<int>(*v);
  return true;
}
[[maybe_unused]] bool Parse(std::string_view s, double& out) {
  auto v = ParseDouble(Trim(s));
  if (v) out = *v;
  return v.has_value();
}
[[maybe_unused]] bool Parse(std::string_view s, std::string& out) {
  out = std::string(s);
  return true;
}

// Both bounds are inclusive. A double holds each 32-bit int exactly, so one struct serves whole
// numbers, fractions and text lengths.
struct Range {
  std::string_view name;
  double min, max;
};

// Only the POUTY_RANGE lines leave an entry here; the settings themselves expand to nothing.
constexpr Range kRanges[] = {
#define POUTY_SETTING(type, field, def, help)
#define POUTY_RANGE(field, lo, hi) {#field, lo, hi},
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_RANGE
#undef POUTY_SETTING
};

// Null means the setting has no bounds, which the OutOfRange overloads accept as a fit.
const Range* RangeOf(std::string_view name) {
  for (const Range& r : kRanges)
    if (r.name == name) return &r;
  return nullptr;
}

// Empty when `v` fits the setting's range, else what was wanted.
[[maybe_unused]] std::string OutOfRange(const Range*, bool) { return {}; }
[[maybe_unused]] std::string OutOfRange(const Range* r, int v) {
  if (!r || (v >= r->min && v <= r->max)) return {};
  return Cat("a whole number from ", ToString(r->min), " to ", ToString(r->max));
}
[[maybe_unused]] std::string OutOfRange(const Range* r, double v) {
  // Comes before the range test so that "inf" and "nan", which ParseDouble accepts, are refused
  // even for a setting without bounds.
  if (!std::isfinite(v)) return "a finite number";
  if (!r || (v >= r->min && v <= r->max)) return {};
  return Cat("a number from ", ToString(r->min), " to ", ToString(r->max));
}
[[maybe_unused]] std::string OutOfRange(const Range* r, const std::string& v) {
  if (!r || (static_cast<double>(v.size()) >= r->min && static_cast<double>(v.size()) <= r->max)) return {};
  // Equal bounds mean a fixed length, so 8 and 8 read "a text of 8 characters" instead of "8 to
  // 8".
  if (r->min == r->max) return Cat("a text of ", ToString(r->min), " characters");
  return Cat("a text of ", ToString(r->min), " to ", ToString(r->max), " characters");
}

// Long or binary values are shown by their start only.
std::string Shown(std::string_view value) {
  constexpr size_t kShown = 40;
  std::string out;
  // Control characters become '?' to keep a message on one line. Without the unsigned cast, bytes
  // from 0x80 up could be negative and be replaced too.
  for (char c : value.substr(0, kShown)) out.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  // Callers have already written the opening quote, so both branches close it: a 50-byte value
  // ends in "...' (50 characters)".
  if (value.size() > kShown) out += Cat("...' (", ToString(value.size()), " characters)");
  else out += "'";
  return out;
}

}  // namespace

Settings& Settings::Get() {
  static Settings s;
  return s;
}

// Assigns into the existing object, so references obtained from Get stay valid and see the
// defaults.
void Settings::Reset() { Get() = Settings{}; }

// Each entry expands to an `if` on its own name that returns from inside, so only an unknown name
// gets past the includes. The value is parsed into a local and moved into the field after both
// checks pass, which is what keeps the old value on failure.
bool Settings::Set(std::string_view name, std::string_view value, std::string* error) {
#define POUTY_SETTING(type, field, def, help)                                                     \
  if (name == #field) {                                                                           \
    type parsed{};                                                                                \
    if (!Parse(value, parsed)) {                                                                  \
      if (error) *error = Cat("setting ", name, " wants a ", TypeName<type>(), ", not '", Shown(value)); \
      return false;                                                                               \
    }                                                                                             \
    if (std::string want = OutOfRange(RangeOf(name), parsed); !want.empty()) {                    \
      if (error) *error = Cat("setting ", name, " wants ", want, ", not '", Shown(value));       \
      return false;                                                                               \
    }                                                                                             \
    this->field = std::move(parsed);                                                              \
    return true;                                                                                  \
  }
#define POUTY_RANGE(name, min, max)
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_RANGE
#undef POUTY_SETTING
  if (error) *error = Cat("unknown setting '", name, "' (pouty --list-settings shows them all)");
  return false;
}

std::string Settings::ValueText(std::string_view name) const {
#define POUTY_SETTING(type, field, def, help) \
  if (name == #field) return AsText(this->field);
#define POUTY_RANGE(name, min, max)
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_RANGE
#undef POUTY_SETTING
  // An unknown name gives the same empty text as a text setting that is empty.
  return {};
}

std::vector<SettingInfo> Settings::Table() {
  std::vector<SettingInfo> out;
  // A fresh object supplies the defaults, so values loaded into the shared settings do not show up
  // in the table.
  const Settings defaults{};
#define POUTY_SETTING(type, field, def, help)                                                \
  out.push_back({#field, TypeName<type>(), AsText(defaults.field), help,                     \
                 RangeOf(#field) ? ToString(RangeOf(#field)->min) : std::string(),            \
                 RangeOf(#field) ? ToString(RangeOf(#field)->max) : std::string()});
#define POUTY_RANGE(name, min, max)
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_RANGE
#undef POUTY_SETTING
  return out;
}

std::string Settings::Describe() {
  std::string out;
  for (auto& s : Table()) {
    // The quotes make an empty text default visible as "".
    std::string def = s.type == "text" ? Cat("\"", s.defaultValue, "\"") : s.defaultValue;
    std::string range;
    // Table leaves min empty when there are no bounds. With bounds 1 and 10 an int reads "(int,
    // default 5, 1 to 10)".
    if (!s.min.empty())
      range = s.type == "text" ? Cat(", ", s.min, " to ", s.max, " characters") : Cat(", ", s.min, " to ", s.max);
    out += Cat(s.name, " (", s.type, ", default ", def, range, ")\n    ", s.help, "\n");
  }
  return out;
}

bool Settings::LoadFile(const std::filesystem::path& path, std::string* error) {
  namespace fs = std::filesystem;
  // Passing an error code makes the filesystem calls report failure through it instead of
  // throwing.
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return true;
  auto fail = [&](std::string why) {
    if (error) *error = Cat(path.string(), ": ", why);
    return false;
  };
  // status follows links, so a link to a regular file passes. file_size below is only meaningful
  // for such a file.
  if (status.type() != fs::file_type::regular) return fail("not a regular file");
  auto size = fs::file_size(path, ec);
  if (ec) return fail(ec.message());
  if (size > kMaxSettingsBytes) return fail(Cat("larger than ", ToString(kMaxSettingsBytes), " bytes"));
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A stream that failed to open leaves the text empty, which would otherwise load as an empty
  // file and count as success.
  if (in.bad() || !in.is_open()) return fail("cannot be read");
  // The cut holds the limit even if the file grew after its size was checked.
  return LoadText(text.substr(0, kMaxSettingsBytes), path.string(), error);
}

bool Settings::LoadText(std::string_view text, const std::string& fileName, std::string* error) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& ex) {
    // The parser counts lines and columns from zero, hence the added ones.
    if (error) *error = Cat(fileName, ":", ex.mark.line + 1, ":", ex.mark.column + 1, ": ", ex.msg);
    return false;
  }
  // An empty file, or one with comments only, parses to null and changes nothing.
  if (root.IsNull()) return true;
  if (!root.IsMap()) {
    if (error) *error = Cat(fileName, ": expected a mapping of setting names to values");
    return false;
  }
  // Problems are collected instead of stopping at the first, so valid entries take effect even
  // when the result is false.
  std::vector<std::string> problems;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // A key written as a list or mapping ("[a]: 1", "? [a]") names no setting.
    if (!it->first.IsScalar()) {
      problems.push_back(Cat(fileName, ":", it->first.Mark().line + 1, ": a setting name must be plain text"));
      continue;
    }
    const std::string& key = it->first.Scalar();
    std::string why;
    // A key with nothing after it ("name:") is a null node and is refused here, while an explicit
    // "" is a scalar and goes on to Set.
    if (!it->second.IsScalar()) {
      problems.push_back(Cat(fileName, ":", it->second.Mark().line + 1, ": '", Shown(key), " wants a plain value"));
      continue;
    }
    if (!Set(key, it->second.Scalar(), &why))
      problems.push_back(Cat(fileName, ":", it->second.Mark().line + 1, ": ", why));
  }
  if (!problems.empty() && error) *error = Join(problems, "\n");
  return problems.empty();
}

}  // namespace pouty
