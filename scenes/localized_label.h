// LocalizedLabel: an interface caption in both languages. Every UI pass it
// writes the Russian or the English text into the Text beside it, so labels
// follow a language switch without listeners.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class Text;

class LocalizedLabel : public Component {
 public:
  std::string standard;  // Russian, the source language
  std::string english;
  Text* target = nullptr;  // null: the Text on this object

  // The caption for the active language (a copy: callers pass temporaries).
  static std::string Pick(const std::string& standard, const std::string& english);

  void OnGUI() override;
};

}  // namespace pouty
