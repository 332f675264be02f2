// A headless main scene on temporary folders for tests of the save store and
// the start-up chain: data, config and cloud folders of its own, the
// desktop services backend, and (when asked) the story and the sequencer,
// which tests/startup/startup_world.h provides: the store's and the
// services' tests link neither.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "persistence/save_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/prefs/prefs.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/story/flowchart.h"
#include "services/social_controller.h"
#include "tests/support/temp_folder.h"

namespace pouty {
class MainController;
}

namespace pouty::testing {

namespace fs = std::filesystem;
using pouty::TempFolder;

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// One device: its own data and config folders, and a cloud folder that
// several devices may share.
class Device {
 public:
  Device(fs::path root, fs::path cloud) : data(root / "data"), config(root / "config"), cloud(std::move(cloud)) {}
  fs::path data, config, cloud;

  // Points the process at this device's folders (settings are reset).
  void Enter() const {
    Settings::Reset();
    Paths::SetDataDir(data);
    Paths::SetConfigDir(config);
    Paths::SetContentDir(fs::path(POUTY_SOURCE_DIR) / "content");
    Prefs::SetFile(config / "prefs.json");
    Settings::Get().cloud_folder = cloud.string();
    Settings::Get().story_reading_speed = 0;
    Settings::Get().story_auto_advance = true;
    Settings::Get().story_auto_advance_delay = 0.1;
    Settings::Get().story_auto_advance_per_char = 0;
    Settings::Get().story_start_block = "";
  }
  fs::path SaveFile() const { return data / "save1.save"; }
};

// Builds the story and the sequencer under Main (set by startup_world.h).
inline std::function<MainController*(GameObject& main)>& StoryAndSequencer() {
  static std::function<MainController*(GameObject&)> build;
  return build;
}

// The scene of one run. `withStory` builds the shipped story and the
// sequencer, as the game does; without it, only services and the store.
class GameRun {
 public:
  // `configure` changes settings after the device's defaults, before the
  // scene wakes.
  explicit GameRun(const Device& device, bool withStory = true, const std::function<void()>& configure = {}) {
    device.Enter();
    if (configure) configure();
    engine = std::make_unique<Engine>();
    // A registered scene, as the game's, so that a restart of it (after the
    // game data is removed) builds it again.
    engine->RegisterScene("Main", [this, withStory](Scene& scene) {
      GameObject* main = scene.Create("Main");
      if (withStory) {
        if (StoryAndSequencer())
          sequencer = StoryAndSequencer()(*main);
        else
          ADD_FAILURE() << "a run with the story needs tests/startup/startup_world.h";
      } else {
        GameObject* services = main->CreateChild("Services");
        services->AddComponent<NativeServicesHost>();
        services->AddComponent<SocialController>();
        main->CreateChild("SaveController")->AddComponent<SaveController>();
      }
    });
    engine->LoadSceneNow("Main");
    Refresh();
  }
  // The scene's pieces again (after a restart of the scene, whose build sets
  // the sequencer).
  void Refresh() {
    host = engine->scene().Find("Main/Services")->GetComponent<NativeServicesHost>();
    social = SocialController::i;
    save = SaveController::Instance;
  }
  ~GameRun() {
    if (!quit) Quit();
  }
  void Quit() {
    quit = true;
    engine->NotifyQuit();
    engine.reset();
  }
  LocalServices& services() const { return *host->local(); }
  Flowchart* mainFlowchart() const { return Flowchart::Find(engine->scene(), "main"); }
  bool Step(double seconds) {
    engine->RunSeconds(seconds);
    return true;
  }
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 30) {
    return engine->RunUntil(pred, maxSeconds);
  }

  std::unique_ptr<Engine> engine;
  NativeServicesHost* host = nullptr;
  SocialController* social = nullptr;
  SaveController* save = nullptr;
  MainController* sequencer = nullptr;
  bool quit = false;
};

}  // namespace pouty::testing
