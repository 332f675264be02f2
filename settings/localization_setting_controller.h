// LocalizationSettingController: the language switch. "local" (plain
// preferences) is "Standard" (the Russian the story is written in) or "EN";
// the switch flips between them, sets the language with a refresh (the open
// dialogue line, the choices and the history change at once) and stores it.
// The label reads "RU" for Standard and the code otherwise. When nothing
// usable is stored (a run with --language, or a hand-edited entry) the
// switch starts from the language shown.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class Text;

class LocalizationSettingController : public Component {
 public:
  Text* CurLang = nullptr;

  const std::string& local() const { return local_; }
  // "RU" for Standard, the code itself otherwise.
  static std::string LabelFor(const std::string& code);
  // The other language; anything else stays as it is.
  static std::string Switched(const std::string& code);

  void OnChangeLocalization();
  void Start() override;
  void OnGUI() override;

 private:
  std::string local_;
};

}  // namespace pouty
