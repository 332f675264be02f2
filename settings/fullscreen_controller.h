// FullscreenController: the full-screen switch. "fullscreen" (scrambled
// preferences, 1 on) is applied when the game starts unless --windowed or
// --fullscreen chose for this run; the switch always shows the window's
// state in effect (F11 and Alt+Enter change it too).
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Toggle;

class FullscreenController : public Component {
 public:
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnGUI() override;
};

}  // namespace pouty
