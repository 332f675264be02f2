// Drawing speed of the SDL2 backend: a scene of 500 sprites, 100 widgets and
// 30 lines of text at 1280x720, one engine frame plus present per iteration.
// Needs a display (run under xvfb-run -a); the goal is 120 frames a second
// or more, that is under 8.3 ms per iteration. The argument is the sprites'
// size on screen in pixels (a house tile is about 48): under Xvfb the GPU is
// Mesa's software rasteriser, so large sprites measure fill rate, not us.
// Arguments: sprite size, sprites, widgets, text lines; the runs with parts
// left out show where the time goes (none at all: clearing and presenting).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/render/bench_window.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/strings.h"
#include "platform/render/camera.h"
#include "platform/render/font_locator.h"
#include "platform/render/picture.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace pouty {
namespace {

void BuildScene(Scene& scene, float spritePixels, int sprites, int widgets, int lines) {
  Random::Seed(7);
  GameObject* cam = scene.Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->orthographicSize = 5;
  auto pic = Picture::Load("art/placeholder.svg");
  for (int i = 0; i < sprites; ++i) {
    GameObject* o = scene.Create(Cat("Sprite", i));
    o->transform.localPosition = Vector3(Random::Range(-8.f, 8.f), Random::Range(-4.5f, 4.5f), 0);
    // The picture is 4 units (400 px at 100 px a unit); 72 screen px a unit.
    float scale = spritePixels / (4 * 72.f);
    o->transform.localScale = Vector3(scale, scale, 1);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sortingOrder = i % 7;
    s->sprite = pic;
    if (i % 2) s->color = Color(Random::value(), Random::value(), Random::value());
  }
  GameObject* canvas = scene.Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  for (int i = 0; i < widgets; ++i) {
    GameObject* o = scene.Create(Cat("Widget", i), canvas);
    RectOf(o)->Place({0, 0}, {40.f + static_cast<float>(i % 20) * 160, 40.f + static_cast<float>(i / 20) * 160}, {140, 140}, {0, 0});
    auto* img = o->AddComponent<Image>();
    img->cornerRadius = i % 3 ? 30 : 0;
    img->color = Color::Hex(0xd9546e);
    o->AddComponent<Button>();
  }
  for (int i = 0; i < lines; ++i) {
    GameObject* o = scene.Create(Cat("Line", i), canvas);
    RectOf(o)->Place({0, 1}, {40, -40.f - static_cast<float>(i) * 60}, {2400, 60}, {0, 1});
    auto* t = o->AddComponent<Text>();
    t->fontSize = 44;
    t->text = Cat("Строка ", i, ": the quick brown fox, съешь же ещё этих мягких булок");
  }
}

void BM_DrawScene(benchmark::State& state) {
  BenchWindow w;
  if (!w.Open()) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  Renderer::Install(w.renderer.get());
  {
    Engine engine;
    RenderSystem render;
    UiSystem ui;
    engine.AddSystem(&render);
    engine.AddSystem(&ui);
    BuildScene(engine.scene(), static_cast<float>(state.range(0)), static_cast<int>(state.range(1)),
               static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    engine.Step(1.0 / 60);  // first frame: rasterise pictures, render text
    w.renderer->Present();
    for (auto _ : state) {
      engine.Step(1.0 / 120);
      w.renderer->Invalidate();  // the scene stands still; draw it anyway
      w.renderer->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  Renderer::Install(nullptr);
}
BENCHMARK(BM_DrawScene)->Args({48, 0, 0, 0})->Args({48, 500, 100, 30})->Args({115, 500, 100, 30})->Args({48, 500, 0, 0})->Args({48, 0, 100, 0})->Args({48, 0, 0, 30})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace pouty
