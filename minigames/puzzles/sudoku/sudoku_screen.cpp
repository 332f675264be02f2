/*
 * Lays out the sudoku screen and connects it to its controller. BuildSudokuScreen makes the frame,
 * an empty container for the cells and the nine number buttons. The cells come later, from calls
 * to SudokuButtonTemplate, which runs MakeCell with this controller. Positions come from Offset,
 * which has to agree with the board size in kBoard.
 */
#include "minigames/puzzles/sudoku/sudoku_screen.h"

#include "minigames/puzzles/board_screen.h"
#include "minigames/puzzles/sudoku/sudoku_button.h"
#include "minigames/puzzles/sudoku/sudoku_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// Cells of 84 units with 4 between them and 20 between boxes: the wider
// gaps show the dark board through as the box lines.
constexpr float kCell = 84, kGap = 4, kBoxGap = 20, kBoard = 9 * kCell + 6 * kGap + 2 * kBoxGap + 2 * 18;

// Each box passed adds 16 to the normal step of 88, which turns the gap of 4 into 20. Offset(8) is
// 18 + 704 + 32 = 754; with the cell's 84 and the margin of 18 that makes 856, equal to kBoard.
float Offset(int i) { return 18 + static_cast<float>(i) * (kCell + kGap) + static_cast<float>(i / 3) * (kBoxGap - kGap); }

SudokuButton* MakeCell(GameObject* parent, SudokuController* game) {
  // The new cell's number is the count of cells already in buttons. MakeCell does not add the cell
  // itself, so the caller must append each one before asking for the next, or two cells share a
  // number and a place.
  const int i = static_cast<int>(game->buttons.size());
  GameObject* o = parent->CreateChild(Cat("Cell", i));
  RectTransform* r = RectOf(o);
  r->SetAnchors({0, 1}, {0, 1});
  r->pivot = {0, 1};
  r->sizeDelta = {kCell, kCell};
  // Anchor and pivot are the top left corner and y grows upwards, so lower rows need a negative
  // offset.
  r->SetAnchoredPosition({Offset(i % 9), -Offset(i / 9)});
  auto* cell = o->AddComponent<SudokuButton>();
  cell->Bg = o->AddComponent<Image>();
  cell->Bg->cornerRadius = 10;
  cell->Button = o->AddComponent<Button>();
  cell->Button->targetGraphic = cell->Bg;
  cell->Button->colors.highlighted = Color::Hex(0xffeadc);
  cell->Button->colors.disabled = Color::White();  // givens keep their own colour
  GameObject* text = o->CreateChild("Digit");
  RectOf(text)->Stretch();
  cell->Field = ui_kit::Label(text, "", 58);
  cell->Field->wrap = false;
  return cell;
}

}  // namespace

SudokuController* BuildSudokuScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  BoardScreen s = MakeBoardScreen(parent, "Sudoku");
  auto* game = AddBoardGame<SudokuController>(s, flowchart, relations);
  game->Timer = Stat(s.stats, "Timer", 0, "Время", "Time");
  SetHint(s, "Выбери клетку, потом цифру", "Pick a cell, then a digit");

  RectOf(s.board)->Place({0.5f, 0.5f}, {0, 90}, {kBoard, kBoard});
  auto* frame = s.board->AddComponent<Image>();
  frame->color = ui_kit::kInk;
  frame->cornerRadius = 30;
  frame->raycastTarget = false;
  GameObject* cells = s.board->CreateChild("Cells");
  RectOf(cells)->Stretch();
  game->GameField = cells;
  game->SudokuButtonTemplate = [game](GameObject* p) { return MakeCell(p, game); };

  GameObject* digits = s.screen->CreateChild("Digits");
  RectOf(digits)->Place({0.5f, 0.5f}, {0, -420}, {1000, 110});
  for (int k = 0; k < 9; ++k) {
    Button* b = ui_kit::MakeButton(digits, Cat("Num", k + 1), pouty::ToString(k + 1), pouty::ToString(k + 1), nullptr,
                                   false, 60);
    // k - 4 centres the row on the fifth button: centres run from -444 to 444, and the total width
    // of 988 fits the 1000 of the parent.
    RectOf(b->gameObject())->Place({0.5f, 0.5f}, {(static_cast<float>(k) - 4) * 111, 0}, {100, 110});
    b->colors.disabled = Color{1, 1, 1, 0.3f};  // a digit the cell cannot take fades out
    // Index k holds the button for digit k + 1.
    game->NumButtons[static_cast<size_t>(k)] = b;
  }
  return game;
}

}  // namespace pouty
