/*
 * Falls back to a static NullMixer, so callers always get a mixer; an installed one is not owned.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/null/null_mixer.h"

namespace pouty {
namespace {
AudioMixer* g_mixer = nullptr;
}

AudioMixer& AudioMixer::Get() {
  static NullMixer fallback;
  return g_mixer ? *g_mixer : fallback;
}

void AudioMixer::Install(AudioMixer* m) { g_mixer = m; }

}  // namespace pouty
