// pouty: the executable. Parses the command line, resolves folders and
// settings, builds the engine and the main scene, and runs frames: headless
// on the null backends as fast as it can, or in a window paced by vsync or,
// without it, by sleeping to the frame_rate setting. A scenario file, when
// given, drives either.
#include <signal.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/front_end.h"
#include "app/action_demo_scene.h"
#include "app/main_scene.h"
#include "app/picture_screens_scene.h"
#include "app/placeholder_scene.h"
#include "app/options.h"
#include "app/scenario_runner.h"
#include "app/window.h"
#include "settings/settings_prefab.h"
#include "platform/audio/sdl/sdl_audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_pacer.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/random.h"
#include "platform/engine/settings.h"
#include "platform/engine/screen.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/engine/window_requests.h"
#include "platform/render/null/null_renderer.h"
#include "platform/render/sdl/sdl_renderer.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_preload.h"
#include "platform/story/story_tools.h"
#include "platform/ui/input_field.h"
#include "story/game_commands.h"
#include "story/set_localization.h"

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
  if (!Time::PinClock(s.clock, &err)) {
    std::cerr << "pouty: setting clock: " << err << "\n";
    return false;
  }
  return true;
}

// The story tools read the flowcharts as the game does: with the game's own
// commands registered first, so lines and mistakes inside them are seen too.
int RunAuthoringTool(const Options& o) {
  RegisterGameStoryCommands();
  if (o.tagLines) return RunTagLinesTool(Paths::ContentDir());
  if (!o.exportStrings.empty()) return RunExportStringsTool(Paths::ContentDir(), o.exportStrings);
  return RunContentCheckTool(Paths::ContentDir());
}

void SetUpEngine(Engine& engine, const Options& o) {
  engine.time().maxDeltaTime = Settings::Get().max_delta_time;
  engine.time().fixedDeltaTime = static_cast<float>(Settings::Get().fixed_delta_time);
  engine.RegisterScene("Main", BuildMainScene);
  // The front end's own scene: widgets, drawing and input without the game.
  engine.RegisterScene("Placeholder", [](Scene& scene) { BuildPlaceholderScene(scene, nullptr); });
  // The action-game pieces of the platform together (animation, particles, trail, joystick, camera).
  engine.RegisterScene("ActionDemo", [](Scene& scene) { BuildActionDemoScene(scene); });
  // The developer panel's clothes tester.
  engine.RegisterScene("ClothesTester", BuildClothesTesterScene);
  // Screens of pictures from art/screens/, for the memory bench.
  engine.RegisterScene("PictureScreens", [](Scene& scene) { BuildPictureScreensScene(scene); });
  engine.LoadSceneNow(o.scene);
}

// Scenario steps reach story variables as "flowchart.name".
ScenarioVariables StoryVariables() {
  ScenarioVariables v;
  v.get = [](const std::string& chart, const std::string& name, std::string* err) -> std::optional<std::string> {
    Engine* e = Engine::Current();
    Flowchart* f = e ? Flowchart::Find(e->scene(), chart) : nullptr;
    if (!f) {
      *err = Cat("there is no flowchart '", chart, "'");
      return std::nullopt;
    }
    const Variable* var = f->GetVariable(name);
    if (!var) {
      *err = Cat("flowchart '", chart, "' has no variable '", name, "'");
      return std::nullopt;
    }
    return ValueText(var->value);
  };
  v.set = [](const std::string& chart, const std::string& name, const std::string& text, std::string* err) {
    Engine* e = Engine::Current();
    Flowchart* f = e ? Flowchart::Find(e->scene(), chart) : nullptr;
    const Variable* var = f ? f->GetVariable(name) : nullptr;
    if (!var) {
      *err = f ? Cat("flowchart '", chart, "' has no variable '", name, "'") : Cat("there is no flowchart '", chart, "'");
      return false;
    }
    bool outOfRange = false;
    if (auto value = ParseVariableValue(var->type(), text, &outOfRange)) return f->SetVariable(name, *value);
    *err = Cat("'", text, outOfRange ? "' is out of range for " : "' is not a ", VariableTypeName(var->type()));
    return false;
  };
  v.run = [](const std::string& chart, const std::string& block, std::string* err) {
    Engine* e = Engine::Current();
    Flowchart* f = e ? Flowchart::Find(e->scene(), chart) : nullptr;
    if (!f || !f->HasBlock(block)) {
      *err = f ? Cat("flowchart '", chart, "' has no block '", block, "'") : Cat("there is no flowchart '", chart, "'");
      return false;
    }
    if (!f->ExecuteBlock(block)) {
      *err = Cat("block '", block, "' of '", chart, "' did not start (it may be running already)");
      return false;
    }
    return true;
  };
  return v;
}

