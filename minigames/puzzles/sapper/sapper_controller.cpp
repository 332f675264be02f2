/*
 * Runs a timed minesweeper round by replacing one board value with what SapperRules returns and
 * redrawing the cells. Awake builds the widgets and an empty board; Restart or Arrange installs a
 * position and sets gameStarted. Taps and flags, from the mouse or the keyboard, go through
 * TapCell and FlagCell, and both lead to TestEnd. gameStarted gates the clock and the decision,
 * and TestEnd clears it before its wait so that a decided round is not decided again.
 */
#include "minigames/puzzles/sapper/sapper_controller.h"

#include <algorithm>
#include <cmath>

#include "minigames/puzzles/reward_table.h"
#include "minigames/puzzles/sapper/button_long_press.h"
#include "minigames/puzzles/sapper/sapper_cell.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "minigames/puzzles/puzzle_random.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

void SapperController::Awake() {
  std::string missing;
  if (FieldSizeX < 1 || FieldSizeY < 1 || FieldSizeX > kMaxSide || FieldSizeY > kMaxSide)
    missing += Cat(" a field of ", FieldSizeX, " x ", FieldSizeY, " (1..", kMaxSide, " a side)");
  if (!CellTemplate) missing += " CellTemplate";
  if (!CellsContainer) missing += " CellsContainer";
  if (!Timer) missing += " Timer";
  if (!GameFlowchart) missing += " GameFlowchart";
  // The problems are collected first, so a single refusal names all of them.
  if (!missing.empty()) {
    Refuse(Cat("missing or wrong", missing));
    return;
  }
  const int cells = FieldSizeX * FieldSizeY;
  if (MinesCount > cells || MinesCount < 0) {
    Log::Warning(Cat(name(), ": ", MinesCount, " mines do not fit ", cells, " cells; playing with ",
                     std::clamp(MinesCount, 0, cells)));
    MinesCount = std::clamp(MinesCount, 0, cells);
  }
  // Row order matters twice: GetCell looks a cell up at x + y * FieldSizeX, and the screen's
  // template works out a new cell's place from GameField.size(). Each cell must therefore be
  // appended before the next one is made.
  for (int y = 0; y < FieldSizeY; ++y)
    for (int x = 0; x < FieldSizeX; ++x) {
      SapperCell* cell = CellTemplate(CellsContainer);
      if (!cell) {
        Refuse("the cell template made no cell");
        return;
      }
      cell->x = x;
      cell->y = y;
      cell->sapperController = this;
      GameField.push_back(cell);
    }
  // A board without mines but of the full size, so that At has cells to read before the first
  // round is dealt.
  board_ = SapperRules::WithMines(FieldSizeX, FieldSizeY, {});
}

SapperCell* SapperController::GetCell(int x, int y) const {
  // Each axis is checked by itself: on a 9-wide field (9, 0) would otherwise give index 9, which
  // is cell (0, 1).
  if (x < 0 || y < 0 || x >= FieldSizeX || y >= FieldSizeY) return nullptr;
  const size_t i = static_cast<size_t>(x + y * FieldSizeX);
  return i < GameField.size() ? GameField[i] : nullptr;
}

Routine SapperController::Restart() {
  BeginRound();
  time = 0;
  failedFlags = 0;
  openedMines = 0;
  board_ = SapperRules::Generate(FieldSizeX, FieldSizeY, MinesCount, &PuzzleRandom::Range);
  Show();
  gameStarted = true;
  co_await Wait::EndOfFrame();
}

void SapperController::Arrange(const SapperBoard& board) {
  if (inert() || board.width != FieldSizeX || board.height != FieldSizeY) {
    Log::Warning(Cat(name(), ": a prepared board of another size is not used"));
    return;
  }
  // A TestEnd still in its one-second wait would otherwise call End on the new round.
  StopAllRoutines();
  BeginRound();
  time = 0;
  board_ = board;
  Show();
  gameStarted = true;
}

void SapperController::Show() {
  for (int y = 0; y < FieldSizeY; ++y)
    for (int x = 0; x < FieldSizeX; ++x) ShowCell(x, y);
}

void SapperController::ShowCell(int x, int y) {
  if (SapperCell* c = GetCell(x, y)) c->UpdateSprite(board_.At(x, y));
}

void SapperController::TapCell(int x, int y) {
  if (inert() || !board_.Inside(x, y)) return;
  SapperTap tap = SapperRules::Tap(board_, x, y);
  // No status means the tap hit an open or flagged cell: the board is unchanged, so there is no
  // sound and no end test.
  if (!tap.status) return;
  board_ = std::move(tap.board);
  ShowCell(x, y);
  sounds.Play(*tap.status == SapperStatus::MINE ? sounds.lose : sounds.tap);
  OnCellClick(x, y, *tap.status);
}

