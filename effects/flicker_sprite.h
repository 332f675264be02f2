// FlickerSprite: Flicker for a scene sprite; its timer restarts every time
// the component is enabled (the colour entry carries on where it was).
#pragma once

#include <vector>

#include "effects/flicker.h"
#include "platform/engine/component.h"

namespace pouty {

class SpriteRenderer;

class FlickerSprite : public Component {
 public:
  SpriteRenderer* Sprite = nullptr;
  std::vector<Color> Colors;
  float Cooldown = 1.4f;

  void OnEnable() override;
  void Update() override;
  int id() const { return timer_.id; }

 private:
  FlickerTimer timer_;
};

}  // namespace pouty
