// AudioSource: a sound player on an object: a clip with a volume (0..1),
// looping or not. Play restarts the clip; PlayOneShot layers another clip
// without stopping the current one; disabling the source (or its object)
// stops what it plays. `mute` silences it without stopping.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace pouty {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  float volume = 1.f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.f);
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float Effective(float scale = 1.f) const;
  int voice_ = 0;
  std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
  float appliedVolume_ = -1;
  bool appliedMute_ = false;
};

}  // namespace pouty
