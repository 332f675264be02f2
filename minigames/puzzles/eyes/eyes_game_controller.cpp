/*
 * Drives a timed tile-picking round with a coroutine for the turns, per-frame input and a
 * fixed-step countdown. Restart resets the round and runs the first Turn; a hit starts another,
 * while a miss or an expired countdown goes through TestEnd to Finish. gameStarted is the gate: it
 * is off while a turn is prepared, so clicks, the focus key and the countdown have no effect until
 * the lighter tile is painted.
 */
#include "minigames/puzzles/eyes/eyes_game_controller.h"

#include <algorithm>
#include <charconv>

#include "minigames/puzzles/reward_table.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {
constexpr float POP_SCALE = 0.9f;
}  // namespace

std::string EyesGameController::TimerText(float seconds) {
  // Written as a negation so that NaN also shows as 0.
  if (!(seconds > 0)) return "0";
  // 64 is enough for fixed notation: the smallest positive float takes 47 characters. to_chars
  // adds no terminator, so the string ends at r.ptr.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

void EyesGameController::Awake() {
  random_ = DealRandom("eyes");
  if (GameField.empty()) return Refuse("the eyes game has no tiles");
  // All tiles are checked before the first listener is added, so a refused screen is not left half
  // wired.
  for (size_t i = 0; i < GameField.size(); ++i)
    if (!GameField[i] || !GameField[i]->gameObject()->GetComponent<Button>())
      return Refuse(Cat("tile ", i, " is missing or has no button"));
  for (size_t i = 0; i < GameField.size(); ++i)
    GameField[i]->gameObject()->GetComponent<Button>()->onClick.AddListener(
        [this, i] { OnCardClick(static_cast<int>(i)); });
  focus_.count = static_cast<int>(GameField.size());
  focus_.columns = Columns > 0 ? Columns : 1;
}

Routine EyesGameController::Restart() {
  BeginTimedRound();
  bestS_ = std::make_unique<SavedInt>(static_cast<float>(LoadBest(BEST_KEY)));
  round_ = EyesRules::NewRound(static_cast<int>(GameField.size()));
  ShowFocus();
  co_await Turn();
}

Routine EyesGameController::Turn() {
  gameStarted = false;
  const float pause = EyesRules::BeginTurn(round_, random_);
  Paint();
  // Runs beside the wait below: the first turn waits 1.1 s, but its pop still takes 0.1 s.
  StartRoutine(Pop(std::min(pause, EyesRules::PAUSE)));
  co_await Wait::Seconds(pause);
  EyesRules::Reveal(round_, random_);
  Paint();
  Log::Info(Cat(name(), ": turn ", round_.rightS.Value() + 1, ", lighter tile ", round_.rightId));
  gameStarted = true;
}

// The new colour settles in: the tiles grow back from a little smaller
// within the pause, before the lighter tile shows.
Routine EyesGameController::Pop(float seconds) {
  float t = 0;
  for (;;) {
    // Capped at 1 so a long frame cannot overshoot full size; 0.05 s into a 0.1 s pop gives scale
    // 0.95.
    const float k = std::min(t / seconds, 1.f);
    const float s = POP_SCALE + (1 - POP_SCALE) * k;
    for (Image* tile : GameField) tile->transform().localScale = {s, s, 1};
    if (k >= 1) break;
    co_await Wait::Frame();
    t += Time::deltaTime();
  }
}

void EyesGameController::Paint() {
  // A hit leaves its tile in rightId, so running is tested too; otherwise that tile would stay
  // lighter through the next pause.
  for (int i = 0; i < static_cast<int>(GameField.size()); ++i)
    GameField[static_cast<size_t>(i)]->color = i == round_.rightId && round_.running ? round_.odd : round_.base;
}

void EyesGameController::OnCardClick(int field) {
  if (!gameStarted) return;
  switch (EyesRules::Tap(round_, field)) {
    case EyesTap::Ignored:
      return;
    case EyesTap::Miss:
      TestEnd();
      return;
    case EyesTap::Hit:
      Play("sounds/tap.wav");
      // Tap has already cleared running, so another click before the new turn is shown is ignored
      // by the rules.
      StartRoutine(Turn());
      return;
  }
}

void EyesGameController::FixedUpdate() {
  if (!gameStarted) return;
  if (EyesRules::Step(round_, Time::fixedDeltaTime())) TestEnd();
}

void EyesGameController::TestEnd() {
  if (EyesRules::Over(round_)) Finish(EyesRules::Outcome(round_));
}

void EyesGameController::Update() {
  if (inert() || PollGiveUp()) return;
  const int before = focus_.cell;
  const bool tap = focus_.Poll();
  if (focus_.cell != before) ShowFocus();
  if (tap) OnCardClick(focus_.cell);
}

void EyesGameController::ShowFocus() {
  for (size_t i = 0; i < FocusMarks.size(); ++i)
    if (FocusMarks[i]) FocusMarks[i]->SetActive(static_cast<int>(i) == focus_.cell);
}

void EyesGameController::OnGUI() {
  if (Timer) Timer->text = TimerText(round_.selectedTimer);
  if (Score) Score->text = round_.rightS.ToString();
  if (BestScore) BestScore->text = ToString(bestScore());
}

int EyesGameController::Reward(int level) {
  RewardInputs in;
  in.hits = round_.rightS.Value();
  return RewardTable::Reward(PuzzleGame::EyesGame, winner, level, in);
}

void EyesGameController::OnEnd() {
  const int hits = round_.rightS.Value();
  if (StoreBest(BEST_KEY, "colors", bestScore(), hits)) bestS_ = std::make_unique<SavedInt>(static_cast<float>(hits));
}

}  // namespace pouty
