/*
 * Decides at Start whether its object stays active, by a plain substring search; an empty device
 * language counts as not listed, since find would match it anywhere.
 */
#include "settings/localization_disable.h"

#include "platform/engine/game_object.h"
#include "platform/social/device_locale.h"

namespace pouty {

bool LocalizationDisable::Shows(const std::string& names, bool status, const std::string& deviceLanguage) {
  const bool listed = !deviceLanguage.empty() && names.find(deviceLanguage) != std::string::npos;
  return listed == status;
}

void LocalizationDisable::Start() {
  gameObject()->SetActive(Shows(Localization, Status, DeviceLocale::SystemLanguage()));
}

}  // namespace pouty
