// Camera: the orthographic view of the world. `orthographicSize` is half the
// visible height in world units; the width follows the screen's aspect.
// Conversions between world, screen (pixels, origin bottom left) and
// viewport (0..1) points use the current Screen size.
//
// Camera::main() is the enabled camera tagged "MainCamera", else the first
// enabled one; the world is drawn through it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Camera : public Component {
 public:
  float orthographicSize = 5.f;
  Color backgroundColor = Color::Hex(0x2b2230);

  static Camera* main();

  float aspect() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z of the result: the camera's plane + screen.z
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  static Vector3 ScreenToViewportPoint(Vector3 screen);
  static Vector3 ViewportToScreenPoint(Vector3 viewport);
  // Pixels per world unit at the current screen height.
  float pixelsPerUnit() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace pouty
