// SapperCell: one minesweeper cell widget. It shows the state the board gives
// it (a flag, a mine, a count or nothing) and passes taps and long presses
// from its ButtonLongPress to the controller with its x and y.
#pragma once

#include "minigames/puzzles/sapper/sapper_rules.h"
#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class Button;
class ButtonLongPress;
class Image;
class SapperController;
class Text;

class SapperCell : public Component {
 public:
  int x = 0, y = 0;
  SapperController* sapperController = nullptr;
  pouty::Image* Background = nullptr;
  pouty::Image* Image = nullptr;
  pouty::Button* Button = nullptr;
  pouty::Text* Text = nullptr;
  pouty::Image* Focus = nullptr;  // the keyboard cursor
  ButtonLongPress* Press = nullptr;
  PictureRef FLAG, TRUE_FLAG, BROKEN_FLAG, BOMB;

  int X() const { return x; }
  int Y() const { return y; }

  void Click();
  void LongClick();
  // Redraws the cell for its state on the board.
  void UpdateSprite(const SapperCellState& s);
};

}  // namespace pouty
