// A headless main scene on temporary folders for tests of the save store and
// the start-up chain: data, config and cloud folders of its own, the
// desktop services backend, and (when asked) the story and the sequencer.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "persistence/save_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/prefs/prefs.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_prefab.h"
#include "services/social_controller.h"
#include "startup/main_controller.h"
#include "startup/startup_prefab.h"
#include "story/game_commands.h"

namespace pouty::testing {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path;
  TempFolder() {
    char tmpl[] = "/tmp/pouty-startup-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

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
    GameObject* main = engine->scene().Create("Main");
    if (withStory) {
      RegisterGameStoryCommands();
      BuildStory(*main, Paths::ContentDir());
      sequencer = BuildStartup(*main);
    } else {
      GameObject* services = main->CreateChild("Services");
      services->AddComponent<NativeServicesHost>();
      services->AddComponent<SocialController>();
      main->CreateChild("SaveController")->AddComponent<SaveController>();
    }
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
