// SavedFloat: the masked number for real values; all its behaviour is the
// base SavedValue's (see saved_value.h).
#pragma once

#include "core/saved_value.h"

namespace pouty {

class SavedFloat : public SavedValue {
 public:
  explicit SavedFloat(float start);
};

}  // namespace pouty
