// SoundController: the volume slider and the music switch of the settings
// panel. "volume" (0..1, default 1) sets the sound effects and, linearly,
// the music; the level picture beside the slider is SoundLevels[volume x
// (pictures - 1)]. "music" (1 on, 0 off) plays or stops the tune; while it
// is off the music player stays silent, so a tune the story starts meanwhile
// is not heard, and switching on again plays the tune the story last chose.
// Flowcharts of MusicFlowcharts with a boolean "music" learn the new state.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class Flowchart;
class Image;
class Slider;

class SoundController : public Component {
 public:
  Image* SoundLevelImage = nullptr;
  std::vector<PictureRef> SoundLevels;
  std::string DefaultMusic;
  Image* MusicImage = nullptr;
  PictureRef MUSIC_ON, MUSIC_OFF;
  Slider* MainSlider = nullptr;
  std::vector<Flowchart*> MusicFlowcharts;

  float volume() const { return volume_; }
  bool musicOn() const { return music_ == 1; }
  // The level picture shown for `volume` among `pictures` (-1: none).
  static int LevelIndex(float volume, size_t pictures);

  void OnChagneVolume();
  void OnChagneMusic();

  void Awake() override;

 private:
  void ApplyMusic();
  void ApplyVolume();
  float volume_ = 1;
  int music_ = 1;
  std::string currentMusic_;
};

}  // namespace pouty
