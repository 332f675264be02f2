// FrontEnd: the engine systems of a running game (input, physics, drawing of
// the world, the UI, audio) in frame order, plus the link that lets taps
// that miss every widget reach colliders in the world through the main
// camera. The window and the headless runner both build one; the renderer
// they install decides whether anything is really drawn.
#pragma once

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace pouty {

class FrontEnd {
 public:
  explicit FrontEnd(Engine& engine);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  InputSystem input;
  PhysicsWorld physics;
  RenderSystem render;
  UiSystem ui;
  AudioSystem audio;

 private:
  Engine& engine_;
};

}  // namespace pouty
