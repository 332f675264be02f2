/*
 * Runs the memory board: Restart deals, shows all pictures for a while and hides them again, and
 * only then sets gameStarted, which opens the board to taps and starts the clock. MemoryRules
 * decides on board_ what a tap, a comparison or a clock step means, and this code turns, hides and
 * sounds the cards to match. The index in GameField is also the index in board_.pictures and the
 * focus cell, so the order of the cards must not change after Awake.
 */
#include "minigames/puzzles/memory/memory_game_controller.h"

#include <cmath>

#include "minigames/puzzles/reward_table.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pouty {
namespace {
constexpr double REVEAL_STEP = 0.05;
constexpr double REVEAL_HOLD = 4.0;
constexpr double COMPARE_WAIT = 0.1;
}  // namespace

MemoryGameCard* MemoryGameController::Card(int i) const {
  // An index off the board gives null, so FixedUpdate can pass on whatever Step returns and turn a
  // card only when there is one.
  return i >= 0 && i < static_cast<int>(GameField.size()) ? GameField[static_cast<size_t>(i)] : nullptr;
}

void MemoryGameController::Awake() {
  random_ = DealRandom("memory");
  // A board that cannot be dealt is a scene fault: say so once and keep the
  // screen inert rather than let an empty board count as cleared.
  if (GameField.empty()) return Refuse("the memory board has no cards");
  for (size_t i = 0; i < GameField.size(); ++i)
    if (!GameField[i]) return Refuse(Cat("card ", i, " of the memory board is missing"));
  if (Sprites.empty()) return Refuse("the memory board has no pictures");
  // Wiring starts only after the whole board has been checked, so a refused board has no
  // listeners.
  for (size_t i = 0; i < GameField.size(); ++i) {
    MemoryGameCard* c = GameField[i];
    if (c->Button) c->Button->onClick.AddListener([this, i] { OnCardClick(static_cast<int>(i)); });
    c->SetFocused(false);
  }
  focus_.count = static_cast<int>(GameField.size());
  focus_.columns = Columns > 0 ? Columns : 1;
}

Routine MemoryGameController::Restart() {
  BeginTimedRound();
  std::string problem;
  // The rules see only the counts of cards and pictures and answer with a picture index for each
  // field. A negative index marks a field left without a picture, and its card is switched off
  // below.
  board_ = MemoryRules::Deal(static_cast<int>(GameField.size()), static_cast<int>(Sprites.size()), random_, &problem);
  if (!problem.empty()) Log::Warning(Cat(name(), ": ", problem));
  time = board_.time;
  std::string dealt;
  for (size_t i = 0; i < GameField.size(); ++i) {
    MemoryGameCard* c = GameField[i];
    const int p = board_.pictures[i];
    c->gameObject()->SetActive(p >= 0);
    if (p >= 0) c->SetPicture(Sprites[static_cast<size_t>(p)]);
    // Puts the card face down at full width, whatever the previous round left, so the reveal
    // starts from the back.
    c->Hide();
    if (i) dealt += ' ';
    dealt += ToString(p);
  }
  Log::Info(Cat(name(), ": dealt ", dealt));
  ShowFocus();
  // The cards turn one after another. A step of 0.05 s is shorter than the 0.08 s flip, so
  // neighbouring flips overlap. With 16 cards in play the reveal takes 0.8 s, the hold 4 s and the
  // hiding 0.8 s, about 5.6 s before the first tap counts.
  for (MemoryGameCard* c : GameField) {
    if (!c->gameObject()->activeSelf()) continue;
    c->TurnUp();
    co_await Wait::Seconds(REVEAL_STEP);
  }
  Play("sounds/whoosh.wav");
  co_await Wait::Seconds(REVEAL_HOLD);
  for (MemoryGameCard* c : GameField) {
    if (!c->gameObject()->activeSelf()) continue;
    c->TurnDown();
    co_await Wait::Seconds(REVEAL_STEP);
  }
  gameStarted = true;
}

void MemoryGameController::OnCardClick(int field) {
  if (!gameStarted) return;
  switch (MemoryRules::Tap(board_, field)) {
    case MemoryTap::Ignored:
      return;
    case MemoryTap::Selected:
      Card(field)->TurnUp();
      Play("sounds/tap.wav");
      return;
    case MemoryTap::Compare:
      // A second tap on the first card also leads to a comparison, but that card is already up and
      // must not flip again.
      if (field != board_.pairFirst) Card(field)->TurnUp();
      Play("sounds/tap.wav");
      StartRoutine(ResolvePair());
      return;
  }
}

Routine MemoryGameController::ResolvePair() {
  // The tapped card needs this time to finish turning before the pair is judged.
  co_await Wait::Seconds(COMPARE_WAIT);
  const MemoryResolution r = MemoryRules::Resolve(board_);
  switch (r.kind) {
    case MemoryResolution::Kind::None:
      co_return;
    case MemoryResolution::Kind::Pair:
      // Matched cards are switched off, not removed from GameField, so the other indices stay
      // valid and the next deal can switch them on again.
      Card(r.first)->gameObject()->SetActive(false);
      Card(r.second)->gameObject()->SetActive(false);
      Play("sounds/merge.wav");
      break;
    // A mismatch turns both cards back by falling through; the same card tapped twice needs only
    // the one turn.
    case MemoryResolution::Kind::Mismatch:
      Card(r.second)->TurnDown();
      [[fallthrough]];
    case MemoryResolution::Kind::SameCard:
      Card(r.first)->TurnDown();
      break;
  }
  TestEnd();
}

void MemoryGameController::FixedUpdate() {
  if (!gameStarted) return;
  const int turned = MemoryRules::Step(board_, Time::fixedDeltaTime());
  time = board_.time;
  // Step can name a card that has to go back face down.
  if (MemoryGameCard* c = Card(turned)) c->TurnDown();
  TestEnd();
}

void MemoryGameController::TestEnd() {
  // The clock and a resolved pair both lead here, so a round that is already finishing must not be
  // finished a second time.
  if (finishing()) return;
  const Player outcome = MemoryRules::EndTest(board_, partTime);
  if (outcome != Player::None) Finish(outcome);
}

void MemoryGameController::Update() {
  if (inert() || PollGiveUp()) return;
  const int before = focus_.cell;
  const bool tap = focus_.Poll();
  // The mark moves before the tap is handled, so it already sits on the card being turned. It can
  // move during the reveal too, when OnCardClick still ignores taps.
  if (focus_.cell != before) ShowFocus();
  if (tap) OnCardClick(focus_.cell);
}

void MemoryGameController::ShowFocus() {
  for (size_t i = 0; i < GameField.size(); ++i) GameField[i]->SetFocused(static_cast<int>(i) == focus_.cell);
}

void MemoryGameController::OnGUI() {
  if (!Timer) return;
  // Unlike the shown number, `time` counts up: with a partTime of 60 and 12.4 s played, 47.6 s are
  // left and the label reads 47.
  const float left = partTime - time;
  Timer->text = left > 0 ? ToString(static_cast<int>(std::trunc(left))) : std::string("0");
}

int MemoryGameController::Reward(int level) {
  RewardInputs in;
  // The reward is worked out from the time used and the limit, not from the seconds left.
  in.time = time;
  in.partTime = partTime;
  return RewardTable::Reward(PuzzleGame::Memory, winner, level, in);
}

}  // namespace pouty
