/*
 * Loads the stored volume and music switch, then pushes them to the slider, the pictures, the
 * sound effects and the music player. Awake and both handlers go through the same Apply methods,
 * which read volume_ and music_, so a handler has to update those fields first.
 */
#include "settings/sound_controller.h"

#include <algorithm>
#include <cmath>

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_effects.h"
#include "platform/story/flowchart.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace pouty {

// The last picture appears only at full volume, since the product is truncated: with 5 pictures,
// 0.8 gives 3.2 and so index 3.
int SoundController::LevelIndex(float volume, size_t pictures) {
  if (pictures == 0) return -1;
  const int last = static_cast<int>(pictures) - 1;
  return std::clamp(static_cast<int>(std::trunc(volume * static_cast<float>(last))), 0, last);
}

void SoundController::Awake() {
  if (MainSlider) MainSlider->onValueChanged.AddListener([this](float) { OnChagneVolume(); });
  currentMusic_ = DefaultMusic;
  volume_ = SettingReads::ScrambledFloat("volume", 1.f, 0.f, 1.f);
  music_ = SettingReads::ScrambledInt("music", 1, 0, 1);
  // Set without notifying, because the listener is already attached and would save the value just
  // read.
  if (MainSlider) MainSlider->SetValueWithoutNotify(volume_);
  ApplyMusic();
  ApplyVolume();
}

void SoundController::ApplyMusic() {
  MusicPlayer& player = MusicPlayer::Get();
  if (music_ == 1) {
    if (!currentMusic_.empty()) player.PlayMusic(currentMusic_, true, 1.f);
  } else {
    player.StopMusic(0.5f);
  }
  if (MusicImage) MusicImage->sprite = music_ == 1 ? MUSIC_ON : MUSIC_OFF;
}

void SoundController::ApplyVolume() {
  const int level = LevelIndex(volume_, SoundLevels.size());
  if (SoundLevelImage && level >= 0) SoundLevelImage->sprite = SoundLevels[static_cast<size_t>(level)];
  SoundEffects::SetVolume(volume_);
  MusicPlayer::Get().SetVolume(music_ == 1 ? volume_ : 0.f, 0.5f);
}

void SoundController::OnChagneVolume() {
  if (!MainSlider) return;
  volume_ = std::clamp(MainSlider->value(), 0.f, 1.f);
  SavedPrefs::SetFloat("volume", volume_);
  ApplyVolume();
}

void SoundController::OnChagneMusic() {
  // The playing clip is noted before ApplyMusic stops it, so switching on again starts that tune.
  const std::string playing = MusicPlayer::Get().currentClip();
  if (!playing.empty()) currentMusic_ = playing;
  music_ = music_ == 1 ? 0 : 1;
  ApplyMusic();
  ApplyVolume();
  SavedPrefs::SetInt("music", music_);
  for (Flowchart* f : MusicFlowcharts)
    if (f && f->HasVariable("music")) f->SetBooleanVariable("music", music_ == 1);
}

}  // namespace pouty
