// The action games' drawing and effects:
//   BM_HouseWithWalkers  a house of 5,000 atlas tiles and 20 animated
//                        walkers at 1280x720 through the SDL2 backend, the
//                        camera following one walker so every frame is drawn
//                        anew. Goal: 120 frames a second or more (under
//                        8.3 ms an iteration). Needs a display: run under
//                        xvfb-run -a. Arguments: tiles, walkers, whether
//                        they animate.
//   BM_HouseWithWalkersHeadless  the same frames on the null renderer.
//   BM_ParticleUpdate    2,000 live particles moved and renewed for one
//                        frame. Goal: under 1 ms an iteration.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/render/bench_window.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/camera_follow.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_atlas.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {
namespace {

// Walks in a circle, so the camera never rests.
struct Circler : Component {
  float phase = 0;
  Vector2 centre{};
  void Update() override {
    phase += Engine::Current()->time().deltaTime * 0.8f;
    transform().localPosition = {centre.x + 6 * std::cos(phase), centre.y + 3 * std::sin(phase), 0};
  }
};

GameObject* Walker(Scene& scene, const AnimatorControllerRef& ctl, Vector2 at) {
  GameObject* w = scene.Create("Walker");
  w->transform.localPosition = {at.x, at.y, 0};
  struct P {
    const char* name;
    const char* pic;
    Vector2 at;
    int order;
  } parts[] = {{"Shadow", "art/action/shadow.svg", {0, -0.52f}, 19}, {"LegL", "art/action/walker_leg.svg", {-0.13f, -0.3f}, 20},
               {"LegR", "art/action/walker_leg.svg", {0.13f, -0.3f}, 20}, {"Body", "art/action/walker_body.svg", {0, 0.05f}, 21},
               {"Head", "art/action/walker_head.svg", {0, 0.6f}, 22}};
  for (const P& p : parts) {
    GameObject* o = w->CreateChild(p.name);
    o->transform.localPosition = {p.at.x, p.at.y, 0};
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = Picture::Load(p.pic);
    s->sortingOrder = p.order;
  }
  auto* a = w->AddComponent<Animator>();
  a->SetController(ctl);
  a->SetBool("Walking", true);
  return w;
}

// The house, the walkers and a camera that follows a point circling the
// middle of the house (the walkers walk in place around it).
void BuildHouse(Scene& scene, int tiles, int walkers, bool animate) {
  const int columns = 100;
  PictureRef sheet = Picture::Load("art/action/tiles.svg");
  sheet->pixelsPerUnit = 64;
  PictureAtlas atlas(sheet, 4, 2);
  Random::Seed(3);
  GameObject* house = scene.Create("House");
  for (int i = 0; i < tiles; ++i) {
    GameObject* t = house->CreateChild("Tile");
    t->transform.localPosition = {static_cast<float>(i % columns), static_cast<float>(i / columns), 0};
    auto* s = t->AddComponent<SpriteRenderer>();
    atlas.Show(*s, Random::Range(0, 8));
  }
  auto set = AnimationLibrary::Load("anim/walker.yaml");
  AnimatorControllerRef ctl = set->Controller("Walker");
  Vector2 middle{columns / 2.f, static_cast<float>(tiles / columns) / 2.f};
  GameObject* lead = scene.Create("Lead");
  lead->AddComponent<Circler>()->centre = middle;
  for (int i = 0; i < walkers; ++i) {
    GameObject* w = Walker(scene, ctl, middle + Vector2(static_cast<float>(i % 5) * 1.5f - 3, static_cast<float>(i / 5) * 1.5f - 3));
    if (!animate) w->GetComponent<Animator>()->SetEnabled(false);
  }
  GameObject* cam = scene.Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->orthographicSize = 5;
  cam->AddComponent<CameraFollow>()->target = lead;
}

void BM_HouseWithWalkers(benchmark::State& state) {
  BenchWindow win;
  if (!win.Open()) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  Renderer::Install(win.renderer.get());
  {
    Engine engine;
    RenderSystem render;
    engine.AddSystem(&render);
    render.sortAxis = {0, 1};
    BuildHouse(engine.scene(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    engine.Step(1.0 / 60);  // first frame: rasterise the pictures
    win.renderer->Present();
    for (auto _ : state) {
      engine.Step(1.0 / 120);
      win.renderer->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  Renderer::Install(nullptr);
}
// Arguments: tiles, walkers, whether the walkers animate.
BENCHMARK(BM_HouseWithWalkers)->Args({5000, 20, 1})->Args({5000, 0, 0})->Args({5000, 20, 0})->Args({0, 20, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The same frames on the null renderer: what the engine, the animators and
// the sorting cost without any pixels (under Xvfb the software rasteriser
// dominates the window runs).
void BM_HouseWithWalkersHeadless(benchmark::State& state) {
  NullRenderer null(1280, 720);
  Screen::Set(1280, 720);
  Renderer::Install(&null);
  {
    Engine engine;
    RenderSystem render;
    engine.AddSystem(&render);
    render.sortAxis = {0, 1};
    BuildHouse(engine.scene(), 5000, 20, true);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 120);
    state.counters["drawn"] = static_cast<double>(null.calls().size());
  }
  Renderer::Install(nullptr);
}
BENCHMARK(BM_HouseWithWalkersHeadless)->Unit(benchmark::kMillisecond);

void BM_ParticleUpdate(benchmark::State& state) {
  Engine engine;
  auto* fx = engine.scene().Create("Sparks")->AddComponent<ParticleSystem>();
  const int live = static_cast<int>(state.range(0));
  fx->lifetime = {1, 1};
  fx->rate = static_cast<float>(live);  // one second's worth alive at a time
  fx->maxParticles = live * 2;
  fx->gravity = {0, -9.8f};
  fx->Play();
  for (int i = 0; i < 120; ++i) fx->Simulate(1.f / 60);
  for (auto _ : state) {
    fx->Simulate(1.f / 60);
    benchmark::DoNotOptimize(fx->particles().data());
  }
  state.counters["particles"] = fx->particleCount();
}
BENCHMARK(BM_ParticleUpdate)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pouty
