/*
 * Awake reads the saved opacity and puts it on the slider and the images; after that each slider
 * move is saved and applied through OnChagneAlpha.
 */
#include "settings/alpha_controller.h"

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace pouty {

void AlphaController::Awake() {
  if (MainSlider) MainSlider->onValueChanged.AddListener([this](float) { OnChagneAlpha(); });
  const float lo = MainSlider ? MainSlider->minValue : 0.f, hi = MainSlider ? MainSlider->maxValue : 1.f;
  currentAlpha_ = SettingReads::ScrambledFloat("alpha", DefaultAlpha, lo, hi);
  // Set without notifying, or the listener added above would save the value just read.
  if (MainSlider) MainSlider->SetValueWithoutNotify(currentAlpha_);
  Apply();
}

void AlphaController::Apply() {
  for (Image* image : AlphaImages)
    if (image) image->color.a = currentAlpha_;
}

void AlphaController::OnChagneAlpha() {
  if (!MainSlider) return;
  currentAlpha_ = MainSlider->value();
  SavedPrefs::SetFloat("alpha", currentAlpha_);
  Apply();
}

}  // namespace pouty
