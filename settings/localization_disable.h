// LocalizationDisable: shows its object only for some device languages:
// with Status true when the device language's English name ("Russian")
// occurs in Localization, with Status false when it does not.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class LocalizationDisable : public Component {
 public:
  std::string Localization;  // language names, e.g. "Russian Ukrainian Belarusian"
  bool Status = true;

  static bool Shows(const std::string& names, bool status, const std::string& deviceLanguage);
  void Start() override;
};

}  // namespace pouty
