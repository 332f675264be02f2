// RenderSystem: the drawing step of the frame for the world. It starts the
// frame on the installed Renderer (cleared to the main camera's background)
// and draws every active WorldDrawable (sprites, world text, particles,
// trails) through the main camera, back to front: by sortingOrder, then
// farther z first, then, when `sortAxis` is set, farther along it first (a
// top-down room sorts by (0, 1): what stands lower is drawn in front), then
// in tree order. The UI draws after it (UiSystem, added later). Presenting
// is the window loop's job, after the engine's frame.
//
// `SetDrawing(false)` (a hidden or minimised window) skips drawing entirely.
//
// It also owns the table of pictures held by resource path (ResourcesUtil),
// which therefore lasts as long as the game's drawing does.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/render/sprite_resource.h"

namespace pouty {

class RenderSystem : public EngineSystem {
 public:
  void Draw() override;
  void SetDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  // Frames whose drawing began (BeginFrame called).
  long framesDrawn() const { return frames_; }
  static RenderSystem* Current();
  RenderSystem();
  ~RenderSystem() override;

  SpriteTable& sprites() { return sprites_; }

  Vector2 sortAxis{0, 0};
  struct Item;

 private:
  std::vector<Item> items_;  // kept between frames so drawing allocates nothing
  bool drawing_ = true;
  long frames_ = 0;
  SpriteTable sprites_;
};

}  // namespace pouty
