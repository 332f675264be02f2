// Stalker: keeps its object under the pointer (a cursor, a torch beam),
// at the main camera's plane.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Stalker : public Component {
 public:
  void Update() override;
};

}  // namespace pouty
