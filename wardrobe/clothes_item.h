// ClothesItem: one thing the character can wear in a wardrobe slot (a
// costume, a background, a hair style...). It is a plain record owned by its
// slot's catalogue; the twelve pieces that draw it are scene objects that are
// shown, hidden and tinted together with it.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/engine/math.h"

namespace pouty {

class GameObject;

class ClothesItem {
 public:
  static constexpr int kPieces = 12;

  std::string Id;
  int Price = 0;
  int RelationRange = 0;  // the relationship level from which it can be bought or worn
  std::string PreviewPath;
  // The pieces that draw the item, any of them empty. How they are layered on
  // the character is scene content.
  std::array<GameObject*, kPieces> objects{};

  bool IsShowed() const { return Visible; }
  void Show();
  void Hide();
  // Every active sprite or widget picture in a piece or below it whose
  // object carries `tag` takes the colour, every such particle emitter its
  // start colours (StartColorRange); each non-empty piece is then set active.
  void SetColor(Color colour, const std::string& tag);

  // Particle start colours spread 0.1 grey around the tint, alpha by a whole
  // unit either side, so a flame or a sparkle keeps some life in it.
  static std::pair<Color, Color> StartColorRange(Color colour);

 private:
  void SetPiecesActive(bool on);
  bool Visible = false;
};

}  // namespace pouty
