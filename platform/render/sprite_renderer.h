// SpriteRenderer: draws a picture in the world at its object's position,
// rotation and scale. Its world size is the picture's size in pixels divided
// by its pixelsPerUnit, times the object's scale; a negative scale flips it.
// Without a picture it draws a plain rectangle of `size` world units, which
// is what placeholders and tests use. Larger `sortingOrder` draws in front;
// equal orders draw farther (larger z) first, then in tree order. Sprites
// wholly off screen are not sent to the renderer.
#pragma once

#include <memory>

#include "platform/engine/math.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "platform/render/render_types.h"
#include "platform/render/world_drawable.h"

namespace pouty {

class Renderer;
class Camera;

class SpriteRenderer : public WorldDrawable {
 public:
  PictureRef sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  Vector2 size{1, 1};  // used when there is no picture
  // The part of the picture shown (0..1, bottom-left origin): one tile of an
  // atlas sheet (see PictureAtlas). Sprites of one sheet share its texture.
  RectF source{0, 0, 1, 1};

  // Shared with other sprites, or none (white). The drawn colour is
  // color times the material's.
  std::shared_ptr<Material> sharedMaterial;
  // Its own material: the first call replaces the shared one by a copy that
  // only this sprite holds (a later write to the old shared one no longer
  // reaches it).
  Material& material();
  Color drawColor() const;

  // World size before the object's scale.
  Vector2 baseSize() const;
  // The screen rectangle it covers through `camera` (rotation ignored).
  RectF ScreenRect(const Camera& camera) const;
  void Draw(Renderer& r, const Camera& camera) const override;

 private:
  std::shared_ptr<Material> own_;
};

}  // namespace pouty
