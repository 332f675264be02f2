// BackToScene: Esc (the phone's Back) leaves a tool scene for `scene` (the
// main scene by default), when the engine has it and no pop-up is open.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class BackToScene : public Component {
 public:
  std::string scene = "Main";

  void Go();
  void Update() override;
};

}  // namespace pouty
