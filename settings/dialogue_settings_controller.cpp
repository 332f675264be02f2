/*
 * Loads the saved reading options into the shared ReadingOptions, sets the controls to match, then
 * lets each control write its changes to both the options and the saved preferences. Text size
 * takes another way: it is kept here and applied to the dialogue window and the history by
 * ApplyTextSize.
 */
#include "settings/dialogue_settings_controller.h"

#include <algorithm>
#include <cmath>

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/story/reading_options.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/dialogue_window.h"

namespace pouty {
namespace {
// Rounds to the nearest whole size and never goes below 1: 28 at 1.25 gives 35.
int Scaled(int size, float k) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * k))); }
}  // namespace

void DialogueSettingsController::Awake() {
  ReadingOptions& o = ReadingOptions::Get();
  // Without a saved key the option keeps the value it already has, and the control below shows
  // that one.
  if (SavedPrefs::HasKey("readingSpeed")) {
    const float v = SettingReads::ScrambledFloat("readingSpeed", kInstant, kSlowest, kInstant);
    // The top of the slider is saved as kInstant, but the option uses 0 for it; the slider set-up
    // below turns 0 back into kInstant.
    o.charactersPerSecond = v >= kInstant ? 0 : v;
  }
  if (SavedPrefs::HasKey("autoAdvance")) {
    const float v = SettingReads::ScrambledFloat("autoAdvance", 0, 0, kLongestAdvance);
    o.autoAdvance = v > 0;
    o.autoAdvanceDelay = v;
  }
  if (SavedPrefs::HasKey("skipSeen")) o.skipSeen = SettingReads::ScrambledInt("skipSeen", 0, 0, 1) == 1;
  textSize_ = SettingReads::ScrambledFloat("textSize", 1, kSmallestText, kLargestText);
  if (Dialogue) {
    // The original sizes must be taken before the first ApplyTextSize. Scaling always starts from
    // them; scaling the current size would add up, 30 at 1.2 becoming 36 and then 43.
    baseBody_ = Dialogue->bodySize;
    baseBodyMin_ = Dialogue->bodyMinSize;
  }
  if (HistoryLines) baseHistory_ = HistoryLines->fontSize;
  ApplyTextSize();

  if (SpeedSlider) {
    const float cps = o.charactersPerSecond;
    SpeedSlider->SetValueWithoutNotify(cps <= 0 || cps >= kInstant ? kInstant : std::max(cps, kSlowest));
    SpeedSlider->onValueChanged.AddListener([](float v) {
      ReadingOptions::Get().charactersPerSecond = v >= kInstant ? 0 : v;
      SavedPrefs::SetFloat("readingSpeed", v);
    });
  }
  if (AdvanceSlider) {
    // The slider has no separate switch: its 0 stands for off, so a delay kept while the option is
    // off is not shown.
    AdvanceSlider->SetValueWithoutNotify(o.autoAdvance ? std::min(o.autoAdvanceDelay, kLongestAdvance) : 0);
    AdvanceSlider->onValueChanged.AddListener([](float v) {
      ReadingOptions& r = ReadingOptions::Get();
      r.autoAdvance = v > 0;
      r.autoAdvanceDelay = v;
      SavedPrefs::SetFloat("autoAdvance", v);
    });
  }
  if (SkipToggle) {
    SkipToggle->SetIsOnWithoutNotify(o.skipSeen);
    SkipToggle->onValueChanged.AddListener([](bool on) {
      ReadingOptions::Get().skipSeen = on;
      SavedPrefs::SetInt("skipSeen", on ? 1 : 0);
    });
  }
  if (TextSizeSlider) {
    TextSizeSlider->SetValueWithoutNotify(textSize_);
    TextSizeSlider->onValueChanged.AddListener([this](float v) {
      textSize_ = std::clamp(v, kSmallestText, kLargestText);
      SavedPrefs::SetFloat("textSize", textSize_);
      ApplyTextSize();
    });
  }
}

void DialogueSettingsController::ApplyTextSize() {
  if (Dialogue) {
    Dialogue->bodySize = Scaled(baseBody_, textSize_);
    Dialogue->bodyMinSize = Scaled(baseBodyMin_, textSize_);
  }
  if (HistoryLines) HistoryLines->fontSize = Scaled(baseHistory_, textSize_);
}

}  // namespace pouty
