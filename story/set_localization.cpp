/*
 * Works out a language code from the run's own setting, the stored preference and the device, in
 * that order, and makes it active. WorkOut may store a code but does not switch the language;
 * Execute does that.
 */
#include "story/set_localization.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"
#include "platform/social/device_locale.h"
#include "platform/story/localization.h"

namespace pouty {

std::string SetLocalization::runLanguage;

// Names are compared exactly, so "russian" in small letters gives "EN".
std::string SetLocalization::ForDeviceLanguage(const std::string& language) {
  if (language == "Russian" || language == "Ukrainian" || language == "Belarusian") return "Standard";
  return "EN";
}

std::string SetLocalization::WorkOut() {
  if (!runLanguage.empty()) return runLanguage;
  std::string code = Prefs::GetString("local", "");
  // Anything but the two codes (an entry edited by hand) counts as unset.
  if (!code.empty() && code != "RU" && code != Localization::kStandard && code != "EN") {
    Log::Warning(Cat("Setting \"local\" holds \"", code, "\", not a language of the game; choosing by the device"));
    code.clear();
  }
  // With "RU" stored on a device set to German, the code becomes "EN" and replaces "RU"; the next
  // call returns "EN" without asking the device.
  if (code.empty() || code == "RU") {
    code = ForDeviceLanguage(DeviceLocale::SystemLanguage());
    Prefs::SetString("local", code);
  }
  return code;
}

CommandResult SetLocalization::Execute(CommandContext&) {
  std::string code = WorkOut();
  Localization::SetActiveLanguage(code, false);
  Log::Info(Cat("Localization: ", code));
  return CommandResult::Continue();
}

}  // namespace pouty
