/*
 * Scales each one-shot sound by a shared master volume and passes it to the installed mixer;
 * silent or unnamed sounds are dropped before their clip is loaded.
 */
#include "platform/audio/sound_effects.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/math.h"

namespace pouty {
namespace {
float master = 1.f;
}  // namespace

void SoundEffects::SetVolume(float v) { master = Mathf::Clamp01(v); }
float SoundEffects::volume() { return master; }

void SoundEffects::Play(const std::string& clip, float scale) {
  const float v = master * Mathf::Clamp01(scale);
  if (v <= 0 || clip.empty()) return;
  AudioMixer::Get().Play(*AudioClip::Load(clip), v, false);
}

}  // namespace pouty
