// Prefs: the preference store (int, float, text by key, has-key), kept as a
// JSON file "prefs.json" in the config folder. Every set is written through
// with a durable replace, so nothing set is lost to a crash. A file that does
// not parse is kept aside and reported, and the store starts empty.
// An entry read as another type than it holds gives the caller's default.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pouty {

class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now if anything changed since the last write.
  static void Save();

  // The file behind the store; defaults to Paths::ConfigDir()/prefs.json.
  // Changing it drops what is in memory and reads the new file on next use.
  static void SetFile(std::filesystem::path path);
  static std::filesystem::path File();
};

}  // namespace pouty
