/*
 * Moves the object to the world point under the pointer on each update; without a main camera it
 * stays where it was.
 */
#include "scenes/stalker.h"

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "scenes/drag_and_drop.h"

namespace pouty {

void Stalker::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vector2 p = PointerScreenPosition();
  gameObject()->transform.SetPosition(cam->ScreenToWorldPoint({p.x, p.y, 0}));
}

}  // namespace pouty
