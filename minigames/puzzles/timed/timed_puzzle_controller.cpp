#include "minigames/puzzles/timed/timed_puzzle_controller.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

void TimedPuzzleController::BeginTimedRound() {
  BeginRound();
  finishing_ = false;
}

void TimedPuzzleController::Finish(Player outcome) {
  if (finishing_) return;
  finishing_ = true;
  gameStarted = false;
  winner = outcome;
  // The win or lose stinger comes with End, as for every puzzle.
  StartRoutine(EndAfterWait());
}

Routine TimedPuzzleController::EndAfterWait() {
  co_await Wait::Seconds(END_WAIT);
  End();
}

bool TimedPuzzleController::PollGiveUp() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return false;
  Close(false);
  return true;
}

void TimedPuzzleController::Play(const char* sound) {
  if (Sounds) Sounds->PlayOneShot(AudioClip::Load(sound));
}

// A closed screen takes no outcome until the next round begins.
void TimedPuzzleController::OnClosed() { finishing_ = true; }

}  // namespace pouty
