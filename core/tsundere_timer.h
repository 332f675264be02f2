// TsundereTimer: the progress indicator of the loading screen, also the fill
// gauge of some mini-games. It only holds the fill (0 empty, 1 full) of its
// image; the front end draws it.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class TsundereTimer : public Component {
 public:
  struct FillImage {
    float fillAmount = 0;
  };
  FillImage Image;

  void SetProgress(float p) { Image.fillAmount = p; }
};

}  // namespace pouty
