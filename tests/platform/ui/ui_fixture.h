// A headless front end for widget tests: an engine with input, the UI and
// the null renderer, a canvas at a chosen screen size, and taps and drags
// that go through Input like a player's finger.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace pouty {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::Set(1080, 1920);
    Renderer::Install(&renderer);
    engine.AddSystem(&input);
    engine.AddSystem(&render);
    engine.AddSystem(&ui);
    canvas = engine.scene().Create("Canvas");
    canvas->AddComponent<Canvas>();
    scaler = canvas->AddComponent<CanvasScaler>();
  }
  void TearDown() override {
    Renderer::Install(nullptr);
    Input::Reset();
  }

  // A widget with an image, placed by its centre in canvas units.
  GameObject* Box(const char* name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
    GameObject* o = engine.scene().Create(name, parent ? parent : canvas);
    RectOf(o)->Place({0.5f, 0.5f}, center, size);
    o->AddComponent<Image>();
    return o;
  }
  void Frame() { engine.Step(1.0 / 60); }
  void Tap(Vector2 p, int finger = 0) {
    Input::QueuePointerDown(p, finger);
    Frame();
    Input::QueuePointerUp(p, finger);
    Frame();
  }
  void Drag(Vector2 from, Vector2 to, int steps = 5, int finger = 0) {
    Input::QueuePointerDown(from, finger);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Input::QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps), finger);
      Frame();
    }
    Input::QueuePointerUp(to, finger);
    Frame();
  }

  NullRenderer renderer{1080, 1920};
  Engine engine;
  InputSystem input;
  RenderSystem render;
  UiSystem ui;
  GameObject* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace pouty
