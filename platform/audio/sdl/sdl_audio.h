// The SDL2_mixer backend: sound effects on mixer channels and the one music
// stream. SdlAudio::Open opens the device and installs both; when there is
// no device the game runs silent on the null backends and says so once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/music_player.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace pouty {

class SdlMixer : public AudioMixer {
 public:
  ~SdlMixer() override;
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  Mix_Chunk* Chunk(const std::string& path);
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, int> channels_;  // voice -> channel
  std::map<int, int> voiceOf_;   // channel -> voice now on it
  int next_ = 0;
};

class SdlMusicPlayer : public MusicPlayer {
 public:
  ~SdlMusicPlayer() override;
  void PlayMusic(const std::string& clip, bool loop, float fadeSeconds) override;
  void StopMusic(float fadeSeconds) override;
  void SetVolume(float volume, float fadeSeconds) override;
  float volume() const override { return fade_.volume(); }
  std::string currentClip() const override { return clip_; }
  void Tick(float unscaledDt) override;

 private:
  void Apply();
  void Start(const std::string& clip, bool loop, float fade);
  _Mix_Music* music_ = nullptr;
  std::string clip_;
  // The tune that comes in once the current one has faded out.
  std::string pending_;
  bool pendingLoop_ = true;
  float pendingFade_ = 0;
  VolumeFade fade_;
};

class SdlAudio {
 public:
  // False (logged once) when the device cannot be opened; the null backends
  // stay installed.
  bool Open();
  ~SdlAudio();

 private:
  std::unique_ptr<SdlMixer> mixer_;
  std::unique_ptr<SdlMusicPlayer> music_;
  bool open_ = false;
};

}  // namespace pouty
