/*
 * Paints a scene sprite from a FlickerTimer; restarting the clock on enable begins the current
 * fade again instead of counting the disabled time.
 */
#include "effects/flicker_sprite.h"

#include "platform/engine/time.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

void FlickerSprite::OnEnable() { timer_.Restart(Time::time(), Cooldown); }

void FlickerSprite::Update() {
  if (!Sprite) return;
  Sprite->color = timer_.Advance(Colors, Time::time(), Cooldown, Sprite->color);
}

}  // namespace pouty
