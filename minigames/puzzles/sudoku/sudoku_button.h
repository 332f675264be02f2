// SudokuButton: one sudoku cell widget: its background shows whether it is a
// given, a player's cell, in the selected cell's row or column, or selected;
// its digit is drawn in ink on a darker ground for a given and in the accent
// colour on white for the player's own.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Button;
class Image;
class Text;

class SudokuButton : public Component {
 public:
  Color normalColor = Color::Hex(0xeadbc8);
  Color userColor = Color::Hex(0xfffaf3);
  Color markColor = Color::Hex(0xffe2cf);
  Color selectedColor = Color::Hex(0xf5b89a);
  Color givenInk = Color::Hex(0x3b2624);
  Color userInk = Color::Hex(0xc2412f);

  int Id = 0;
  int Num = 0;
  bool Static = true;
  pouty::Image* Bg = nullptr;
  pouty::Text* Field = nullptr;
  pouty::Button* Button = nullptr;

  void Select();
  void Mark();
  void UnMark();
  void SetNum(int n);
  // Given or the player's: the look and whether it takes taps.
  void SetStatic(bool given);
};

}  // namespace pouty
