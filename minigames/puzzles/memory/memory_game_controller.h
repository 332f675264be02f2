// MemoryGameController: a pairs round against the clock. The cards are dealt
// face down, shown one by one for the player to memorise (0.05 s apart, then
// 4 s), turned back one by one, and then the player turns two at a time: a
// matching pair leaves the board 0.1 s after the second tap, two different
// pictures turn back, and a lone card turns back by itself after 3 s.
// Clearing the board within 60 s wins; the clock passing 60 s loses.
//
// MemoryRules decides every tap and keeps the board; this component shows
// the board on the card widgets with their flips, keeps the round's
// timings and hands the outcome to PuzzleGameController. A board without
// cards or pictures is reported once, by name, and the screen stays inert.
#pragma once

#include <vector>

#include "minigames/puzzles/timed/grid_focus.h"
#include "minigames/puzzles/memory/memory_game_card.h"
#include "minigames/puzzles/memory/memory_rules.h"
#include "minigames/puzzles/timed/timed_puzzle_controller.h"
#include "platform/engine/routine.h"

namespace pouty {

class Text;

class MemoryGameController : public TimedPuzzleController {
 public:
  std::vector<MemoryPicture> Sprites;     // the picture pool
  std::vector<MemoryGameCard*> GameField;  // the cards, row by row
  int Columns = 4;                         // cards a row, for the keyboard focus
  Text* Timer = nullptr;
  float partTime = MemoryRules::PART_TIME;

  void OnCardClick(int field);

  const MemoryBoard& board() const { return board_; }
  int focusedCard() const { return focus_.cell; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;

 private:
  Routine Restart() override;
  Routine ResolvePair();
  void TestEnd();
  void ShowFocus();
  MemoryGameCard* Card(int i) const;

  MemoryBoard board_;
  DealRandom random_{0u};
  GridFocus focus_;
};

}  // namespace pouty
