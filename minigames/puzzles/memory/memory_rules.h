// MemoryBoard and MemoryRules: the pairs game without a scene. The board is a
// plain value (which picture each card hides, which cards are up or gone,
// the first card of the pair being turned, its 3 s turn-back timer, the
// round clock); the rules deal it, take taps, resolve a pair after the
// controller's short wait, advance the clock and decide the round.
//
// A second tap captures both cards of the pair at once and stops the
// turn-back timer, so the compare that follows the wait always has its two
// cards: the timer cannot turn the first card back while the pair waits, and
// further taps are ignored until the pair is resolved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/puzzles/player.h"
#include "minigames/puzzles/timed/deal_random.h"

namespace pouty {

enum class MemoryCardState : uint8_t { Down, Up, Gone };

struct MemoryBoard {
  static constexpr float SELECT_TIME = 3.f;  // a single face-up card stays up this long

  std::vector<int> pictures;  // picture index per card; -1: no picture, the card is out of play
  std::vector<MemoryCardState> cards;
  int selected = -1;          // the first card of the pair being turned
  float selectedTimer = 0;    // seconds before `selected` turns back by itself
  int pairFirst = -1;         // the pair waiting to be compared (-1: none)
  int pairSecond = -1;
  float time = 0;             // seconds played

  int size() const { return static_cast<int>(cards.size()); }
  bool Inside(int card) const { return card >= 0 && card < size(); }
  bool Resolving() const { return pairFirst >= 0; }
  int DealtPairs() const;
  // Every dealt card has left the board (false for a board with nothing dealt).
  bool Cleared() const;
};

enum class MemoryTap {
  Ignored,   // out of range, gone, out of play, or a pair is being resolved
  Selected,  // the first card of a pair turned up
  Compare,   // the second card turned up: resolve the pair after the wait
};

struct MemoryResolution {
  enum class Kind { None, Pair, Mismatch, SameCard } kind = Kind::None;
  int first = -1;
  int second = -1;
};

class MemoryRules {
 public:
  static constexpr float PART_TIME = 60.f;

  // A board of `cardCount` cards face down, dealt from `pictureCount`
  // pictures with `random`: half as many distinct pictures as
  // cards, each on two cards, in shuffled order. An odd count or too few
  // pictures deals whole pairs only and leaves the rest of the cards out of
  // play; `problem` (if given) then says why.
  static MemoryBoard Deal(int cardCount, int pictureCount, DealRandom& random, std::string* problem = nullptr);

  static MemoryTap Tap(MemoryBoard& board, int card);
  // After the wait: the pair in the board is compared and settled.
  static MemoryResolution Resolve(MemoryBoard& board);
  // One physics step of play: the clock grows, the turn-back timer shrinks.
  // Returns the card the timer turned back, or -1.
  static int Step(MemoryBoard& board, float dt);
  // The clock first: a board cleared in the step that passes the limit is lost.
  static Player EndTest(const MemoryBoard& board, float partTime = PART_TIME);
};

}  // namespace pouty
