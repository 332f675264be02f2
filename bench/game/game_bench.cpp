// The game state, relationship levels and HUD together, headless: one frame
// (goal: under 20 us) and one small ChangeBalance (goal: under 5 us).
#include <benchmark/benchmark.h>

#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "core/money_text.h"
#include "core/relation_level_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hud.h"

namespace pouty {
namespace {

constexpr const char* kMain = R"(
flowchart: main
variables:
  totalBalance: int
  currentBalance: int
  gameTime: int
  worldHour: int
  relationLevel: int
  time: int
blocks:
  Start: []
)";

// game and gui are borrowed pointers: the components sit in engine's scene, so both are good only
// while this World lives.
struct World {
  Engine engine;
  GameController* game = nullptr;
  GUIController* gui = nullptr;

  World() {
    Log::SetStderr(false);
    Settings::Get().ntp_host = "";  // no traffic: the check fails at once
    GameObject* main = engine.scene().Create("Main");
    Diagnostics diag;
    auto* flowchart = main->CreateChild("Story")->CreateChild("main")->AddComponent<Flowchart>();
    flowchart->Load(LoadFlowchartText(kMain, "main.yaml", diag));
    game = main->CreateChild("GameController")->AddComponent<GameController>();
    auto* relations = main->CreateChild("Relations")->AddComponent<RelationLevelController>();
    relations->RelationLevels = {{0, ""}, {80, ""}, {250, ""}, {600, ""}, {1200, ""},
                                 {2200, ""}, {3800, ""}, {6000, ""}, {9500, ""}, {14000, ""}};
    gui = BuildHud(main);
    game->StartRoutine(Begin(relations));
    engine.RunSeconds(5, 0.02);  // the counter settles on the start balance
  }
  // co_await holds Begin until the game's own start routine has finished, so the relations start
  // second. Begin reads this after it resumes, so the World must stay in place while the routine
  // is pending.
  Routine Begin(RelationLevelController* relations) {
    co_await game->StartGame();
    relations->StartGame();
  }
};

void BM_GameFrame(benchmark::State& state) {
  World w;
  for (auto _ : state) w.engine.Step(0.02);  // one physics step a frame
  state.SetLabel("goal < 20 us");
}
BENCHMARK(BM_GameFrame);

// No frame is stepped inside the loop, so the figure covers the call and not the engine's work in
// a frame.
void BM_ChangeBalanceOfOne(benchmark::State& state) {
  World w;
  GameObject* popUps = w.gui->MoneyParent->gameObject();
  int64_t n = 0;
  for (auto _ : state) {
    w.game->ChangeBalance(1);
    if (++n % 1000 == 0) {
      // Runs after calls 1000, 2000 and so on, off the clock, so pop-ups cannot pile up for the
      // whole run. They must go at once: with no frame stepped here, a destroy put off to the end
      // of a frame would never lower childCount and the while loop would not end.
      state.PauseTiming();
      while (popUps->childCount() > 0) w.engine.DestroyImmediate(popUps->child(0));
      state.ResumeTiming();
    }
  }
  state.SetLabel("goal < 5 us");
}
BENCHMARK(BM_ChangeBalanceOfOne);

}  // namespace
}  // namespace pouty
