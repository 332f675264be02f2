// DialogueSettingsController: how the dialogue reads, in the scrambled
// preferences beside the other settings:
//   "readingSpeed"  characters a second, 10..150; the top of the slider
//                   (kInstant) shows each line whole
//   "autoAdvance"   seconds a finished line stays before the next, 0..10;
//                   0 switches auto-advance off
//   "skipSeen"      1: lines read before are skipped
//   "textSize"      the dialogue and history text, 0.8..1.4 of normal
// Until the player changes one, the runtime settings table decides it
// (story_reading_speed and the rest), so tests and scenarios keep theirs.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class DialogueWindow;
class Slider;
class Text;
class Toggle;

class DialogueSettingsController : public Component {
 public:
  static constexpr float kInstant = 150;
  static constexpr float kSlowest = 10;
  static constexpr float kLongestAdvance = 10;
  static constexpr float kSmallestText = 0.8f, kLargestText = 1.4f;

  Slider* SpeedSlider = nullptr;
  Slider* AdvanceSlider = nullptr;
  Toggle* SkipToggle = nullptr;
  Slider* TextSizeSlider = nullptr;
  DialogueWindow* Dialogue = nullptr;
  Text* HistoryLines = nullptr;

  float textSize() const { return textSize_; }

  void Awake() override;

 private:
  void ApplyTextSize();
  float textSize_ = 1;
  int baseBody_ = 0, baseBodyMin_ = 0, baseHistory_ = 0;
};

}  // namespace pouty
