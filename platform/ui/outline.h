// Outline: an effect on the Text of the same object, drawing the text four
// more times behind itself, offset by +-effectDistance (canvas units), in
// effectColor. Several outlines stack. Removing the component removes the
// effect.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

}  // namespace pouty
