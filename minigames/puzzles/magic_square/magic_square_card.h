// MagicSquareCard: one numbered card of the magic square, its number in a
// corner and its symbol in the middle.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class Text;

class MagicSquareCard : public Component {
 public:
  Text* Symbol = nullptr;
  Text* Number = nullptr;
};

}  // namespace pouty
