// OrientationLayout: places its widget by the shape of the screen, for
// windows that must look deliberate both ways: in a landscape window a
// mini-game stands beside Nika instead of over her face.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class OrientationLayout : public Component {
 public:
  Vector2 landscapePosition{};
  Vector2 portraitPosition{};
  // Zero keeps the widget's own size.
  Vector2 landscapeSize{};
  Vector2 portraitSize{};

  void OnGUI() override;
};

}  // namespace pouty
