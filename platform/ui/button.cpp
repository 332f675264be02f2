#include "platform/ui/button.h"

#include "platform/engine/time.h"

namespace pouty {

// Real time: a menu shown while the game clock is paused still opens up.
void Button::OnEnable() { shownAt_ = Time::unscaledTime(); }

bool Button::guarded() const { return Time::unscaledTime() - shownAt_ < static_cast<double>(inputGuardSeconds); }

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable || !isActiveAndEnabled() || guarded()) return;
  if (anyClick) anyClick();
  onClick.Invoke();
}

}  // namespace pouty
