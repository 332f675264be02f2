// Settings: the one typed table of runtime settings. Each entry has a name,
// a type (bool, int, double, text), a default and one line of help; values
// come from settings.yaml in the config folder, then from --set NAME=VALUE.
//
// Add a setting by adding one line to the section file of your area
// (settings_*.inc beside this header); read it as Settings::Get().name.
// Every number gets a POUTY_RANGE line below its setting (a text may get
// one for its length): a value outside it is refused when settings load,
// so a typo cannot hang a loop or size a table by the million.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pouty {

struct SettingInfo {
  std::string name;
  std::string type;  // "bool", "int", "double", "text"
  std::string defaultValue;
  std::string help;
  // Bounds of a number, or of a text's length; both empty when unbounded.
  std::string min, max;
};

struct Settings {
  using text = std::string;
#define POUTY_SETTING(type, name, def, help) type name = def;
#define POUTY_RANGE(name, min, max)
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_SETTING
#undef POUTY_RANGE

  static Settings& Get();
  // Back to the defaults (tests).
  static void Reset();

  // Parses `value` for the named setting. False (with a reason) for an
  // unknown name, a value of the wrong type or one outside the setting's
  // range; the setting then keeps its value.
  bool Set(std::string_view name, std::string_view value, std::string* error = nullptr);
  // Current value as text.
  std::string ValueText(std::string_view name) const;
  // A YAML mapping of names to values; a missing file is not an error, a
  // folder, a device or a file over kMaxSettingsBytes is.
  bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // The same from text; `fileName` names it in errors.
  bool LoadText(std::string_view text, const std::string& fileName, std::string* error = nullptr);
  static constexpr size_t kMaxSettingsBytes = 1u << 20;

  static std::vector<SettingInfo> Table();
  // The table as `pouty --list-settings` prints it.
  static std::string Describe();
};

}  // namespace pouty