void SapperController::OnCellClick(int x, int y, SapperStatus result) {
  if (!gameStarted || !board_.Inside(x, y)) return;
  // SUCCESS means a count of 0, the one case where neighbours open too. The flood may touch many
  // cells, hence the full redraw; a mine or a numbered cell was already redrawn by TapCell.
  if (result == SapperStatus::SUCCESS) {
    board_ = SapperRules::Flood(board_, x, y);
    Show();
  }
  StartRoutine(TestEnd());
}

void SapperController::FlagCell(int x, int y) {
  if (inert()) return;
  std::optional<SapperBoard> next = SapperRules::ToggleFlag(board_, x, y);
  // Open cells cannot be flagged, so after the final reveal this returns here and the shown result
  // stays as it is.
  if (!next) return;
  board_ = std::move(*next);
  ShowCell(x, y);
  sounds.Play(sounds.move);
  OnCellLongClick();
}

void SapperController::OnCellLongClick() { StartRoutine(TestEnd()); }

Routine SapperController::TestEnd() {
  // A test started after the round was decided (a flag during the last
  // second) must not decide it again.
  if (!gameStarted) co_return;
  const SapperEnd e = SapperRules::EndTest(board_, time, partTime);
  if (!e.over) co_return;
  // The outcome and flag counts are stored here because Reward reads them later, without looking
  // at the board again.
  winner = e.winner;
  openedMines = e.openedMines;
  failedFlags = e.failedFlags;
  // Cleared before the wait: the clock stops, and a test started during that second returns at the
  // top.
  gameStarted = false;
  board_ = SapperRules::RevealAll(board_);
  Show();
  sounds.Play(winner == Player::Human ? sounds.win : sounds.lose);
  co_await Wait::Seconds(1);
  End();
}

void SapperController::FixedUpdate() {
  if (gameStarted) time += Time::fixedDeltaTime();
}

void SapperController::Update() {
  if (inert()) return;
  // Right click flags the cell under the mouse at once.
  if (Input::GetMouseButtonDown(1))
    for (SapperCell* c : GameField)
      if (c->Button && c->Button->hovered()) {
        FlagCell(c->x, c->y);
        break;
      }
  // Row 0 is the top row, so Up is -1. Horizontal and vertical keys pressed in the same frame
  // combine into one diagonal step.
  int dx = 0, dy = 0;
  if (Input::GetKeyDown(KeyCode::LeftArrow)) dx = -1;
  if (Input::GetKeyDown(KeyCode::RightArrow)) dx = 1;
  if (Input::GetKeyDown(KeyCode::UpArrow)) dy = -1;
  if (Input::GetKeyDown(KeyCode::DownArrow)) dy = 1;
  if (dx || dy) {
    if (keyboard_) {
      cursorX_ = std::clamp(cursorX_ + dx, 0, FieldSizeX - 1);
      cursorY_ = std::clamp(cursorY_ + dy, 0, FieldSizeY - 1);
    }
    keyboard_ = true;  // the first arrow shows the cursor where it is
  }
  // Enter and Space act on the cursor cell at once, even if the cursor was not showing yet; it
  // starts at (0, 0).
  if (Input::GetKeyDown(KeyCode::Return)) {
    keyboard_ = true;
    TapCell(cursorX_, cursorY_);
  }
  if (Input::GetKeyDown(KeyCode::Space)) {
    keyboard_ = true;
    FlagCell(cursorX_, cursorY_);
  }
}

void SapperController::OnGUI() {
  if (Timer) {
    const float left = partTime - time;
    // Whole seconds, rounded down: 299.98 left shows 299, and the last second shows 0 while the
    // round still accepts moves.
    Timer->text = left > 0 ? pouty::ToString(static_cast<int>(std::trunc(left))) : std::string("0");
  }
  if (FlagsText) FlagsText->text = Cat(SapperRules::Flags(board_), " / ", MinesCount);
  for (SapperCell* c : GameField)
    if (c->Focus) {
      const bool on = keyboard_ && c->x == cursorX_ && c->y == cursorY_;
      if (c->Focus->enabled() != on) c->Focus->SetEnabled(on);
    }
}

int SapperController::Reward(int level) {
  RewardInputs in;
  in.time = time;
  in.partTime = partTime;
  // openedMines holds the number of flags on mines from the last end test, not mines that were
  // opened.
  in.minedFlags = openedMines;
  in.wrongFlags = failedFlags;
  return RewardTable::Reward(PuzzleGame::Minesweeper, winner, level, in);
}

}  // namespace pouty
