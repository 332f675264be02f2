// TimedPuzzleController: the part of a round the timed puzzles (memory, the
// quiz, the eyes game) play alike, on top of PuzzleGameController's
// hand-over. Once the game's end test has an outcome, Finish stops input,
// sets `winner`, plays the win or loss sound and calls End after the short
// wait; a second outcome in the same round (a countdown and a last tap in
// one step) is ignored. Esc is the give-up control.
//
// A screen whose board is unusable (no cards, too few buttons) is refused
// when it is created (PuzzleGameController::Refuse): opening it starts no
// round.
#pragma once

#include <string>

#include "minigames/puzzles/puzzle_game_controller.h"
#include "platform/engine/routine.h"

namespace pouty {

class AudioSource;

class TimedPuzzleController : public PuzzleGameController {
 public:
  static constexpr double END_WAIT = 0.5;

  AudioSource* Sounds = nullptr;


 protected:
  // At every restart, with BeginRound.
  void BeginTimedRound();
  // The end test found `outcome`: the round ends after END_WAIT.
  void Finish(Player outcome);
  bool finishing() const { return finishing_; }
  // Esc gives up; true when it did (the screen is closed then).
  bool PollGiveUp();
  void Play(const char* sound);
  void OnClosed() override;

 private:
  Routine EndAfterWait();
  bool finishing_ = false;
};

}  // namespace pouty
