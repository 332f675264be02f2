// ScenarioRunner: plays a scenario file (a YAML list of steps) against the
// running game, headless or in a window, one step after another, and stops
// at the first unmet expectation with the file and line of that step.
//
// Steps (one key each; the value as shown):
//   wait: 1.5                       game seconds
//   wait_frames: 10
//   tap: Main/HUD/Settings          an object by its path from the scene root
//   tap_text: "Settings"            a visible text (widget or world text)
//   swipe: {from: [0.8, 0.5], to: [0.2, 0.5], frames: 8}   viewport 0..1
//   swipe: {on: Main/HUD/Slider, by: [0.3, 0]}   from an object's centre
//   key: F11                        pressed, then released a frame later
//   key: {name: RightArrow, hold: 1.5}   held down for 1.5 game seconds
//   type: "Привет"                  text as the keyboard would send it
//   set: {variable: main.totalBalance, value: 100}
//   run: services.SignIn            starts a block of a flowchart
//   expect: {variable: main.totalBalance, equals: 100, timeout: 5}
//   expect_log: "started"           or {text: "...", timeout: 2}
//   expect_text: "Taps: 2"          a visible text, waiting like expect_log
//                                   ({text: "80%", under: Main/UI/Settings/Volume}:
//                                   one shown under that object)
//   expect_active: Main/UI/Choices/Box   an object active in the scene, waiting
//                                   (or {path: ..., timeout: 5}): steps that
//                                   read the same in every language
//   expect_layout: Main/UI          nothing under it has text out of its box,
//                                   overlapping buttons or parts cut off; a
//                                   list ([Main/UI, Main/BannerCanvas]) is
//                                   checked as one screen
//   screenshot: room.png            a file name: goes to <data>/screenshots/
//   resize: [720, 1280]
//   clock: "2026-03-10T22:30:00+08:00"   pins the device clock and zone
//   clock: {advance: 3600}          moves it on (seconds), or {advance_days: 1}
//   quit                            ends the run successfully here
// Taps go through hit testing like a player's finger (down at the centre,
// up the next frame). A tap waits (up to the timeout) until its target is
// there, laid out, has stayed in place for a frame and is what takes a
// press at its centre: a text is tapped through the widget that shows it. A
// target still missing or covered then fails the step, as does a press that
// reached another object.
// Expectations wait up to `timeout` game seconds (setting scenario_timeout,
// 5 by default). A log expectation matches lines logged since the run began,
// after the line matched by the previous log expectation.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace pouty {

// How the runner reaches story variables ("main.totalBalance" is variable
// totalBalance of flowchart main). Unset: variable steps fail, saying so.
struct ScenarioVariables {
  std::function<std::optional<std::string>(const std::string& flowchart, const std::string& name, std::string* error)> get;
  std::function<bool(const std::string& flowchart, const std::string& name, const std::string& value, std::string* error)> set;
  // Starts `block` of `flowchart`; false with the reason when it cannot.
  std::function<bool(const std::string& flowchart, const std::string& block, std::string* error)> run;
};

// What only the host (window or headless loop) can do.
struct ScenarioHost {
  std::function<bool(const std::string& path, std::string* error)> screenshot;
  std::function<void(int width, int height)> resize;
};

// Where a scenario's screenshot named `name` goes: the screenshots folder
// under the data folder, by file name only, so a scenario cannot write
// elsewhere ("../x.png", "/tmp/x.png" and "a/b.png" are refused).
std::optional<std::filesystem::path> ScreenshotPath(const std::filesystem::path& dataDir, const std::string& name,
                                                    std::string* error);

// Largest scenario file read.
inline constexpr size_t kMaxScenarioBytes = 1u << 20;

class ScenarioRunner {
 public:
  ~ScenarioRunner();
  ScenarioRunner(ScenarioRunner&&) noexcept;
  // Reads and checks the whole file first; nullopt with `error` (file:line:
  // reason) when a step is malformed.
  static std::unique_ptr<ScenarioRunner> Load(const std::string& path, std::string* error);
  static std::unique_ptr<ScenarioRunner> FromText(const std::string& text, const std::string& name, std::string* error);

  void SetHost(ScenarioHost host);
  void SetVariables(ScenarioVariables vars);

  // Before each engine frame: queues the input of the current step.
  void BeforeFrame();
  // After the frame was drawn, before it is presented.
  void AfterFrame();

  // Game seconds the current step can go without a frame: what is left of
  // a wait; 0 for a step that acts or checks on every frame.
  double quietFor() const;

  bool done() const;
  bool failed() const;
  // 0 when every step passed, 1 on the first failure.
  int exitCode() const { return failed() ? 1 : 0; }
  const std::string& failure() const;

 private:
  struct Impl;
  explicit ScenarioRunner(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace pouty
