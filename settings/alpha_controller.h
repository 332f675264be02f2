// AlphaController: the transparency slider. "alpha" (DefaultAlpha when
// unset, kept within the slider's range) is the opacity of AlphaImages (the
// dialogue panel and the choice buttons), their colours kept.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Image;
class Slider;

class AlphaController : public Component {
 public:
  std::vector<Image*> AlphaImages;
  Slider* MainSlider = nullptr;
  float DefaultAlpha = 1;

  float currentAlpha() const { return currentAlpha_; }
  void OnChagneAlpha();
  void Awake() override;

 private:
  void Apply();
  float currentAlpha_ = 1;
};

}  // namespace pouty
