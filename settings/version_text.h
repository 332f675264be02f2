// VersionText: shows the game's version, as the build gives it.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class Text;

class VersionText : public Component {
 public:
  pouty::Text* Text = nullptr;

  static std::string Version();
  void Start() override;
};

}  // namespace pouty
