/*
 * Runs a timed sudoku round over a board value and 81 cell widgets, both indexed as row * 9 +
 * column. Restart or Arrange installs the board; clicking a cell stores it in selected_ and fixes
 * the offered digits in enabled_; a digit then goes through SudokuRules::Enter, whose result
 * replaces the board. Digit entry and the clock both start TestEnd, and gameStarted lets only the
 * first deciding test end the round.
 */
#include "minigames/puzzles/sudoku/sudoku_controller.h"

#include <cmath>

#include "minigames/puzzles/reward_table.h"
#include "minigames/puzzles/sudoku/sudoku_button.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "minigames/puzzles/puzzle_random.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pouty {

void SudokuController::Awake() {
  std::string missing;
  if (!SudokuButtonTemplate) missing += " SudokuButton";
  if (!GameField) missing += " GameField";
  if (!Timer) missing += " Timer";
  if (!GameFlowchart) missing += " GameFlowchart";
  for (size_t k = 0; k < NumButtons.size(); ++k)
    if (!NumButtons[k]) missing += Cat(" NumButtons[", k, "]");
  if (!missing.empty()) {
    Refuse(Cat("missing", missing));
    return;
  }
  for (int i = 0; i < 81; ++i) {
    SudokuButton* cell = SudokuButtonTemplate(GameField);
    if (!cell) {
      Refuse("the cell template made no cell");
      return;
    }
    cell->Id = i;
    if (cell->Button) cell->Button->onClick.AddListener([this, i] { OnFieldClick(i); });
    // The listener captures i, and the rest of the class finds widgets by cell number, so the
    // order in buttons must match Id.
    buttons.push_back(cell);
  }
  for (int k = 0; k < 9; ++k) NumButtons[static_cast<size_t>(k)]->onClick.AddListener([this, k] { OnNumClick(k + 1); });
}

Routine SudokuController::Restart() {
  BeginRound();
  time = 0;
  selected_ = -1;
  board_ = SudokuRules::Generate(&PuzzleRandom::Range);
  enabled_.fill(true);
  Show();
  // The clock stands still during this half second because gameStarted is set only afterwards.
  co_await Wait::Seconds(0.5);
  gameStarted = true;
}

void SudokuController::Arrange(const SudokuBoard& board) {
  if (inert()) return;
  // Stops a Restart or TestEnd still in its wait, which would otherwise set gameStarted or call
  // End in the middle of the new round.
  StopAllRoutines();
  BeginRound();
  time = 0;
  selected_ = -1;
  board_ = board;
  enabled_.fill(true);
  Show();
  gameStarted = true;
}

void SudokuController::Show() {
  for (int i = 0; i < 81 && i < static_cast<int>(buttons.size()); ++i) {
    SudokuButton* b = buttons[static_cast<size_t>(i)];
    b->SetStatic(board_.given[static_cast<size_t>(i)]);
    b->SetNum(board_.num[static_cast<size_t>(i)]);
  }
  // SetStatic has just reset each background, so the highlight is put back last. Select follows
  // MarkLines because the selected cell lies on its own row and column and would be painted over.
  if (selected_ >= 0) {
    MarkLines(selected_, true);
    buttons[static_cast<size_t>(selected_)]->Select();
  }
  ShowButtons();
}

void SudokuController::ShowButtons() {
  // enabled_ is indexed by the digit itself, so entry 0 has no button, and digit d belongs to
  // button d - 1.
  for (int d = 1; d <= 9; ++d) NumButtons[static_cast<size_t>(d - 1)]->interactable = enabled_[static_cast<size_t>(d)];
}

void SudokuController::MarkLines(int id, bool mark) {
  if (!SudokuRules::Inside(id) || buttons.size() < 81) return;
  // One pass covers row and column: for cell 40 the row is 36 + i, giving 36..44, and the column
  // is i * 9 + 4, giving 4, 13, ... 76. The cell itself is visited twice with the same result.
  for (int i = 0; i < 9; ++i)
    for (int cell : {id / 9 * 9 + i, i * 9 + id % 9}) {
      SudokuButton* b = buttons[static_cast<size_t>(cell)];
      mark ? b->Mark() : b->UnMark();
    }
}

