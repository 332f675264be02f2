/*
 * Shows a tile's number and tint; a caller can set NewNum early and reveal it later with
 * UpdateNum.
 */
#include "minigames/puzzles/game2048/game2048_tile.h"

#include <algorithm>

#include "platform/engine/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

Color Game2048Tile::ColorFor(int num, Color start, Color target) {
  float t = std::clamp(static_cast<float>(num) / 2048.f, 0.f, 1.f);
  return Color::Lerp(start, target, t);
}

void Game2048Tile::UpdateNum() {
  Num = NewNum;
  // The pouty:: prefix is needed because the member ToString hides the free function of that name.
  if (Label) Label->text = pouty::ToString(Num);
  if (Image) Image->color = ColorFor(Num, StartColor, TargetColor);
}

void Game2048Tile::SetNum(int n) {
  NewNum = n;
  UpdateNum();
}

std::string Game2048Tile::ToString() const { return Cat(X, ":", Y, " - ", Num, "(", NewNum, ")"); }

}  // namespace pouty
