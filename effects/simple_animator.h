// SimpleAnimator: a four-direction frame animation on a scene sprite. While
// playing it shows the next picture of the current direction's array every
// `FrameRate` seconds, and sorts the sprite by height so that objects lower
// on the screen are drawn in front: order = trunc(y * -10) + 500.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/direction.h"
#include "platform/render/picture.h"

namespace pouty {

class SpriteRenderer;

class SimpleAnimator : public Component {
 public:
  SpriteRenderer* Renderer = nullptr;
  pouty::Direction Direction = pouty::Direction::Top;
  std::vector<PictureRef> TopSprites, DownSpites, LeftSprites, RightSprites;
  bool Playing = false;
  float FrameRate = 0.1f;  // seconds per frame
  int spritesCount = 0;    // length of the array shown last

  void Play() { Playing = true; }
  void Pause() { Playing = false; }
  void ShowNewFrame();
  void Update() override;

  int spriteNum() const { return spriteNum_; }
  // The drawing order of an object at world height y.
  static int SortingOrderFor(float y) { return static_cast<int>(y * -10.0f) + 500; }

 private:
  const std::vector<PictureRef>& Current() const;
  int spriteNum_ = 0;
  double lastFrameTime_ = 0;
};

}  // namespace pouty
