// Settings: the one typed table of runtime settings. Each entry has a name,
// a type (bool, int, double, text), a default and one line of help; values
// come from settings.yaml in the config folder, then from --set NAME=VALUE.
//
// Add a setting by adding one line to the section file of your area
// (settings_*.inc beside this header); read it as Settings::Get().name.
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
};

struct Settings {
  using text = std::string;
#define POUTY_SETTING(type, name, def, help) type name = def;
#include "platform/engine/settings_engine.inc"
#include "platform/engine/settings_frontend.inc"
#include "platform/engine/settings_story.inc"
#include "platform/engine/settings_services.inc"
#include "platform/engine/settings_game.inc"
#undef POUTY_SETTING

  static Settings& Get();
  // Back to the defaults (tests).
  static void Reset();

  // Parses `value` for the named setting. False (with a reason) for an
  // unknown name or a value of the wrong type.
  bool Set(std::string_view name, std::string_view value, std::string* error = nullptr);
  // Current value as text.
  std::string ValueText(std::string_view name) const;
  // A YAML mapping of names to values; a missing file is not an error.
  bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);

  static std::vector<SettingInfo> Table();
  // The table as `pouty --list-settings` prints it.
  static std::string Describe();
};

}  // namespace pouty
