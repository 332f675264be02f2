/*
 * Carries a puzzle round from the opening of its screen to the payout. A finished round goes
 * through End and a give-up through Close(false); both meet in RunOutcome, which hands the reward
 * to the flowchart. The flag ended_ ties them together: BeginRound clears it, and either way of
 * finishing sets it.
 */
#include "minigames/puzzles/puzzle_game_controller.h"

#include "core/relation_level_controller.h"
#include "minigames/puzzles/reward_table.h"
#include "persistence/save_controller.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "services/social_controller.h"

namespace pouty {

int PuzzleGameController::CurrentRelationLevel() const {
  const RelationLevelController* r = RelationsController ? RelationsController : RelationLevelController::Instance;
  // Level 0 stands in when neither a wired controller nor an instance exists.
  return r ? r->RelationLevel : 0;
}

void PuzzleGameController::OnEnable() {
  // Routines left from an earlier opening must not run on beside the new round.
  StopAllRoutines();
  if (!inert_) StartRoutine(Restart());
}

Routine PuzzleGameController::Restart() {
  BeginRound();
  co_return;
}

void PuzzleGameController::Refuse(const std::string& why) {
  Log::Error(Cat(name(), ": ", why, "; the screen stays inert"));
  inert_ = true;
}

void PuzzleGameController::BeginRound() {
  ended_ = false;
  winner = Player::None;
  gameStarted = false;
}

const std::string& PuzzleGameController::OutcomeBlock() const { return winner == Player::AI ? Lose : Win; }

void PuzzleGameController::End() {
  if (ended_) {
    Log::Warning(Cat(name(), ": the round has already ended"));
    return;
  }
  ended_ = true;
  gameStarted = false;
  OnEnd();
  // The sound follows the block, not `winner`, so an overridden OutcomeBlock stays in step with
  // it; a round without a winner sounds like a win.
  SoundEffects::Play(OutcomeBlock() == Lose ? "sounds/lose.wav" : "sounds/win.wav");
  RunOutcome(OutcomeBlock(), Reward(CurrentRelationLevel()));
  Close(true);
}

void PuzzleGameController::Close(bool hasWinner) {
  GameObject* screen = gameObject();
  // A closed screen has no round to give up or to close again; without this a
  // second click queued in the same frame would pay the surrender twice.
  if (!screen->activeInHierarchy()) {
    Log::Info(Cat(name(), ": close ignored, the screen is already closed"));
    return;
  }
  if (!hasWinner) {
    ended_ = true;  // a give-up ends the round: no End may follow it
    OnSurrender();
    SoundEffects::Play("sounds/lose.wav");
    RunOutcome(Surrendered, RewardTable::SURRENDER_REWARD);
  }
  gameStarted = false;
  OnClosed();
  screen->SetActive(false);
}

void PuzzleGameController::RunOutcome(const std::string& block, int reward) {
  // Recorded before the flowchart check, so lastReward() can report a reward that was not paid.
  lastReward_ = reward;
  Log::Info(Cat(name(), ": ", block, ", gameReward ", reward));
  if (!GameFlowchart) {
    Log::Error(Cat(name(), ": no game flowchart; the reward of ", reward, " is not paid"));
    return;
  }
  // Set before the block starts, so that the block can read this round's reward.
  GameFlowchart->SetIntegerVariable("gameReward", reward);
  GameFlowchart->ExecuteBlock(block);
}

int PuzzleGameController::LoadBest(const std::string& key) {
  return SaveController::Instance ? SaveController::Instance->GetInt(key, 0) : 0;
}

bool PuzzleGameController::StoreBest(const std::string& key, const std::string& leaderboard, int best, int score) {
  // An equal score is no new best: 120 against 120 returns false and sends nothing.
  if (score <= best) return false;
  if (SocialController::i) SocialController::i->SendScore(leaderboard, score);
  if (SaveController::Instance) SaveController::Instance->SetInt(key, score);
  return true;
}

}  // namespace pouty
