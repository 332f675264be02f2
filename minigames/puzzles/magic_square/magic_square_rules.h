// MagicSquareRules: the mind-reading table without a scene. Ninety-nine
// numbered cards each show a symbol; the cards 9, 18 ... 81 all show the
// same "focus" symbol. Those nine numbers are every value a two-digit number
// minus the sum of its digits can take (10a + b - a - b = 9a), so whatever
// number the player thinks of, the card they land on shows the focus.
// 90 and 99 are multiples of 9 too but no such difference; they show random
// symbols like the rest, which hides the pattern a little better.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigames/puzzles/timed/deal_random.h"
#include "platform/engine/math.h"

namespace pouty {

struct MagicSquareFace {
  std::string symbol;
  Color color;
};

struct MagicSquareDeal {
  std::vector<std::string> set;        // the deal's symbols, up to eight
  std::string focus;                   // empty when there was nothing to deal
  std::vector<MagicSquareFace> cards;  // card k at position k - 1
};

class MagicSquareRules {
 public:
  static constexpr int CARDS = 99;
  static constexpr int SET_SIZE = 8;

  // The alphabet split at spaces; the empty pieces repeated or edge spaces
  // leave are dropped, since an empty symbol would be a blank card.
  static std::vector<std::string> SplitSymbols(std::string_view symbols);
  static bool isMagic(int n);
  // Draws from `random`: the set, the focus, then per card an
  // index and a colour with each channel in [0.85, 1]. No symbols: an empty
  // deal.
  static MagicSquareDeal Deal(const std::vector<std::string>& symbols, DealRandom& random);
};

}  // namespace pouty
