// Paths: where the game keeps its files. Data (save file, cloud folder
// default, caches, screenshots) under $XDG_DATA_HOME/pouty, preferences and
// settings.yaml under $XDG_CONFIG_HOME/pouty; --data-dir and --config-dir
// override both. Content (story, art, sounds) is found beside the
// executable's source tree or through POUTY_CONTENT_DIR.
#pragma once

#include <filesystem>

namespace pouty {

class Paths {
 public:
  // Created on first use.
  static const std::filesystem::path& DataDir();
  static const std::filesystem::path& ConfigDir();
  static const std::filesystem::path& ContentDir();
  static void SetDataDir(std::filesystem::path p);
  static void SetConfigDir(std::filesystem::path p);
  static void SetContentDir(std::filesystem::path p);
  // Back to the XDG defaults (tests).
  static void Reset();
  // True when `p`, once normalised, lies inside `folder`.
  static bool IsInside(const std::filesystem::path& p, const std::filesystem::path& folder);
};

}  // namespace pouty
