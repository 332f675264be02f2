/*
 * Plays one main voice, replaced at each Play, beside overlapping one-shots, which are kept with
 * their scale so that LateUpdate can reapply volume and mute. Disabling the component stops both
 * kinds.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine/math.h"

namespace pouty {

// Only volume is clamped: a volume of 2 with scale 0.5 gives 0.5.
float AudioSource::Effective(float scale) const { return mute ? 0.f : Mathf::Clamp01(volume) * scale; }

void AudioSource::Play() {
  // Stopping comes before the checks, so Play without a clip still silences the old voice.
  Stop();
  if (!clip || !isActiveAndEnabled()) return;
  voice_ = AudioMixer::Get().Play(*clip, Effective(), loop);
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::PlayOneShot(const AudioClipRef& c, float scale) {
  if (!c || !isActiveAndEnabled()) return;
  // Dropping finished voices at each new one keeps the list from growing.
  std::erase_if(oneShots_, [](const auto& v) { return !AudioMixer::Get().IsPlaying(v.first); });
  int v = AudioMixer::Get().Play(*c, Effective(scale), false);
  if (v) oneShots_.emplace_back(v, scale);
}

void AudioSource::Stop() {
  if (voice_) AudioMixer::Get().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioMixer::Get().IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  for (auto& [v, s] : oneShots_) AudioMixer::Get().Stop(v);
  oneShots_.clear();
}

void AudioSource::LateUpdate() {
  // Volume and mute changes reach what is already playing.
  if (volume == appliedVolume_ && mute == appliedMute_) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  if (voice_) AudioMixer::Get().SetVolume(voice_, Effective());
  for (auto& [v, s] : oneShots_) AudioMixer::Get().SetVolume(v, Effective(s));
}

}  // namespace pouty
