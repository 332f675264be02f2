// TextMesh: text placed in the world (3D text in engine terms), drawn with
// the sprites by sortingOrder. `characterSize` is the world height of one
// line at fontSize 10 (so fontSize 20 with characterSize 0.1 is 0.2 units).
#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/render/render_types.h"
#include "platform/render/world_drawable.h"

namespace pouty {

class Renderer;
class Camera;

class TextMesh : public WorldDrawable {
 public:
  std::string text;
  int fontSize = 10;
  float characterSize = 0.1f;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;

  int PixelSize(const Camera& camera) const;
  void Draw(Renderer& r, const Camera& camera) const override;
};

}  // namespace pouty
