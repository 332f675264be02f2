// CameraFollow: keeps the camera on its object over a target (the player's
// character) and, when `useBounds` is set, inside `bounds` (world units):
// the view never shows beyond the room's edges; a room smaller than the
// view is centred. `smoothTime` of 0 follows exactly; above 0 the camera
// closes about two thirds of the gap every `smoothTime` seconds. Runs in
// LateUpdate, after characters moved.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_types.h"

namespace pouty {

class GameObject;

class CameraFollow : public Component {
 public:
  GameObject* target = nullptr;
  Vector2 offset{};
  float smoothTime = 0;
  bool useBounds = false;
  RectF bounds{};

  // Moves the camera to where it should be after `dt` seconds; Snap jumps
  // there (a scene's first frame, a teleport).
  void Follow(float dt);
  void Snap() { Follow(-1); }
  // Where the view's centre may go for a view of this half size.
  Vector2 Clamp(Vector2 centre, Vector2 halfView) const;

  void Start() override { Snap(); }
  void LateUpdate() override;
};

}  // namespace pouty
