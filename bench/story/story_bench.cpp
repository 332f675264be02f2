// Story runtime speed: loading every shipped flowchart and string table, and
// running a block of 10,000 commands that continue at once (goal: < 2 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/story/story_tools.h"
#include "story/game_commands.h"

using namespace pouty;

static void BM_LoadShippedStory(benchmark::State& state) {
  RegisterGameStoryCommands();
  const std::filesystem::path content = std::filesystem::path(POUTY_SOURCE_DIR) / "content";
  for (auto _ : state) {
    Diagnostics diag;
    StoryContent c = LoadStoryContent(content, diag);
    benchmark::DoNotOptimize(c.flowcharts.size());
  }
}
BENCHMARK(BM_LoadShippedStory)->Unit(benchmark::kMillisecond);

static void BM_RunTenThousandContinueAtOnceCommands(benchmark::State& state) {
  std::string yaml = "variables: {n: int, step: {type: int, default: 1}, flag: bool}\nblocks:\n  Big:\n";
  for (int i = 0; i < 10000; ++i) {
    switch (i % 4) {
      case 0: yaml += "    - set: {var: n, op: add, value: $step}\n"; break;
      case 1: yaml += "    - set: {var: flag, op: toggle}\n"; break;
      case 2: yaml += "    - if: \"$n >= 0\"\n"; break;
      case 3: yaml += "    - end\n"; break;
    }
  }
  Diagnostics diag;
  auto def = LoadFlowchartText(yaml, "bench.yaml", diag);
  if (!diag.ok()) {
    state.SkipWithError(diag.Format().c_str());
    return;
  }
  Engine engine;
  engine.RegisterScene("Bench", [](Scene& s) { s.Create("Main"); });
  engine.LoadSceneNow("Bench");
  auto* f = engine.scene().Find("Main")->CreateChild("bench")->AddComponent<Flowchart>();
  f->Load(def);
  for (auto _ : state) {
    f->ExecuteBlock("Big");
    benchmark::DoNotOptimize(f->GetIntegerVariable("n"));
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RunTenThousandContinueAtOnceCommands)->Unit(benchmark::kMillisecond);
