// MathGameController: the arithmetic race. A chain of +0/+1/-0/-1 is shown
// and the player picks its value from the answer buttons (tap, or keys 1 to
// the number of buttons) before the 30 s countdown runs out; every right
// answer adds a point and 5 s, the third wrong answer ends the round, and
// the clock running out with 10 or more right answers wins. The reward
// grows with the right answers whatever the outcome; the best score is
// "MATH-bestScore", reported to the leaderboard "math".
//
// MathQuizRules keeps the round (tasks, answers, clock, outcome); this
// component writes it on the widgets and hands the result to
// PuzzleGameController. Fewer than four answer buttons could leave the
// answer off the board: such a screen is reported by name and stays inert.
#pragma once

#include <vector>

#include "minigames/puzzles/math_quiz/math_quiz_rules.h"
#include "minigames/puzzles/timed/timed_puzzle_controller.h"
#include "platform/engine/routine.h"

namespace pouty {

class Button;
class Text;

class MathGameController : public TimedPuzzleController {
 public:
  static constexpr const char* BEST_KEY = "MATH-bestScore";

  Text* Timer = nullptr;
  Text* Task = nullptr;
  Text* Score = nullptr;
  Text* BestScore = nullptr;
  std::vector<Button*> NumButtons;  // each with its number's text among its children

  void OnNumClick(int num);

  const MathQuizRound& round() const { return round_; }
  int bestScore() const { return bestScore_; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;
  void OnEnd() override;

 private:
  Routine Restart() override;
  void TestEnd();
  void ShowTask();

  MathQuizRound round_;
  DealRandom random_{0u};
  std::vector<Text*> labels_;
  int bestScore_ = 0;
  int taskFontSize_ = 0;  // the task's full size, before long chains shrink it
};

}  // namespace pouty
