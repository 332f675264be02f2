// EyesRound and EyesRules: the colour-perception race without a scene. Every
// turn paints all tiles one random colour and, after a short pause, makes
// one tile a little lighter; a hit adds the current bonus to the countdown
// and shrinks the bonus (x 0.82, until it is at or below 0.15 s), a miss or
// the countdown dropping below zero ends the round, and 14 hits or more win.
// The countdown stands still during the pauses between turns.
#pragma once

#include "core/saved_int.h"
#include "minigames/puzzles/player.h"
#include "minigames/puzzles/timed/deal_random.h"
#include "platform/engine/math.h"

namespace pouty {

struct EyesRound {
  static constexpr float SELECT_TIME = 2.f;  // the first countdown and the first bonus

  int tiles = 0;
  SavedInt rightS{0};                // hits
  float time = SELECT_TIME;          // the bonus of the next hit
  float selectedTimer = SELECT_TIME;  // the countdown
  bool first = true;                 // the next turn is the round's first
  bool running = false;              // a turn is shown: taps count and the countdown runs
  bool missed = false;
  int rightId = -1;                  // the lighter tile; -1 before it is shown and after a miss
  Color base;
  Color odd;
};

enum class EyesTap { Ignored, Hit, Miss };

class EyesRules {
 public:
  static constexpr float FIRST_PAUSE = 1.1f;
  static constexpr float PAUSE = 0.1f;
  static constexpr float MIN_BONUS = 0.15f;
  static constexpr float BONUS_FACTOR = 0.82f;
  static constexpr float LIGHTER = 0.1f;
  static constexpr int WINNING_HITS = 14;

  static EyesRound NewRound(int tiles) {
    EyesRound r;
    r.tiles = tiles;
    return r;
  }
  // A new turn: colours drawn, the countdown paused. Returns the pause before
  // the lighter tile shows (longer before the round's first turn).
  static float BeginTurn(EyesRound& round, DealRandom& random);
  // After the pause: the lighter tile is drawn and the countdown runs.
  static void Reveal(EyesRound& round, DealRandom& random);
  // Ignored while no turn is shown and off the board.
  static EyesTap Tap(EyesRound& round, int tile);
  // One physics step; true once the countdown has dropped below zero.
  static bool Step(EyesRound& round, float dt);
  static bool Over(const EyesRound& round) { return round.missed || round.selectedTimer < 0; }
  static Player Outcome(const EyesRound& round) {
    return round.rightS.Value() < WINNING_HITS ? Player::AI : Player::Human;
  }
  // The base colour lightened on each channel, kept inside [0, 1].
  static Color Lighter(Color base);
};

}  // namespace pouty
