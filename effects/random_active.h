// RandomActive: each time it is enabled, shows all of `Objects` with chance
// `Probability` (0..1), or none of them.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class RandomActive : public Component {
 public:
  std::vector<GameObject*> Objects;
  float Probability = 0.5f;
  void OnEnable() override;
};

}  // namespace pouty
