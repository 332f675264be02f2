#include "core/sound_preferences.h"

#include "persistence/saved_prefs.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/math.h"

namespace pouty {

float SoundPreferences::Volume() { return Mathf::Clamp01(SavedPrefs::GetFloat("volume", 1.f)); }

bool SoundPreferences::MusicOn() { return SavedPrefs::GetInt("music", 1) != 0; }

void SoundPreferences::Apply() {
  const float v = Volume();
  SoundEffects::SetVolume(v);
  MusicPlayer::Get().SetVolume(MusicOn() ? v : 0.f, 0);
}

}  // namespace pouty
