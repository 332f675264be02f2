// Game2048Tile: one tile widget of the 2048 board; it only shows what the
// controller's board holds. `Num` is the number shown; `NewNum` the one a
// merge reported, shown once the move's slides are over (UpdateNum). Its
// colour blends from StartColor toward TargetColor by Num / 2048, so big
// tiles darken only slowly; the number itself has a colour of its own for
// each power of two, and the heavier face from 8 on, so tiles read by value
// at a glance.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Image;
class RectTransform;
class Text;

class Game2048Tile : public Component {
 public:
  int Num = 0;
  int NewNum = 0;
  int X = 0, Y = 0;
  RectTransform* TileRect = nullptr;
  pouty::Image* Image = nullptr;
  pouty::Text* Label = nullptr;
  Color StartColor = Color::Hex(0xfff6ec);
  Color TargetColor = Color::Hex(0xd9503f);

  // The background colour for a number (the blend stops at 2048).
  static Color ColorFor(int num, Color start, Color target);
  static Color NumberColor(int num);

  void UpdateNum();
  void SetNum(int n);
  // "1:2 - 4(8)": cell, number, number to come.
  std::string ToString() const;
};

}  // namespace pouty
