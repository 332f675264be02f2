// EyesGameController: the odd-tile race. All tiles share one colour but one,
// a little lighter; the player taps it (or moves the focus with the arrows
// and presses Enter). A hit starts the next turn and adds a shrinking bonus
// to the countdown; a miss, or the countdown running out, ends the round;
// 14 hits or more win. Best hits are "eye-best", reported to the
// leaderboard "colors".
//
// EyesRules keeps the round; this component paints it on the tiles (each
// new colour settles in with a short pop inside the pause between turns),
// writes the countdown in its shortest exact decimal form, and hands the
// result to PuzzleGameController. A screen without tiles is reported by
// name and stays inert.
#pragma once

#include <memory>
#include <vector>

#include "core/saved_int.h"
#include "minigames/puzzles/eyes/eyes_rules.h"
#include "minigames/puzzles/timed/grid_focus.h"
#include "minigames/puzzles/timed/timed_puzzle_controller.h"
#include "platform/engine/routine.h"

namespace pouty {

class GameObject;
class Image;
class Text;

class EyesGameController : public TimedPuzzleController {
 public:
  static constexpr const char* BEST_KEY = "eye-best";

  std::vector<Image*> GameField;  // the tiles, row by row; each carries a button
  std::vector<GameObject*> FocusMarks;  // one a tile, optional
  int Columns = 4;
  Text* Timer = nullptr;
  Text* Score = nullptr;
  Text* BestScore = nullptr;

  void OnCardClick(int field);

  const EyesRound& round() const { return round_; }
  int bestScore() const { return bestS_ ? bestS_->Value() : 0; }
  int focusedTile() const { return focus_.cell; }

  // The countdown as the timer shows it: the shortest decimal that reads back
  // to the same float, never in exponent form; "0" once it is not positive.
  static std::string TimerText(float seconds);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;
  void OnEnd() override;

 private:
  Routine Restart() override;
  Routine Turn();
  Routine Pop(float seconds);
  void TestEnd();
  void Paint();
  void ShowFocus();

  EyesRound round_;
  DealRandom random_{0u};
  std::unique_ptr<SavedInt> bestS_;
  GridFocus focus_;
};

}  // namespace pouty
