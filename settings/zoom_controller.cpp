/*
 * Keeps the camera size, the sliders, the stage scale and the stored preference at one zoom value,
 * and fades the control's pictures when idle. Start picks a starting value and hands it to
 * OnChangeValue, the same path a slider movement takes; Update counts idle time and OnGUI does the
 * fading.
 */
#include "settings/zoom_controller.h"

#include <algorithm>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "persistence/setting_reads.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace pouty {

void ZoomController::Start() {
  for (Slider* s : MainSliders)
    if (s) s->onValueChanged.AddListener([this](float v) { OnChangeValue(v); });
  Slider* first = MainSliders.empty() ? nullptr : MainSliders.front();
  const float lo = first ? first->minValue : 0.f;
  const float hi = first ? first->maxValue : std::numeric_limits<float>::max();
  // Unreadable counts as absent; a readable value outside the range is the
  // fallback case of its own, so it is read without clamping.
  float value = SettingReads::PlainFloat("OrctograficSize", DefaultZoom, -std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::max());
  if (value < lo || value > hi) {
    if (Prefs::HasKey("OrctograficSize"))
      Log::Warning(Cat("Setting \"OrctograficSize\" holds ", value, ", outside the zoom range; using ", DefaultZoom));
    value = DefaultZoom;
  }
  // The first slider's range is copied to the others before OnChangeValue gives them the value.
  for (Slider* s : MainSliders)
    if (s && first) {
      s->minValue = first->minValue;
      s->maxValue = first->maxValue;
    }
  OnChangeValue(value);
}

void ZoomController::OnChangeValue(float value) {
  time_ = 0;
  zoom_ = value;
  if (Camera* cam = MainCamera ? MainCamera : Camera::main()) cam->orthographicSize = value;
  Prefs::SetFloat("OrctograficSize", value);
  // Updating silently keeps the sliders' own listeners from calling back into this method.
  for (Slider* s : MainSliders)
    if (s && s->value() != value) s->SetValueWithoutNotify(value);
  // With the default of 22.7, a size of 11.35 gives k = 2; the check keeps zero out of the
  // division.
  if (Stage && value > 0) {
    const float k = DefaultZoom / value;
    Stage->transform.localScale = {k, k, 1};
  }
}

void ZoomController::ShowSlider() {
  time_ = 0;
  for (Image* i : Images)
    if (i) i->color.a = 1;
}

void ZoomController::Update() { time_ += Time::deltaTime(); }

// ShowSlider restores the alpha lowered here, while OnChangeValue restarts the idle count and
// leaves the alpha alone.
void ZoomController::OnGUI() {
  if (time_ <= ShowedTime) return;
  for (Image* i : Images)
    if (i) i->color.a = std::max(0.f, i->color.a - 0.3f * Time::deltaTime());
}

}  // namespace pouty
