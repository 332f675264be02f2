// RenderSystem: the drawing step of the frame for the world. It starts the
// frame on the installed Renderer (cleared to the main camera's background)
// and draws every active SpriteRenderer and TextMesh through the main camera,
// back to front. The UI draws after it (UiSystem, added later). Presenting
// is the window loop's job, after the engine's frame.
//
// `SetDrawing(false)` (a hidden or minimised window) skips drawing entirely.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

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

 private:
  bool drawing_ = true;
  long frames_ = 0;
};

}  // namespace pouty
