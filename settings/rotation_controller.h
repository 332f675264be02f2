// RotationController: the orientation switch. "ROTATION" (plain
// preferences): 0 automatic, 1 portrait, 2 landscape; the switch cycles
// 0, 1, 2, 0. On the desktop, automatic lays the screens out by the window's
// shape; portrait and landscape lock that layout and turn a window of the
// other shape (width and height swapped; full screen keeps its size). A
// stored value other than 0..2 counts as absent.
#pragma once

#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class Image;

class RotationController : public Component {
 public:
  pouty::Image* Image = nullptr;
  PictureRef AUTO, PORTRAIT, LANDSCAPE;

  int currentRotation() const { return currentRotation_; }
  void Apply(int mode);
  void OnButtonClick();
  void Awake() override;

 private:
  int currentRotation_ = 0;
};

}  // namespace pouty
