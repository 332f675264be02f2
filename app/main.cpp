// pouty: the executable. Parses the command line, resolves folders and
// settings, builds the engine and the main scene, and runs frames.
#include <cstdio>
#include <iostream>

#include "app/main_scene.h"
#include "app/options.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/random.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/story/story_tools.h"

using namespace pouty;

namespace {

// Applies settings.yaml, then --set, then the flags that stand for settings.
bool ApplySettings(const Options& o) {
  Settings& s = Settings::Get();
  std::string err;
  if (!s.LoadFile(Paths::ConfigDir() / "settings.yaml", &err)) {
    std::cerr << "pouty: " << err << "\n";
    return false;
  }
  for (auto& [name, value] : o.sets)
    if (!s.Set(name, value, &err)) {
      std::cerr << "pouty: " << err << "\n";
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ParseResult parsed = ParseCommandLine(argc, argv);
  if (parsed.exitCode) {
    std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
    return *parsed.exitCode;
  }
  const Options& o = parsed.options;
  if (o.listSettings) {
    std::fputs(Settings::Describe().c_str(), stdout);
    return 0;
  }
  if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
  if (!o.configDir.empty()) Paths::SetConfigDir(o.configDir);
  if (!ApplySettings(o)) return 2;
  if (o.seed) Random::Seed(*o.seed);
  if (o.tagLines) return RunTagLinesTool(Paths::ContentDir());
  if (!o.exportStrings.empty()) return RunExportStringsTool(Paths::ContentDir(), o.exportStrings);
  if (o.checkContent) {
    RegisterGameCommands();
    return RunContentCheckTool(Paths::ContentDir());
  }
  Log::OpenFile((Paths::DataDir() / "pouty.log").string());

  if (!o.headless) {
    std::fputs("pouty: the game window is not built yet; run with --headless\n", stderr);
    return 2;
  }

  Engine engine;
  engine.time().maxDeltaTime = Settings::Get().max_delta_time;
  engine.time().fixedDeltaTime = static_cast<float>(Settings::Get().fixed_delta_time);
  engine.RegisterScene("Main", BuildMainScene);
  engine.LoadSceneNow("Main");
  Log::Info(Cat("pouty ", POUTY_VERSION, " started headless"));

  if (o.frames) {
    engine.RunFrames(static_cast<int>(*o.frames));
  } else {
    engine.RunSeconds(o.seconds.value_or(1.0));
  }
  engine.NotifyQuit();
  return engine.exitCode();
}
