// SoundPreferences: the player's sound settings, kept in the scrambled
// preferences the settings screen edits: "volume" (0..1, default 1) for
// sounds and music alike, and "music" (1 on, 0 off, default on). Apply()
// reads them and sets the sound effects' volume and the story music
// player's (silent while the music is off, so the story's play-music
// commands keep choosing the tune without being heard).
#pragma once

namespace pouty {

class SoundPreferences {
 public:
  static float Volume();
  static bool MusicOn();
  static void Apply();
};

}  // namespace pouty
