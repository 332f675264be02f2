// BackGroundEffect: slow colour drift of a backdrop gradient. One of the
// first three corners of the GradientFill on the same object blends to a
// fresh random opaque colour over 5 s, then another corner, for as long as
// the object stays active (started once; re-activation does not restart it).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace pouty {

class GradientFill;

class BackGroundEffect : public Component {
 public:
  static constexpr float BLEND_SECONDS = 5.f;
  void Start() override;

 private:
  Routine Cycle();
  GradientFill* gradient_ = nullptr;
};

}  // namespace pouty