void SudokuController::OnFieldClick(int cell) {
  if (inert() || !SudokuRules::Inside(cell) || board_.given[static_cast<size_t>(cell)]) return;
  // The old lines are cleared before the new ones are drawn; in the other order, cells shared by
  // both would lose their mark.
  if (selected_ >= 0) {
    MarkLines(selected_, false);
    buttons[static_cast<size_t>(selected_)]->UnMark();
  }
  selected_ = cell;
  MarkLines(cell, true);
  buttons[static_cast<size_t>(cell)]->Select();
  enabled_ = SudokuRules::Enabled(board_, cell);
  ShowButtons();
  sounds.Play(sounds.tap);
}

void SudokuController::OnNumClick(int num) {
  if (inert() || selected_ < 0) return;
  // The buttons keep what they offered at selection until the next one.
  const std::optional<SudokuBoard> next = SudokuRules::Enter(board_, selected_, num, enabled_);
  if (!next) return;
  board_ = *next;
  buttons[static_cast<size_t>(selected_)]->SetNum(board_.num[static_cast<size_t>(selected_)]);
  sounds.Play(sounds.move);
  StartRoutine(TestEnd());
}

Routine SudokuController::TestEnd() {
  // Decided already (a digit entered in the last half second): nothing more.
  if (!gameStarted) co_return;
  // The clock is checked first, so a board filled once the limit is reached still loses. A full
  // board is enough to win here; IsFull is the only test made on the digits.
  if (time >= partTime) winner = Player::AI;
  else if (SudokuRules::IsFull(board_)) winner = Player::Human;
  else co_return;
  // Cleared before the wait, which stops the clock and makes later tests return at the top.
  gameStarted = false;
  sounds.Play(winner == Player::Human ? sounds.win : sounds.lose);
  co_await Wait::Seconds(0.5);
  End();
}

void SudokuController::FixedUpdate() {
  if (!gameStarted) return;
  time += Time::fixedDeltaTime();
  // The clock ends the round by itself, without waiting for another digit.
  if (time >= partTime) StartRoutine(TestEnd());
}

void SudokuController::MoveSelection(int dRow, int dCol) {
  // With nothing selected, the start lies one step before cell 0 in the direction of travel, so
  // the first step lands on it: Right starts at column -1, Down at row -1. With cell 40 selected,
  // Right tries 41 and, if that is a given, 42.
  int row = selected_ >= 0 ? selected_ / 9 : 0, col = selected_ >= 0 ? selected_ % 9 : -dCol;
  if (selected_ < 0 && dCol == 0) row = -dRow;
  // The nearest player's cell that way, skipping givens; none: stay.
  for (int step = 0; step < 9; ++step) {
    row += dRow;
    col += dCol;
    if (row < 0 || row > 8 || col < 0 || col > 8) return;
    if (!board_.given[static_cast<size_t>(row * 9 + col)]) {
      OnFieldClick(row * 9 + col);
      return;
    }
  }
}

void SudokuController::Update() {
  if (inert()) return;
  if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveSelection(0, -1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) MoveSelection(0, 1);
  if (Input::GetKeyDown(KeyCode::UpArrow)) MoveSelection(-1, 0);
  if (Input::GetKeyDown(KeyCode::DownArrow)) MoveSelection(1, 0);
  // Relies on the key codes for the digits following Alpha0 in order, so Alpha0 + 5 is the 5 key.
  for (int d = 1; d <= 9; ++d)
    if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d))) OnNumClick(d);
  // These keys send the digit already in the cell through OnNumClick, so they pass the same checks
  // and end test as a number key. An empty cell holds 0 and sends nothing.
  if ((Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) && selected_ >= 0)
    if (const int own = board_.num[static_cast<size_t>(selected_)]; own) OnNumClick(own);
}

void SudokuController::OnGUI() {
  if (!Timer) return;
  const float left = partTime - time;
  // Rounded down, so the last second shows 0 before the round is lost.
  Timer->text = left > 0 ? pouty::ToString(static_cast<int>(std::trunc(left))) : std::string("0");
}

int SudokuController::Reward(int level) {
  // Only the times are filled in; the flag counts in RewardInputs are left at their defaults.
  RewardInputs in;
  in.time = time;
  in.partTime = partTime;
  return RewardTable::Reward(PuzzleGame::Sudoku, winner, level, in);
}

}  // namespace pouty
