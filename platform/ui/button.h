// Button: a Selectable that raises onClick when the player taps it (press
// and release on it) while it is interactable.
//
// inputGuardSeconds makes a button that has just appeared ignore clicks for
// a moment: a menu that opens under a finger tapping through dialogue must
// not take the next tap as a choice.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  float inputGuardSeconds = 0;

  // True while a click would be ignored because the button just appeared.
  bool guarded() const;
  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  double shownAt_ = -1e9;
};

}  // namespace pouty
