/*
 * Switches an item's pieces on and off together and tints the parts of them that carry a given
 * tag. Show and Hide also set the flag behind IsShowed, which ClothesType::Select reads to decide
 * which way to toggle.
 */
#include "wardrobe/clothes_item.h"

#include <tuple>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/tint_group.h"

namespace pouty {

void ClothesItem::SetPiecesActive(bool on) {
  for (GameObject* piece : objects)
    if (piece) piece->SetActive(on);
}

void ClothesItem::Show() {
  Visible = true;
  SetPiecesActive(true);
}

void ClothesItem::Hide() {
  Visible = false;
  SetPiecesActive(false);
}

void ClothesItem::SetColor(Color colour, const std::string& tag) {
  for (GameObject* piece : objects) {
    if (!piece) continue;
    TintTagged(*piece, tag, colour);
    for (ParticleSystem* emitter : piece->GetComponentsInChildren<ParticleSystem>())
      if (emitter->gameObject()->tag == tag) std::tie(emitter->colorMin, emitter->colorMax) = StartColorRange(colour);
    // Visible is not touched, so colouring a hidden item would show its pieces while IsShowed
    // stays false.
    piece->SetActive(true);
  }
}

std::pair<Color, Color> ClothesItem::StartColorRange(Color c) {
  // Not clamped here: a channel of 0.5 gives 0.4 to 0.6, and alpha 1 gives 0 to 2.
  return {Color(c.r - 0.1f, c.g - 0.1f, c.b - 0.1f, c.a - 1), Color(c.r + 0.1f, c.g + 0.1f, c.b + 0.1f, c.a + 1)};
}

}  // namespace pouty
