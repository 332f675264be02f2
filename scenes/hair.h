// Hair: marks one hairstyle object with its number and front-hair choice
// (bind: 0 the normal fringe, 1 the tied-back one, other values leave the
// front hair alone). When it starts it registers with the HairManager on
// the object named "HairChangeManager"; destroyed, it takes itself off.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class HairManager;

class Hair : public Component {
 public:
  HairManager* cm = nullptr;
  int hairNum = 0;
  int bind = 0;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace pouty
