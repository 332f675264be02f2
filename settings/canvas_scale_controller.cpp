/*
 * Turns the saved number into the canvas scaler's reference height, at start and on slider moves.
 * Both ways end in Apply, which sets the scaler and saves the value it used.
 */
#include "settings/canvas_scale_controller.h"

#include <algorithm>

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace pouty {
namespace {
// Without a slider the range still keeps the interface on screen.
constexpr float kLowest = 960, kHighest = 3840;
}  // namespace

void CanvasScaleController::Awake() {
  if (MainSlider) MainSlider->onValueChanged.AddListener([this](float) { OnChagneScale(); });
  // The range starts at 1 or higher and `hi` is never below `lo`: a slider set to 0..0 gives 1..1.
  const float lo = MainSlider ? std::max(MainSlider->minValue, 1.f) : kLowest;
  const float hi = MainSlider ? std::max(MainSlider->maxValue, lo) : kHighest;
  const float value = SettingReads::ScrambledFloat("CanvasScale", DefaultScale, lo, hi);
  if (MainSlider) MainSlider->SetValueWithoutNotify(value);
  Apply(value);
}

void CanvasScaleController::Apply(float value) {
  // OnChagneScale passes the slider's raw value, so the floor is needed here as well.
  currentScale_ = std::max(value, 1.f);
  if (Scaler) Scaler->referenceResolution.y = currentScale_;
  SavedPrefs::SetFloat("CanvasScale", currentScale_);
}

void CanvasScaleController::OnChagneScale() {
  if (MainSlider) Apply(MainSlider->value());
}

}  // namespace pouty
