#include "effects/background_effect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/ui/gradient_fill.h"

namespace pouty {

void BackGroundEffect::Start() {
  gradient_ = gameObject()->GetComponent<GradientFill>();
  if (!gradient_) {
    Log::Warning("BackGroundEffect needs a GradientFill on its object");
    return;
  }
  StartRoutine(Cycle());
}

Routine BackGroundEffect::Cycle() {
  for (;;) {
    size_t v = static_cast<size_t>(Random::Range(0, 3));
    Color from = gradient_->colors[v];
    Color to{Random::value(), Random::value(), Random::value(), 1};
    float t = 0;
    while (gradient_->colors[v] != to) {
      float k = t / BLEND_SECONDS;
      // The blend's end is the target itself: a float blend at 1 need not
      // land on it exactly, and the loop waits for equality.
      gradient_->colors[v] = k >= 1 ? to : Color::Lerp(from, to, k);
      t += Time::deltaTime();
      gradient_->Refresh();
      co_await Wait::Frame();
    }
    co_await Wait::Frame();
  }
}

}  // namespace pouty
