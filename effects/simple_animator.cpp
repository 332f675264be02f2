/*
 * Advances the picture of the current direction on a timer while Playing is set, and refreshes the
 * drawing order with each new frame, so a moving object is re-sorted at the frame rate of the
 * animation and not in between.
 */
#include "effects/simple_animator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

const std::vector<PictureRef>& SimpleAnimator::Current() const {
  switch (Direction) {
    case pouty::Direction::Top: return TopSprites;
    case pouty::Direction::Down: return DownSpites;
    case pouty::Direction::Left: return LeftSprites;
    case pouty::Direction::Right: return RightSprites;
  }
  return TopSprites;
}

void SimpleAnimator::ShowNewFrame() {
  lastFrameTime_ = Time::time();
  // The wrap goes by the array shown last. After a turn from 8 pictures to 4, index 5 becomes 6,
  // which lies past the new array, so picture 0 is shown instead.
  spriteNum_ = spriteNum_ + 1 < spritesCount ? spriteNum_ + 1 : 0;
  const auto& frames = Current();
  spritesCount = static_cast<int>(frames.size());
  if (!Renderer) return;
  if (!frames.empty()) {
    size_t shown = static_cast<size_t>(spriteNum_) < frames.size() ? static_cast<size_t>(spriteNum_) : 0;
    Renderer->sprite = frames[shown];
  }
  Renderer->sortingOrder = SortingOrderFor(gameObject()->transform.position().y);
}

void SimpleAnimator::Update() {
  if (Playing && Time::time() >= lastFrameTime_ + FrameRate) ShowNewFrame();
}

}  // namespace pouty
