// ButtonLongPress: turns a press on its widget into a tap or a long press.
// Holding for holdTime seconds (game time) fires onLongPress while the
// finger is still down, and the release then does nothing; releasing sooner
// fires onClick. A press that leaves the widget before it is released is
// neither: nothing fires, however long it was held.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class ButtonLongPress : public Component, public PointerReceiver {
 public:
  float holdTime = 1.f;
  bool held = false;
  UiEvent<> onClick;
  UiEvent<> onLongPress;

  bool pressing() const { return pressing_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void Update() override;
  void OnDisable() override { pressing_ = false; }

 private:
  bool Over(Vector2 screen);
  bool PointerPosition(Vector2* at) const;

  bool pressing_ = false;
  int pointer_ = 0;
  float elapsed_ = 0;
};

}  // namespace pouty
