/*
 * Each frame converts the pointer's screen position, at depth 0, to a world point for the object,
 * which stays put while there is no main camera.
 */
#include "effects/stalker.h"

#include "effects/drag_and_drop.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

namespace pouty {

void Stalker::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vector2 p = PointerScreenPosition();
  gameObject()->transform.SetPosition(cam->ScreenToWorldPoint({p.x, p.y, 0}));
}

}  // namespace pouty
