/*
 * Carries the saved volume and music switch to the audio players; no copy is kept here, so a
 * changed setting needs another Apply() to reach them.
 */
#include "core/sound_preferences.h"

#include "persistence/setting_reads.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_effects.h"

namespace pouty {

float SoundPreferences::Volume() { return SettingReads::ScrambledFloat("volume", 1.f, 0.f, 1.f); }

bool SoundPreferences::MusicOn() { return SettingReads::ScrambledInt("music", 1, 0, 1) != 0; }

void SoundPreferences::Apply() {
  const float v = Volume();
  SoundEffects::SetVolume(v);
  // At volume 0.8 with the music off, the effects get 0.8 and the player 0.
  MusicPlayer::Get().SetVolume(MusicOn() ? v : 0.f, 0);
}

}  // namespace pouty
