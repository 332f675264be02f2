// Button: a Selectable that raises onClick when the player taps it (press
// and release on it) while it is interactable.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace pouty
