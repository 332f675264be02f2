// SudokuController: a timed sudoku round (300 s). The board value is
// SudokuRules' and changes only through them; this component shows it on 81
// cells, highlights the selected cell's row and column, offers through the
// nine number buttons only the digits the cell may take (computed when the
// cell is selected), and hands the outcome to the story 0.5 s after the grid
// is full (the player wins) or the clock reaches its limit (Nika wins).
//
// Keys: arrows move the selection over the player's cells, 1-9 enter a
// digit the buttons offer, Backspace clears. References are checked when the
// component is made: a missing one is logged by name and the screen stays
// inert.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "minigames/puzzles/puzzle_game_controller.h"
#include "minigames/puzzles/puzzle_sounds.h"
#include "minigames/puzzles/sudoku/sudoku_rules.h"
#include "platform/engine/routine.h"

namespace pouty {

class Button;
class GameObject;
class SudokuButton;
class Text;

class SudokuController : public PuzzleGameController {
 public:
  float partTime = 300;
  // Builds one fresh cell under the given parent (the template).
  std::function<SudokuButton*(GameObject* parent)> SudokuButtonTemplate;
  GameObject* GameField = nullptr;
  Text* Timer = nullptr;
  std::array<Button*, 9> NumButtons{};
  PuzzleSounds sounds;

  std::vector<SudokuButton*> buttons;  // the cells by number

  const SudokuBoard& board() const { return board_; }
  int selected() const { return selected_; }
  // What the number buttons offer now.
  const SudokuDigits& enabled() const { return enabled_; }

  void OnFieldClick(int cell);
  void OnNumClick(int num);
  void MarkLines(int id, bool mark);
  // A prepared position in place of the drawn one: tests.
  void Arrange(const SudokuBoard& board);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;

 private:
  Routine Restart() override;
  Routine TestEnd();
  void Show();
  void ShowButtons();
  void MoveSelection(int dRow, int dCol);

  SudokuBoard board_;
  SudokuDigits enabled_{};
  int selected_ = -1;
};

}  // namespace pouty
