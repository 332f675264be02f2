// VolumeFade: a volume moving linearly to a target over some seconds, as
// every music player fades (the null one on the game clock, the SDL one
// feeding SDL2_mixer). Volumes are clamped to 0..1.
#pragma once

namespace pouty {

class VolumeFade {
 public:
  // Toward `volume` over `seconds` from where the volume is now; at once
  // for 0 seconds or less.
  void Start(float volume, float seconds);
  // Advances the fade by `dt`; true when the volume moved.
  bool Tick(float dt);
  float volume() const { return volume_; }
  bool fading() const { return seconds_ > 0; }

 private:
  float volume_ = 1, from_ = 1, to_ = 1, seconds_ = 0, elapsed_ = 0;
};

}  // namespace pouty
