/*
 * Derives a language name and a region code from a locale name such as "de_AT.UTF-8", which gives
 * German and AT. A non-empty setting wins over the environment, and both are read anew at each
 * call.
 */
#include "platform/social/device_locale.h"

#include <cstdlib>

#include "platform/engine/settings.h"

namespace pouty {
namespace {

std::string LocaleFromEnvironment() {
  // An empty variable counts as unset, so the search moves on to the next one.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return "C";
}

// Compares against ASCII ranges, so the result does not depend on the C library's current locale.
bool IsLetters(std::string_view s, size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "ll_CC.codeset@modifier" without codeset and modifier.
std::string_view Base(std::string_view name) {
  // With neither mark present the search gives npos, and substr keeps the whole name.
  return name.substr(0, name.find_first_of(".@"));
}

std::string LanguageName(std::string_view code) {
  static const std::pair<const char*, const char*> names[] = {
      {"ru", "Russian"}, {"en", "English"}, {"de", "German"},  {"fr", "French"},   {"es", "Spanish"},
      {"it", "Italian"}, {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"pl", "Polish"}, {"pt", "Portuguese"},
      {"ja", "Japanese"}, {"zh", "Chinese"}, {"ko", "Korean"},   {"tr", "Turkish"},  {"nl", "Dutch"},
  };
  for (auto [c, n] : names)
    if (code == c) return n;
  return "Unknown";
}

}  // namespace

std::string DeviceLocale::LanguageOf(std::string_view localeName) {
  std::string_view base = Base(localeName);
  std::string_view lang = base.substr(0, base.find('_'));
  // Three-letter codes pass here, but the table holds two-letter ones, so "deu_DE" still ends as
  // Unknown. So does "C", which fails this test.
  if (!IsLetters(lang, 2) && !IsLetters(lang, 3)) return "Unknown";
  return LanguageName(Lower(lang));
}

std::string DeviceLocale::RegionOf(std::string_view localeName) {
  std::string_view base = Base(localeName);
  size_t us = base.find('_');
  if (us == std::string_view::npos) return "";
  std::string_view region = base.substr(us + 1);
  // Anything but two letters gives no region, as with "es_419".
  return IsLetters(region, 2) ? Upper(region) : "";
}

std::string DeviceLocale::SystemLanguage() {
  const std::string& set = Settings::Get().system_language;
  // The setting may be a code or a full name: "ru" becomes Russian, while "Russian" is returned as
  // it stands.
  if (!set.empty()) return IsLetters(set, 2) ? LanguageName(Lower(set)) : set;
  return LanguageOf(LocaleFromEnvironment());
}

std::string DeviceLocale::RegionCode() {
  const std::string& set = Settings::Get().region_code;
  // Unlike a region from the environment, the setting is only put in capitals, not checked for
  // length.
  if (!set.empty()) return Upper(set);
  return RegionOf(LocaleFromEnvironment());
}

}  // namespace pouty
