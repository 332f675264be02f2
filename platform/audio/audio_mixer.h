// AudioMixer: the sound-effect channels. A play returns a voice id (0 when
// nothing plays) that the caller stops or changes. The installed mixer is
// the SDL2_mixer one in a window with a sound device, otherwise the null
// mixer, which records what would be heard.
#pragma once

#include "platform/audio/audio_clip.h"

namespace pouty {

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;

  static AudioMixer& Get();
  static void Install(AudioMixer* mixer);  // nullptr: back to the null mixer
};

}  // namespace pouty
