/*
 * Combines group colours by walking from an object up to its root, and separately recolours tagged
 * pieces by overwriting their own colour.
 */
#include "platform/ui/tint_group.h"

#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace pouty {

// Channels multiply, so nested reds of 0.5 and 0.8 give 0.4. A null object gives white, which
// changes nothing.
Color GroupTint(const GameObject* o) {
  Color t = Color::White();
  for (; o; o = o->parent())
    if (const TintGroup* g = o->GetComponent<TintGroup>(); g && g->enabled())
      t = {t.r * g->color.r, t.g * g->color.g, t.b * g->color.b, t.a * g->color.a};
  return t;
}

int TintTagged(GameObject& root, std::string_view tag, Color color) {
  int reached = 0;
  for (Graphic* g : root.GetComponentsInChildren<Graphic>())
    if (g->gameObject()->tag == tag) {
      g->color = color;
      ++reached;
    }
  for (SpriteRenderer* s : root.GetComponentsInChildren<SpriteRenderer>())
    if (s->gameObject()->tag == tag) {
      s->color = color;
      ++reached;
    }
  return reached;
}

}  // namespace pouty
