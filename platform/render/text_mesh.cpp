/*
 * Draws a label placed in the world by turning its height in world units into a pixel size for the
 * given camera, then laying its lines out around the projected position.
 */
#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace pouty {

int TextMesh::PixelSize(const Camera& camera) const {
  // With fontSize 20, characterSize 0.1, y scale -1 and 100 pixels per unit this gives 0.2 units,
  // so 20 pixels; fabs keeps a flipped object's size positive.
  float units = characterSize * static_cast<float>(fontSize) / 10.f * std::fabs(transform().lossyScale().y);
  return static_cast<int>(std::lround(units * camera.pixelsPerUnit()));
}

void TextMesh::Draw(Renderer& r, const Camera& camera) const {
  int px = PixelSize(camera);
  if (px <= 0 || text.empty() || color.a <= 0) return;
  Vector3 c = camera.WorldToScreenPoint(transform().position());
  // The anchor names the point of the text's box that sits on the object.
  for (auto& line : TextLayout::Place(r, text, px, RectF(c.x, c.y, 0, 0), anchor, false))
    r.DrawTextLine(line.text, px, line.topLeft, color);
}

}  // namespace pouty