// SIGTERM and SIGINT end a headless run like the last frame would: the
// quit notification saves the play time. (A window gets them from SDL as a
// quit event.)
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int sig) { stopSignal = sig; }

void CatchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool KeepRunning(const Engine& engine) {
  if (stopSignal == 0) return !engine.quitRequested();
  static bool told = false;
  if (!told) Log::Info(Cat("Stopping on signal ", static_cast<int>(stopSignal)));
  told = true;
  return false;
}

// One headless frame: a sixtieth of a second as fast as the machine goes,
// or, while something waits on the real clock (the network-time check), as
// long as that frame really took, so the wait does not turn into minutes of
// game time (which decides which cloud copy wins). True for the frames that
// count toward --seconds and --frames.
bool HeadlessStep(Engine& engine, std::chrono::steady_clock::time_point& last) {
  using Clock = std::chrono::steady_clock;
  if (Time::RealTimeWaitPending()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto now = Clock::now();
    engine.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    return false;
  }
  last = Clock::now();
  engine.Step(1.0 / 60.0);
  return true;
}

int RunHeadless(const Options& o, ScenarioRunner* scenario) {
  CatchStopSignals();
  NullRenderer renderer(Screen::width(), Screen::height());
  Renderer::Install(&renderer);
  // Without a window a resize only changes the shape the layout sees.
  WindowRequests::resize = [&renderer](int w, int h) {
    Screen::Set(w, h);
    renderer.Resize(w, h);
  };
  // Nor is there a full screen; the choice is kept so the settings show it.
  static bool fullscreen = false;
  WindowRequests::setFullscreen = [](bool on) { fullscreen = on; };
  WindowRequests::fullscreen = [] { return fullscreen; };
  Engine engine;
  FrontEnd front(engine);
  SetUpEngine(engine, o);
  Log::Info(Cat("pouty ", POUTY_VERSION, " started headless"));
  if (scenario) {
    ScenarioHost host;
    host.screenshot = [](const std::string& path, std::string*) {
      Log::Warning(Cat("Screenshot ", path, " skipped: headless runs draw no pixels"));
      return true;
    };
    host.resize = [&renderer](int w, int h) {
      Screen::Set(w, h);
      renderer.Resize(w, h);
    };
    scenario->SetHost(host);
    auto last = std::chrono::steady_clock::now();
    while (!scenario->done() && KeepRunning(engine)) {
      scenario->BeforeFrame();
      HeadlessStep(engine, last);
      scenario->AfterFrame();
      renderer.Present();
    }
  } else {
    // Frames, or game seconds in sixtieths, counted after any real-time wait.
    const long long frames = o.frames ? *o.frames : std::llround(o.seconds.value_or(1.0) * 60.0);
    auto last = std::chrono::steady_clock::now();
    for (long long n = 0; n < frames && KeepRunning(engine);)
      if (HeadlessStep(engine, last)) ++n;
  }
  engine.NotifyQuit();
  Renderer::Install(nullptr);
  WindowRequests::Reset();
  if (scenario && scenario->failed()) {
    std::cerr << "pouty: " << scenario->failure() << "\n";
    return scenario->exitCode();
  }
  return engine.exitCode();
}

