// Clothes: marks one costume variant (an object drawing part of a costume)
// with its costume number. When it starts it registers with the
// ClothesManager on the object named "ClothesChangeManager" (unless the
// builder registered it already); without one it
// is never switched. Destroyed, it takes itself off the manager's list.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class ClothesManager;

class Clothes : public Component {
 public:
  ClothesManager* cm = nullptr;
  int clothesNum = 0;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace pouty
