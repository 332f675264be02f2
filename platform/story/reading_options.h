// ReadingOptions: how the player likes dialogue to run — reading speed
// (typewriter), auto-advance and skipping lines already read. The settings
// table gives the defaults; a settings screen changes the values here.
#pragma once

#include <cstddef>

namespace pouty {

struct ReadingOptions {
  float charactersPerSecond = 40;  // 0: each line appears whole
  bool autoAdvance = false;
  float autoAdvanceDelay = 1.0f;         // seconds once a line is whole ...
  float autoAdvancePerCharacter = 0.05f;  // ... plus this per character
  bool skipSeen = false;

  // Seconds a whole line of `characters` stays before auto-advance.
  float AutoAdvanceSeconds(size_t characters) const {
    return autoAdvanceDelay + autoAdvancePerCharacter * static_cast<float>(characters);
  }

  // Read from the settings table on first use.
  static ReadingOptions& Get();
  // Back to the settings table's values.
  static void Reset();
};

}  // namespace pouty
