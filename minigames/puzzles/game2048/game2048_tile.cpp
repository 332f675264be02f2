/*
 * Turns a tile's number into text, colours and weight. SetNum shows a number at once, while a
 * merge writes only NewNum and leaves UpdateNum to bring it on screen later.
 */
#include "minigames/puzzles/game2048/game2048_tile.h"

#include <algorithm>

#include "platform/engine/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

// 64 gives 64 / 2048 = 0.03, barely off the start colour; from 2048 on the result is the target
// colour.
Color Game2048Tile::ColorFor(int num, Color start, Color target) {
  float t = std::clamp(static_cast<float>(num) / 2048.f, 0.f, 1.f);
  return Color::Lerp(start, target, t);
}

Color Game2048Tile::NumberColor(int num) {
  // From 2 to 2048; each readable on its tile's blend (light up to 1024,
  // the full accent at 2048).
  static constexpr Color kByPower[] = {
      Color::Hex(0x3b2624), Color::Hex(0x6b4a42), Color::Hex(0xa93b2e), Color::Hex(0xc2561c),
      Color::Hex(0x8a2f6e), Color::Hex(0x2f6b55), Color::Hex(0x24508f), Color::Hex(0x5b2d91),
      Color::Hex(0x9e1f2c), Color::Hex(0x6e4300), Color::Hex(0xffffff),
  };
  int power = 0;
  // The halvings down to 2 give the index: 8, 4, 2 is two steps, so 8 takes entry 2. The cap of 10
  // keeps 4096 and up on the last entry.
  for (int n = num; n > 2 && power < 10; n /= 2) ++power;
  return kByPower[power];
}

void Game2048Tile::UpdateNum() {
  Num = NewNum;
  if (Label) {
    Label->text = pouty::ToString(Num);
    Label->color = NumberColor(Num);
    Label->heavy = Num >= 8;  // the small ones stay light
  }
  if (Image) Image->color = ColorFor(Num, StartColor, TargetColor);
}

void Game2048Tile::SetNum(int n) {
  NewNum = n;
  UpdateNum();
}

std::string Game2048Tile::ToString() const { return Cat(X, ":", Y, " - ", Num, "(", NewNum, ")"); }

}  // namespace pouty
