// MusicPlayer: the one music channel the story runtime and settings drive.
// Clips are named by their content path ("music/room.ogg"). Volume is 0..1.
// The front end installs the SDL2_mixer player; until then (and headless)
// the null player records calls and tracks volume fades on the game clock,
// so tests read what would be heard.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/volume_fade.h"

namespace pouty {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Plays `clip` from its start, looping, fading in over `fadeSeconds`. The
  // clip already playing keeps playing (a scene that asks for its music
  // again does not restart it); another one fades the current tune out over
  // the first half of the fade and the new one in over the second.
  virtual void PlayMusic(const std::string& clip, bool loop, float fadeSeconds) = 0;
  virtual void StopMusic(float fadeSeconds) = 0;
  // Moves the volume to `volume` over `fadeSeconds` (0: at once).
  virtual void SetVolume(float volume, float fadeSeconds) = 0;
  virtual float volume() const = 0;
  virtual std::string currentClip() const = 0;  // empty when silent
  // Advances fades; the engine-side owner calls it once a frame.
  virtual void Tick(float unscaledDt) = 0;

  // The installed player (the null one unless a backend installed another).
  static MusicPlayer& Get();
  static void Install(MusicPlayer* player);  // nullptr: back to the null player
};

class NullMusicPlayer : public MusicPlayer {
 public:
  struct Call {
    std::string what;  // "play", "stop", "volume"
    std::string clip;
    float value = 0;   // target volume for "volume"
    float fade = 0;
  };
  void PlayMusic(const std::string& clip, bool loop, float fadeSeconds) override;
  void StopMusic(float fadeSeconds) override;
  void SetVolume(float volume, float fadeSeconds) override;
  float volume() const override { return fade_.volume(); }
  std::string currentClip() const override { return clip_; }
  void Tick(float dt) override { fade_.Tick(dt); }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
  std::string clip_;
  VolumeFade fade_;
};

}  // namespace pouty
