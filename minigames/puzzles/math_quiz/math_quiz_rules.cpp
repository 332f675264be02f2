/*
 * Holds the quiz's logic as functions over a MathQuizRound passed in by the caller. GenerateTask
 * writes the chain, its answer and the button numbers together, Answer books a right or wrong
 * pick, and EndTest reads the result without changing it.
 */
#include "minigames/puzzles/math_quiz/math_quiz_rules.h"

#include <cmath>

#include "minigames/puzzles/math_quiz/util.h"
#include "platform/engine/strings.h"

namespace pouty {

MathQuizRound MathQuizRules::NewRound(int buttons, DealRandom& random) {
  MathQuizRound r;
  GenerateTask(r, buttons, random);
  return r;
}

int MathQuizRules::TermCount(int score) {
  // Every 2.5 points add a term: score 10 gives 4 + 4 = 8.
  return static_cast<int>(std::trunc(static_cast<float>(score) / 2.5f)) + 4;
}

void MathQuizRules::GenerateTask(MathQuizRound& r, int buttons, DealRandom& random) {
  int answer;
  std::string text;
  if (random.Range(0, 100) < 50) {
    text = "1-1";
    answer = 0;
  } else {
    text = "1+1";
    answer = 2;
  }
  const int n = TermCount(r.score.Value());
  for (int i = 0; i < n; ++i) {
    const int c = random.Range(0, 2);
    if (random.Range(0, 100) < 50) {
      text += '-';
      text += ToString(c);
      answer -= c;
    } else {
      text += '+';
      text += ToString(c);
      answer += c;
    }
  }
  r.task = text + "=?";
  r.GOODANSWER = answer;
  // The offset is -3 to 0, so the run of numbers starts at most three below the answer. With
  // answer 2, offset -1 and four buttons the options are 1, 2, 3, 4. Fewer than four buttons could
  // end the run before the answer.
  const int s = random.Range(-3, 1);
  r.options.clear();
  for (int i = 0; i < buttons; ++i) r.options.push_back(answer + s + i);
  Util::Shuffle(r.options, random);
  Util::Shuffle(r.options, random);
  r.taskSpent = false;
}

MathAnswer MathQuizRules::Answer(MathQuizRound& r, int button) {
  if (button < 0 || button >= static_cast<int>(r.options.size()) || r.taskSpent) return MathAnswer::Ignored;
  // This pick is still counted below; the next one is ignored.
  if (r.decided) r.taskSpent = true;
  if (r.options[static_cast<size_t>(button)] == r.GOODANSWER) {
    r.score.Change(1);
    r.time += MathQuizRound::RIGHT_BONUS;
    return MathAnswer::Right;
  }
  r.fails.Change(1);
  return MathAnswer::Wrong;
}

Player MathQuizRules::EndTest(const MathQuizRound& r) {
  const bool failed = r.fails.Value() >= LOSING_FAILS;
  if (r.time > 0 && !failed) return Player::None;
  // Three wrong answers lose even with ten points or more; otherwise the clock ran out, and 10
  // points win while 9 lose.
  return r.score.Value() < WINNING_SCORE || failed ? Player::AI : Player::Human;
}

}  // namespace pouty
