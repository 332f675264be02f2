/*
 * Drives the quiz screen around one MathQuizRound. Restart makes the round and shows its task;
 * clicks and number keys meet in OnNumClick, which lets the rules judge the answer. TestEnd then
 * either puts up the next task or finishes the round, and FixedUpdate reaches it too when the
 * clock runs out. The button index ties together NumButtons, labels_ and the round's options, so
 * the three must keep the same order and length.
 */
#include "minigames/puzzles/math_quiz/math_game_controller.h"

#include <algorithm>
#include <cmath>

#include "minigames/puzzles/reward_table.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {
constexpr double START_WAIT = 0.05;

// Searches the button's children in order and returns the first text found, so any extra text on a
// button must come after its number.
Text* NumberText(Button* b) {
  for (GameObject* c : b->gameObject()->children())
    if (Text* t = c->GetComponentInChildren<Text>()) return t;
  return nullptr;
}
}  // namespace

void MathGameController::Awake() {
  random_ = DealRandom("math_quiz");
  if (static_cast<int>(NumButtons.size()) < MathQuizRules::MIN_BUTTONS)
    return Refuse(Cat("the quiz has ", NumButtons.size(), " answer buttons, at least ", MathQuizRules::MIN_BUTTONS,
                      " are needed to show the answer"));
  for (size_t i = 0; i < NumButtons.size(); ++i) {
    Text* label = NumButtons[i] ? NumberText(NumButtons[i]) : nullptr;
    if (!label) {
      labels_.clear();
      return Refuse(Cat("answer button ", i, " is missing or has no number text"));
    }
    labels_.push_back(label);
  }
  // Listeners are added only after every button has passed the check, so a refused screen has none
  // wired. The captured index is the one Answer looks up in the options.
  for (size_t i = 0; i < NumButtons.size(); ++i)
    NumButtons[i]->onClick.AddListener([this, i] { OnNumClick(static_cast<int>(i)); });
}

Routine MathGameController::Restart() {
  bestScore_ = LoadBest(BEST_KEY);
  BeginTimedRound();
  round_ = MathQuizRules::NewRound(static_cast<int>(NumButtons.size()), random_);
  // The inherited `time` is a copy of the round's clock and is refreshed after each change to it.
  time = round_.time;
  ShowTask();
  co_await Wait::Seconds(START_WAIT);
  // FixedUpdate leaves the clock alone until this is set, so the short wait costs the player no
  // time.
  gameStarted = true;
}

void MathGameController::ShowTask() {
  if (Task) {
    Task->text = round_.task;
    // Chains grow with the score: a long one shrinks to its box instead of
    // running out of it (digits and signs are about 0.7 em wide).
    if (taskFontSize_ == 0) taskFontSize_ = Task->fontSize;
    const float width = RectOf(Task->gameObject())->size().x;
    // In a box 992 wide, the 13 characters of a first task would allow size 109, so a full size of
    // 84 stays; the 17 characters from score 5 on give 992 / 11.9, size 83. The lower bound of 1
    // keeps an empty task from dividing by zero.
    const float fit = width / (0.7f * static_cast<float>(std::max<size_t>(round_.task.size(), 1)));
    // Measured against the full size each time, so the short first task of a new round gets its
    // large type back.
    Task->fontSize = std::max(1, std::min(taskFontSize_, static_cast<int>(fit)));
  }
  std::string row;
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i]->text = ToString(round_.options[i]);
    row += " " + labels_[i]->text;
  }
  Log::Info(Cat(name(), ": task ", round_.task, " answers", row));
}

// Accepted whenever the screen is shown, the 0.05 s before the start and
// the 0.5 s after the outcome included.
void MathGameController::OnNumClick(int num) {
  if (inert() || !gameObject()->activeInHierarchy()) return;
  const MathAnswer a = MathQuizRules::Answer(round_, num);
  if (a == MathAnswer::Ignored) return;
  time = round_.time;
  Play(a == MathAnswer::Right ? "sounds/tap.wav" : "sounds/whoosh.wav");
  TestEnd();
}

// Runs after each accepted answer and when the clock is out. The decided flag lets only the first
// outcome through to Finish; a later answer changes the score or the wrong answers but brings no
// new task.
void MathGameController::TestEnd() {
  if (round_.decided) return;
  const Player outcome = MathQuizRules::EndTest(round_);
  if (outcome == Player::None) {
    MathQuizRules::GenerateTask(round_, static_cast<int>(NumButtons.size()), random_);
    ShowTask();
    return;
  }
  round_.decided = true;
  Finish(outcome);
}

void MathGameController::FixedUpdate() {
  if (!gameStarted) return;
  MathQuizRules::Step(round_, Time::fixedDeltaTime());
  time = round_.time;
  if (round_.time <= 0) TestEnd();
}

void MathGameController::Update() {
  if (inert() || PollGiveUp()) return;
  // Only the digits 1 to 9 serve as keys; a tenth button could only be tapped. The loop counts up
  // from Alpha1, so the digit key codes must be consecutive.
  const int keys = std::min(static_cast<int>(NumButtons.size()), 9);
  for (int i = 0; i < keys; ++i)
    if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + i))) OnNumClick(i);
}

void MathGameController::OnGUI() {
  // Whole seconds, cut off rather than rounded: 29.7 shows 29 and 0.4 shows 0 while the round
  // still runs. A clock that has stepped below zero shows 0.
  if (Timer) Timer->text = round_.time > 0 ? ToString(static_cast<int>(std::trunc(round_.time))) : std::string("0");
  if (Score) Score->text = round_.score.ToString();
  if (BestScore) BestScore->text = ToString(bestScore_);
}

int MathGameController::Reward(int level) {
  RewardInputs in;
  in.rightAnswers = round_.score.Value();
  return RewardTable::Reward(PuzzleGame::ArithmeticQuiz, winner, level, in);
}

void MathGameController::OnEnd() {
  // The shown best score moves only when StoreBest reports that it took the new one.
  if (StoreBest(BEST_KEY, "math", bestScore_, round_.score.Value())) bestScore_ = round_.score.Value();
}

}  // namespace pouty
