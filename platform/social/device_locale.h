// DeviceLocale: the device's system language and two-letter region code, as
// phones report them, taken on the desktop from the locale environment
// (LC_ALL, then LC_MESSAGES, then LANG: "ru_RU.UTF-8" is Russian, region RU).
// The settings system_language and region_code override both for tests.
// A locale without a region (C, POSIX, "en") gives the empty region code.
#pragma once

#include <string>
#include <string_view>

namespace pouty {

class DeviceLocale {
 public:
  // "Russian", "English", "German", ...; "Unknown" when the locale names none.
  static std::string SystemLanguage();
  static std::string RegionCode();
  static bool IsRussian() { return SystemLanguage() == "Russian"; }

  // The parts of one locale name, for tests of the parsing itself.
  static std::string LanguageOf(std::string_view localeName);
  static std::string RegionOf(std::string_view localeName);
};

}  // namespace pouty
