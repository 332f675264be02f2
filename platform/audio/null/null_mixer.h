// NullMixer: plays nothing and records every call. Looping voices count as
// playing until stopped; one-shot voices until the next Finish().
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace pouty {

class NullMixer : public AudioMixer {
 public:
  struct Call {
    std::string what;  // "play", "stop", "volume"
    std::string clip;
    float volume = 0;
    bool loop = false;
    int voice = 0;
  };
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  // One-shot sounds end.
  void Finish();
  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::set<int> looping_, oneShots_;
  std::vector<std::string> clips_;
  int next_ = 0;
};

}  // namespace pouty
