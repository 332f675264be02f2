/*
 * Hands out voice numbers and tracks them in two sets, so the playing state follows from the calls
 * alone.
 */
#include "platform/audio/null/null_mixer.h"

namespace pouty {

int NullMixer::Play(const AudioClip& clip, float volume, bool loop) {
  // Counting before use makes the first voice 1 and leaves 0 for no voice, which Stop ignores.
  int v = ++next_;
  (loop ? looping_ : oneShots_).insert(v);
  calls_.push_back({"play", clip.path(), volume, loop, v});
  return v;
}

void NullMixer::Stop(int voice) {
  if (voice <= 0) return;
  looping_.erase(voice);
  oneShots_.erase(voice);
  calls_.push_back({"stop", {}, 0, false, voice});
}

void NullMixer::SetVolume(int voice, float volume) { calls_.push_back({"volume", {}, volume, false, voice}); }

bool NullMixer::IsPlaying(int voice) const { return looping_.count(voice) || oneShots_.count(voice); }

void NullMixer::Finish() { oneShots_.clear(); }

}  // namespace pouty
