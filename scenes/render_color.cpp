#include "scenes/render_color.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

// Asked for at each use rather than kept: a sprite removed from the object
// must not leave a pointer behind.
SpriteRenderer* RenderColor::renderer() const { return gameObject()->GetComponent<SpriteRenderer>(); }

Color RenderColor::color() const {
  SpriteRenderer* r = renderer();
  if (!r) return Color::White();
  if (useSharedMaterial) return r->sharedMaterial ? r->sharedMaterial->color : Color::White();
  return r->material().color;
}

void RenderColor::SetColor(Color c) {
  SpriteRenderer* r = renderer();
  if (!r) return;
  if (useSharedMaterial && r->sharedMaterial) {
    r->sharedMaterial->color = c;
    return;
  }
  r->material().color = c;
}

}  // namespace pouty
