#include "settings/localization_setting_controller.h"

#include "platform/prefs/prefs.h"
#include "platform/story/localization.h"
#include "platform/ui/text.h"
#include "story/set_localization.h"

namespace pouty {

std::string LocalizationSettingController::LabelFor(const std::string& code) {
  return code == Localization::kStandard ? std::string("RU") : code;
}

std::string LocalizationSettingController::Switched(const std::string& code) {
  if (code == Localization::kStandard) return "EN";
  if (code == "EN") return std::string(Localization::kStandard);
  return code;
}

void LocalizationSettingController::Start() { local_ = Prefs::GetString("local", ""); }

void LocalizationSettingController::OnGUI() {
  // The language in effect: a run's --language may differ from the stored one.
  if (CurLang) CurLang->text = LabelFor(Localization::ActiveLanguage());
}

void LocalizationSettingController::OnChangeLocalization() {
  if (local_ != Localization::kStandard && local_ != "EN") local_ = Localization::ActiveLanguage();
  if (local_ == Localization::ActiveLanguage()) local_ = Switched(local_);
  // The player's choice holds from now on, over a language given for the run.
  SetLocalization::runLanguage.clear();
  Localization::SetActiveLanguage(local_, true);
  Prefs::SetString("local", local_);
}

}  // namespace pouty
