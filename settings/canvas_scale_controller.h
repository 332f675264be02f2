// CanvasScaleController: the interface-size slider. "CanvasScale" is the
// height of the interface's reference resolution (DefaultScale, 1920, when
// unset): a taller reference draws everything smaller. It is kept within
// the slider's range, whose minimum is well above 0, so the interface can
// never be scaled away.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class CanvasScaler;
class Slider;

class CanvasScaleController : public Component {
 public:
  CanvasScaler* Scaler = nullptr;
  Slider* MainSlider = nullptr;
  float DefaultScale = 1920;

  float currentScale() const { return currentScale_; }
  void OnChagneScale();
  void Awake() override;

 private:
  void Apply(float value);
  float currentScale_ = 1920;
};

}  // namespace pouty
