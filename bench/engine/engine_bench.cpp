// Frame cost of the engine itself: a scene of updating objects, and a crowd
// of waiting routines resumed at once.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace pouty {
namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

// Goal: under 50 us a frame on one core.
void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) engine.scene().Create("O")->AddComponent<Spinner>();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
  int resumed = 0;
  Routine Loop() {
    for (;;) {
      co_await Wait::Frame();
      ++resumed;
    }
  }
};

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
  Engine engine;
  auto* w = engine.scene().Create("W")->AddComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) w->StartRoutine(w->Loop());
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pouty
