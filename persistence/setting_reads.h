// SettingReads: the player's settings read back from the preference stores
// with their bounds. A stored value is outside input (anyone can edit the
// preference file): one out of its range is clamped into it, one that cannot
// be read (not a number, NaN, infinity, the wrong type) counts as absent and
// gives the default. Both are logged, naming the key, so a player's odd
// setting can be traced. Scrambled reads go through SavedPrefs, plain ones
// through Prefs.
#pragma once

#include <string>
#include <string_view>

namespace pouty {

class SettingReads {
 public:
  static float ScrambledFloat(std::string_view key, float def, float lo, float hi);
  static int ScrambledInt(std::string_view key, int def, int lo, int hi);
  static float PlainFloat(std::string_view key, float def, float lo, float hi);
  // A plain int outside lo..hi counts as absent (the modes it picks have no
  // neighbours to clamp to).
  static int PlainIntChoice(std::string_view key, int def, int lo, int hi);

  // `v` kept within lo..hi, or `def` when it is not finite; logged as above.
  static float Bounded(std::string_view key, float v, float def, float lo, float hi);
};

}  // namespace pouty
