#include "effects/auto_changer.h"

#include "platform/render/sprite_renderer.h"

namespace pouty {

// Re-enabling the component while its object stayed active leaves the old
// show running; two shows would step twice as fast.
void AutoChanger::OnEnable() {
  StopRoutine(running_);
  running_ = StartRoutine(Show());
}

Routine AutoChanger::Show() {
  if (images.empty() || !sr) co_return;
  for (;;) {
    if (i < 0 || static_cast<size_t>(i) >= images.size()) i = 0;
    sr->sprite = images[static_cast<size_t>(i)];
    co_await Wait::Seconds(d);
    i = static_cast<size_t>(i) + 1 < images.size() ? i + 1 : 0;
  }
}

}  // namespace pouty
