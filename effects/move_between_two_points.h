// MoveBetweenTwoPoints: moves its object back and forth between two world
// points, `moveTime` seconds a leg; the first leg after enabling is a random
// fraction of a full one, so several movers do not march in step.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class MoveBetweenTwoPoints : public Component {
 public:
  Vector3 Point1, Point2;
  float moveTime = 1.f;

  void OnEnable() override;
  void Update() override;

 private:
  double startTime_ = 0, targetTime_ = 0;
};

}  // namespace pouty