int RunWindow(const Options& o, ScenarioRunner* scenario) {
  using Clock = std::chrono::steady_clock;
  // The main scene's story reads on a worker while the window and the
  // renderer open (the commands first: the worker resolves their names).
  if (o.scene == "Main") {
    RegisterGameStoryCommands();
    StoryPreload::Start(Paths::ContentDir());
  }
  Window window;
  std::string err;
  if (!window.Open(o.fullscreen, &err)) {
    std::cerr << "pouty: " << err << "\n";
    return 2;
  }
  Log::Info(Cat("Window open ", static_cast<int>(Time::realtimeSinceStartup() * 1000), " ms after start"));
  Renderer::Install(&window.renderer());
  WindowRequests::resize = [&window](int w, int h) { window.SetSize(w, h); };
  WindowRequests::setFullscreen = [&window](bool on) {
    if (on != window.fullscreen()) window.ToggleFullscreen();
  };
  WindowRequests::fullscreen = [&window] { return window.fullscreen(); };
  SdlAudio audio;
  if (Settings::Get().audio) audio.Open();
  else Log::Info("Sound is switched off (setting audio)");

  int exit = 0;
  {
    Engine engine;
    FrontEnd front(engine);
    SetUpEngine(engine, o);
    Log::Info(Cat("pouty ", POUTY_VERSION, " started in a window; scene built ",
                  static_cast<int>(Time::realtimeSinceStartup() * 1000), " ms after start"));
    if (scenario) {
      ScenarioHost host;
      host.screenshot = [&window](const std::string& name, std::string* error) {
        auto path = ScreenshotPath(Paths::DataDir(), name, error);
        if (!path) return false;
        std::error_code ec;
        std::filesystem::create_directories(path->parent_path(), ec);
        if (!window.renderer().SaveScreenshot(path->string(), error)) return false;
        Log::Info(Cat("Screenshot saved to ", path->string()));
        return true;
      };
      host.resize = [&window](int w, int h) { window.SetSize(w, h); };
      scenario->SetHost(host);
    }
    const double rate = Settings::Get().frame_rate > 1 ? Settings::Get().frame_rate : 60.0;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    bool paused = false, firstDrawn = false;
    FramePacer pacer;
    pacer.period = 1.0 / rate;
    pacer.idlePeriod = 1.0 / std::max(1.0, std::min(rate, Settings::Get().idle_frame_rate));
    auto seconds = [origin = Clock::now()](Clock::time_point t) { return std::chrono::duration<double>(t - origin).count(); };
    auto last = Clock::now();
    while (true) {
      auto frameStart = Clock::now();
      const bool hadInput = window.Pump();
      if (window.quitRequested() || engine.quitRequested()) break;
      // A scenario keeps running when the window loses focus.
      bool wantPause = window.pauseWanted() && !scenario;
      if (wantPause != paused) {
        paused = wantPause;
        engine.SetPaused(paused);
      }
      if (paused) {
        window.WaitEvent(0.1);
        last = Clock::now();
        continue;
      }
      front.render.SetDrawing(window.visible());
      window.SetTextInput(InputField::TextInputWanted());
      if (scenario) scenario->BeforeFrame();
      engine.Step(std::chrono::duration<double>(frameStart - last).count());
      last = frameStart;
      if (scenario) scenario->AfterFrame();
      if (window.visible()) {
        window.renderer().Present();
        if (!firstDrawn) {
          firstDrawn = true;
          auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
          Log::Info(Cat("First frame presented ", static_cast<int>(Time::realtimeSinceStartup() * 1000),
                        " ms after start (unix ms ", static_cast<int64_t>(unixMs), ")"));
        }
      }
      if (scenario && scenario->done()) break;
      // Vsync paces only frames that were presented; an unchanged frame is not.
      // Some drivers say they wait for vsync and do not (a virtual display),
      // so even then a frame shorter than most of the period sleeps the rest:
      // a real vsync has already used it up.
      bool changed = window.visible() && window.renderer().presentedLast();
      pacer.FrameDone(seconds(frameStart), hadInput, changed);
      // A quiet game sleeps until the next input, wake-up or timed work (a
      // scenario's wait is timed work too), at most an idle period.
      const float scale = Time::timeScale();
      const double scenarioQuiet = scenario ? scenario->quietFor() : 0;
      const double dueIn = std::min(engine.NextDueIn(), scenario ? (scale > 0 ? scenarioQuiet / scale : scenarioQuiet) : INFINITY);
      const bool framesWanted = (scenario && scenarioQuiet <= 0) || Time::RealTimeWaitPending();
      if (!framesWanted && pacer.quiet()) {
        window.WaitEvent(pacer.WaitSeconds(seconds(Clock::now()), dueIn));
        continue;
      }
      bool paced = window.vsync() && changed;
      std::this_thread::sleep_until(frameStart + (paced ? period * 9 / 10 : period));
    }
    engine.NotifyQuit();
    exit = engine.exitCode();
  }
  Renderer::Install(nullptr);
  WindowRequests::Reset();
  if (scenario && scenario->failed()) {
    std::cerr << "pouty: " << scenario->failure() << "\n";
    return scenario->exitCode();
  }
  return exit;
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
  // --language holds for this run only; the stored choice stays as it was.
  if (!o.language.empty()) SetLocalization::runLanguage = o.language;
  WindowRequests::commandLineChoice = o.windowed || o.fullscreen;
  if (o.seed) Random::Seed(*o.seed);
  if (o.tagLines || !o.exportStrings.empty() || o.checkContent) return RunAuthoringTool(o);
  std::string logError;
  std::error_code ec;
  std::filesystem::create_directories(Paths::DataDir(), ec);
  if (!Log::OpenFile((Paths::DataDir() / "pouty.log").string(), &logError))
    std::cerr << "pouty: no log file: " << logError << "\n";

  std::unique_ptr<ScenarioRunner> scenario;
  if (!o.scenario.empty()) {
    std::string err;
    scenario = ScenarioRunner::Load(o.scenario, &err);
    if (!scenario) {
      std::cerr << "pouty: " << err << "\n";
      return 2;
    }
    scenario->SetVariables(StoryVariables());
  }
  return o.headless ? RunHeadless(o, scenario.get()) : RunWindow(o, scenario.get());
}
