/*
 * Sets the colours and digit of one sudoku cell. No earlier colour is remembered: UnMark works out
 * the resting colour from Static, so it undoes both Mark and Select.
 */
#include "minigames/puzzles/sudoku/sudoku_button.h"

#include "platform/engine/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

void SudokuButton::Select() {
  if (Bg) Bg->color = selectedColor;
}

void SudokuButton::Mark() {
  if (Bg) Bg->color = markColor;
}

void SudokuButton::UnMark() {
  if (Bg) Bg->color = Static ? normalColor : userColor;
}

void SudokuButton::SetNum(int n) {
  Num = n;
  if (Field) Field->text = n ? pouty::ToString(n) : std::string();
}

void SudokuButton::SetStatic(bool given) {
  // Must be set before UnMark below, which reads it to choose the background.
  Static = given;
  if (Button) Button->interactable = !given;
  if (Field) {
    Field->color = given ? givenInk : userInk;
  }
  UnMark();
}

}  // namespace pouty
