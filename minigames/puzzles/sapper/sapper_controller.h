// SapperController: a timed minesweeper round (9 x 9, 10 mines, 300 s by
// default). The board value is SapperRules' and changes only through them;
// this component shows it on its cells, runs the end test after every tap
// and flag, and after a decided test opens every cell, waits 1 s and hands
// the outcome to the story. Flags pay: 45 a flagged mine, -16 a wrong flag.
//
// Running out of time does not end the round by itself: the next tap or
// flag does, as a loss. The end test counts flags on the final board every
// time it runs, so a round decided by the clock pays for the flags it has.
//
// Play: a tap opens, a long press (1 s) or a right click flags; arrows move
// a cursor, Enter opens, Space flags. Sizes and references are checked when
// the component is made: more mines than cells are clamped and logged, a
// missing reference is logged by name and the screen stays inert.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/puzzles/puzzle_game_controller.h"
#include "minigames/puzzles/puzzle_sounds.h"
#include "minigames/puzzles/sapper/sapper_rules.h"
#include "platform/engine/routine.h"

namespace pouty {

class GameObject;
class SapperCell;
class Text;

class SapperController : public PuzzleGameController {
 public:
  static constexpr int kMaxSide = 40;

  int FieldSizeX = 9, FieldSizeY = 9;
  int MinesCount = 10;
  float partTime = 300;
  // Builds one fresh cell under the given parent (the template).
  std::function<SapperCell*(GameObject* parent)> CellTemplate;
  GameObject* CellsContainer = nullptr;
  Text* Timer = nullptr;
  Text* FlagsText = nullptr;  // flags placed; optional
  PuzzleSounds sounds;

  std::vector<SapperCell*> GameField;  // cell (x, y) is entry x + y * FieldSizeX
  int failedFlags = 0;
  int openedMines = 0;

  const SapperBoard& board() const { return board_; }
  SapperCell* GetCell(int x, int y) const;
  int cursorX() const { return cursorX_; }
  int cursorY() const { return cursorY_; }

  // A tap and a long press on cell (x, y); cells outside the board are ignored.
  void TapCell(int x, int y);
  void FlagCell(int x, int y);
  void OnCellClick(int x, int y, SapperStatus result);
  void OnCellLongClick();
  // A prepared position in place of the drawn one: tests.
  void Arrange(const SapperBoard& board);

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
  void ShowCell(int x, int y);

  SapperBoard board_;
  bool keyboard_ = false;
  int cursorX_ = 0, cursorY_ = 0;
};

}  // namespace pouty
