// IconRotater: spins its object 0.2 degrees about z every frame (so the
// speed follows the frame rate): loading spinners and the like.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class IconRotater : public Component {
 public:
  static constexpr float DEGREES_PER_FRAME = 0.2f;
  void Update() override;
};

}  // namespace pouty
