// PuzzleGameController: the round life cycle every puzzle game shares, written
// once. A game's controller derives from it and adds its board, clock and
// opponent; this class keeps what the round hands to the story:
//
//   enable the screen -> the game restarts its round (Restart, BeginRound
//   first), unless the screen was refused when it was made (Refuse: a
//   missing template or field; the screen stays inert, opening it starts
//   no round)
//   -> the game's end test sets `winner` and calls End()
//   -> End: the game's own bookkeeping (OnEnd: best scores, counters), the
//      reward (Reward) into "gameReward" of GameFlowchart, the outcome block
//      (Win for the player or nobody, Lose for the character), Close(true)
//   Close(false), the give-up control: "gameReward" = -5, the Surrendered
//   block, screen closed.
//
// Rules the games rely on:
// - End runs at most once a round; a second call (a countdown and an end
//   test finishing in the same step) is ignored.
// - Close on a screen that is already closed is ignored, so two give-up
//   clicks queued in one frame charge the player once.
// - Closing clears gameStarted (and whatever OnClosed clears), so nothing
//   keeps accepting input after the screen went away.
// - GameFlowchart lives outside the screen: closing the screen right after
//   starting the outcome block does not stop it.
#pragma once

#include <string>

#include "minigames/puzzles/player.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace pouty {

class Flowchart;
class RelationLevelController;

class PuzzleGameController : public Component {
 public:
  // Scene references.
  Flowchart* GameFlowchart = nullptr;
  RelationLevelController* RelationsController = nullptr;  // null: the scene's instance
  // Outcome block names (scene data).
  std::string Win = "Win";
  std::string Lose = "Lose";
  std::string Surrendered = "Surrendered";

  bool gameStarted = false;
  Player winner = Player::None;
  float time = 0;  // the round clock

  // false: the player gives up (any moment of the round); true: End's close.
  void Close(bool hasWinner);

  // The level the reward is computed with: RelationLevel at this moment.
  int CurrentRelationLevel() const;
  bool roundEnded() const { return ended_; }
  int lastReward() const { return lastReward_; }
  bool inert() const { return inert_; }

  // Every opening starts a round, unless the screen is inert.
  void OnEnable() override;

 protected:
  // The round from its start, BeginRound first.
  virtual Routine Restart();
  // The screen cannot play: logs why, by the screen's name, once, and
  // leaves it inert.
  void Refuse(const std::string& why);
  // Call at the start of every restart: a new round, no winner yet.
  void BeginRound();
  // Once per round, after the end test has set `winner`.
  void End();

  // The coins this round pays at relationship level `level`.
  virtual int Reward(int level) = 0;
  // Bookkeeping before the reward: best scores, counters, leaderboards.
  virtual void OnEnd() {}
  // The block for the outcome in `winner`.
  virtual const std::string& OutcomeBlock() const;
  // Before a give-up pays (tic-tac-toe counts it as the character's win).
  virtual void OnSurrender() {}
  // The screen is closing: drop the game's own input flags.
  virtual void OnClosed() {}

  // Best scores through the save store: the stored value (0 when absent or
  // without a store), and a strictly greater score stored and reported to
  // `leaderboard`. True when it was a new best.
  static int LoadBest(const std::string& key);
  static bool StoreBest(const std::string& key, const std::string& leaderboard, int best, int score);

 private:
  void RunOutcome(const std::string& block, int reward);

  bool ended_ = false;
  int lastReward_ = 0;
  bool inert_ = false;
};

}  // namespace pouty
