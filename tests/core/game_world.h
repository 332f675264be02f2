// A headless main scene for the game state, the relationship levels and the
// HUD: the save store on temporary folders (no start-up chain), a small main
// flowchart whose "Start" block records that it ran, and the controllers
// wired as the game wires them. StartGame is driven by the test.
#pragma once

#include <memory>
#include <string>

#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "core/money_text.h"
#include "core/relation_level_controller.h"
#include "persistence/save_controller.h"
#include "persistence/saved_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/time.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud.h"
#include "tests/startup/startup_world.h"

namespace pouty::testing {

inline constexpr const char* kMainFlowchart = R"(
flowchart: main
variables:
  totalBalance: int
  currentBalance: int
  gameTime: int
  worldHour: int
  relationLevel: int
  time: int
  started: int
blocks:
  Start:
    - set: {var: started, op: add, value: 1}
)";

inline Flowchart* AddFlowchart(GameObject* main, const std::string& yaml, const std::string& name) {
  Diagnostics diag;
  auto def = LoadFlowchartText(yaml, name + ".yaml", diag);
  EXPECT_TRUE(diag.ok()) << diag.Format();
  GameObject* story = main->Find("Story");
  if (!story) story = main->CreateChild("Story");
  auto* f = story->CreateChild(name)->AddComponent<Flowchart>();
  f->Load(def);
  return f;
}

class GameWorld {
 public:
  // `ntpHost` "" fails the network check at once (flag 2).
  explicit GameWorld(std::string ntpHost = "") : run(device, false) {
    Settings::Get().ntp_host = std::move(ntpHost);
    Time::SetUnixTime(kNow);
    main = run.engine->scene().Find("Main");
    flowchart = AddFlowchart(main, kMainFlowchart, "main");
    game = main->CreateChild("GameController")->AddComponent<GameController>();
    relations = main->CreateChild("RelationLevelController")->AddComponent<RelationLevelController>();
    relations->RelationLevels = {{0, "a"}, {100, "b"}, {500, "top"}};
    relations->MainFlowchart = flowchart;
    gui = BuildHud(main);
    run.save->Initialise(false);
    run.save->StartLoad();
  }
  ~GameWorld() { Time::PinClock(""); }

  // Starts the game state and the levels as the hand-over does; true once
  // both have run (the network check may take frames).
  bool Start(const std::function<void()>& eachFrame = {}) {
    bool done = false;
    game->StartRoutine(Handover(&done));
    if (!done) run.RunUntil([&] {
      if (eachFrame) eachFrame();
      return done;
    }, 10);
    return done;
  }
  int Saved(const char* key) { return run.save->GetInt(key, -999); }
  void Frames(int n) { run.engine->RunFrames(n); }
  void Seconds(double s) { run.engine->RunSeconds(s); }
  // The pop-ups spawned so far, oldest first.
  std::vector<MoneyText*> PopUps() const {
    return gui->MoneyParent->gameObject()->GetComponentsInChildren<MoneyText>(true);
  }

  static constexpr int64_t kNow = 1'800'000'000;

  TempFolder dir;
  Device device{dir.path / "dev", dir.path / "cloud"};
  GameRun run;
  GameObject* main = nullptr;
  Flowchart* flowchart = nullptr;
  GameController* game = nullptr;
  RelationLevelController* relations = nullptr;
  GUIController* gui = nullptr;

 private:
  Routine Handover(bool* done) {
    co_await game->StartGame();
    relations->StartGame();
    *done = true;
  }
};

}  // namespace pouty::testing
