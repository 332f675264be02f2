// SoundEffects: the game's one-shot sounds (taps, coins, merges, win and
// lose stingers) by content path ("sounds/tap.wav"), at the player's
// volume, through the installed mixer (the null one headless, which
// records what would be heard).
#pragma once

#include <string>

namespace pouty {

class SoundEffects {
 public:
  static void Play(const std::string& clip, float volumeScale = 1.f);
  // 0..1, the player's "volume" preference.
  static void SetVolume(float volume);
  static float volume();
};

}  // namespace pouty
