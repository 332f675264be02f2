// LevelLoader: lets scene buttons and events switch scenes by name.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class LevelLoader : public Component {
 public:
  // Replaces the current scene at the end of the frame; an unknown name is
  // logged and nothing changes.
  void LoadLevel(const std::string& levelName);
};

}  // namespace pouty
