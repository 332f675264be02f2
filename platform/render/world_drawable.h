// WorldDrawable: what the RenderSystem draws through the main camera
// (sprites, world text, particles, trails). Larger `sortingOrder` draws in
// front; the RenderSystem's sort rules say how equal orders go.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Renderer;
class Camera;

class WorldDrawable : public Component {
 public:
  int sortingOrder = 0;
  virtual void Draw(Renderer& r, const Camera& camera) const = 0;
};

}  // namespace pouty
