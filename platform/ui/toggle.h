// Toggle: an on/off control; a tap flips isOn and reports it. `graphic` (the
// check mark) is drawn only while it is on.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class Toggle : public Selectable {
 public:
  Graphic* graphic = nullptr;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEvent&) override;
  void OnGUI() override;

 private:
  bool on_ = false;
};

}  // namespace pouty
