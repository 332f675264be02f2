// Button: a Selectable that raises onClick when the player taps it (press
// and release on it) while it is interactable.
//
// inputGuardSeconds makes a button that has just appeared ignore clicks for
// a moment: a menu that opens under a finger tapping through dialogue must
// not take the next tap as a choice.
#pragma once

#include <functional>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  float inputGuardSeconds = 0;
  // Called on every button's click before its own listeners: the game sets
  // it to the tap sound so every screen's buttons sound alike.
  static inline std::function<void()> anyClick;

  // True while a click would be ignored because the button just appeared.
  bool guarded() const;
  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  double shownAt_ = -1e9;
};

}  // namespace pouty
