#include "effects/move_between_two_points.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace pouty {

void MoveBetweenTwoPoints::OnEnable() {
  startTime_ = Time::time();
  targetTime_ = startTime_ + Random::value() * moveTime;
}

void MoveBetweenTwoPoints::Update() {
  double now = Time::time();
  double span = targetTime_ - startTime_;
  // A leg of no length is over at once (instead of a division by zero).
  float t = span > 0 ? static_cast<float>((now - startTime_) / span) : 2.f;
  gameObject()->transform.SetPosition(Vector3::Lerp(Point1, Point2, t));
  if (t > 1) {
    std::swap(Point1, Point2);
    startTime_ = now;
    targetTime_ = now + moveTime;
  }
}

}  // namespace pouty
