/*
 * Moves the camera's object toward a goal built from the target's position plus the offset. The
 * goal is clamped before the easing, not after.
 */
#include "platform/render/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

namespace pouty {

Vector2 CameraFollow::Clamp(Vector2 c, Vector2 half) const {
  if (!useBounds) return c;
  auto axis = [](float v, float lo, float hi, float h) {
    // With h 5, an 8 wide room gives 8 <= 10 and its middle. This also keeps std::clamp's low
    // limit from exceeding its high one, which is undefined.
    if (hi - lo <= 2 * h) return (lo + hi) / 2;
    return std::clamp(v, lo + h, hi - h);
  };
  return {axis(c.x, bounds.x, bounds.xMax(), half.x), axis(c.y, bounds.y, bounds.yMax(), half.y)};
}

void CameraFollow::Follow(float dt) {
  if (!target || target->destroyed()) return;
  Camera* cam = gameObject()->GetComponent<Camera>();
  Vector2 half = cam ? Vector2(cam->orthographicSize * cam->aspect(), cam->orthographicSize) : Vector2{};
  Vector3 p = transform().position();
  Vector2 goal = Clamp(Vector2(target->transform.position()) + offset, half);
  Vector2 now = goal;
  // A step of smoothTime closes 1 - 1/e, about 63%. Snap's negative dt skips the easing.
  if (dt >= 0 && smoothTime > 0) now = Vector2::Lerp(Vector2(p), goal, 1 - std::exp(-dt / smoothTime));
  transform().SetPosition(Vector3(now.x, now.y, p.z));
}

void CameraFollow::LateUpdate() {
  Engine* e = Engine::Current();
  Follow(e ? e->time().deltaTime : 0.f);
}

}  // namespace pouty
