/*
 * Fetches one setting from either store and brings it into a usable range before the caller sees
 * it. Floats from both stores meet in Bounded, while the two int readers check for themselves
 * because they treat an out-of-range value differently: ScrambledInt clamps it, PlainIntChoice
 * drops it.
 */
#include "persistence/setting_reads.h"

#include <cmath>
#include <limits>

#include "persistence/saved_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"

namespace pouty {

float SettingReads::Bounded(std::string_view key, float v, float def, float lo, float hi) {
  // This test must come first: NaN compares false with both bounds, so it would pass the range
  // test below and be returned.
  if (!std::isfinite(v)) {
    Log::Warning(Cat("Setting \"", key, "\" is not a number; using the default ", def));
    return def;
  }
  if (v < lo || v > hi) {
    const float kept = v < lo ? lo : hi;
    Log::Warning(Cat("Setting \"", key, "\" holds ", v, ", outside ", lo, "..", hi, "; using ", kept));
    return kept;
  }
  return v;
}

float SettingReads::ScrambledFloat(std::string_view key, float def, float lo, float hi) {
  return Bounded(key, SavedPrefs::GetFloat(key, def), def, lo, hi);
}

// The default goes through the same check as a stored value, so it should lie within lo..hi: a
// default of 0 with bounds 1..5 comes back as 1, with a warning.
int SettingReads::ScrambledInt(std::string_view key, int def, int lo, int hi) {
  const int v = SavedPrefs::GetInt(key, def);
  if (v >= lo && v <= hi) return v;
  const int kept = v < lo ? lo : hi;
  Log::Warning(Cat("Setting \"", key, "\" holds ", v, ", outside ", lo, "..", hi, "; using ", kept));
  return kept;
}

float SettingReads::PlainFloat(std::string_view key, float def, float lo, float hi) {
  // An absent key returns here without a log line; further on, the NaN fallback would report it as
  // a bad entry.
  if (!Prefs::HasKey(key)) return def;
  // A NaN fallback tells an entry of another type from a stored number.
  return Bounded(key, Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN()), def, lo, hi);
}

int SettingReads::PlainIntChoice(std::string_view key, int def, int lo, int hi) {
  if (!Prefs::HasKey(key)) return def;
  // The smallest int marks a failed read, so an entry that really stores that number is also
  // treated as unreadable.
  constexpr int kNotAnInt = std::numeric_limits<int>::min();
  const int v = Prefs::GetInt(key, kNotAnInt);
  if (v == kNotAnInt) {
    Log::Warning(Cat("Setting \"", key, "\" is not a whole number; using the default ", def));
    return def;
  }
  if (v < lo || v > hi) {
    Log::Warning(Cat("Setting \"", key, "\" holds ", v, ", not one of ", lo, "..", hi, "; using the default ", def));
    return def;
  }
  return v;
}

}  // namespace pouty
