// MathQuizRound and MathQuizRules: the arithmetic quiz without a scene. The
// round value holds the clock, the score, the wrong answers, the task shown
// and its answer, and the numbers on the answer buttons; the rules make the
// tasks, take answers by button index (the answer is the rules' own, never
// read back from a button's text), run the clock and decide the round.
//
// A task is a chain of additions and subtractions of 0 and 1 that begins
// 1+1 or 1-1 and grows with the score (4 more terms at 0, 5 from 3, 6 from
// 5 ...); the buttons show four or more consecutive numbers around the
// answer, shuffled, and the answer is always among them.
#pragma once

#include <string>
#include <vector>

#include "core/saved_int.h"
#include "minigames/puzzles/player.h"
#include "minigames/puzzles/timed/deal_random.h"

namespace pouty {

struct MathQuizRound {
  static constexpr float PART_TIME = 30.f;   // the starting countdown
  static constexpr float RIGHT_BONUS = 5.f;  // seconds a right answer adds

  float time = PART_TIME;
  SavedInt score{0};  // right answers
  SavedInt fails{0};  // wrong answers
  std::string task;   // "1+1-0+1-1=?"
  int GOODANSWER = -1;
  std::vector<int> options;  // the number on each button, in button order
  // Once the outcome is decided the shown task still takes one answer (it
  // may change the reward, not the outcome), then no more.
  bool decided = false;
  bool taskSpent = false;
};

enum class MathAnswer { Ignored, Right, Wrong };

class MathQuizRules {
 public:
  static constexpr int MIN_BUTTONS = 4;
  static constexpr int LOSING_FAILS = 3;
  static constexpr int WINNING_SCORE = 10;

  // A fresh round with its first task for `buttons` answer buttons.
  static MathQuizRound NewRound(int buttons, DealRandom& random);
  // Terms after the first 1+1 or 1-1 at this score.
  static int TermCount(int score);
  static void GenerateTask(MathQuizRound& round, int buttons, DealRandom& random);
  static MathAnswer Answer(MathQuizRound& round, int button);
  static void Step(MathQuizRound& round, float dt) { round.time -= dt; }
  // None while the clock runs and fewer than three answers were wrong.
  static Player EndTest(const MathQuizRound& round);
};

}  // namespace pouty
