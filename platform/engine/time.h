// Time: the engine's clocks as the game reads them. Inside FixedUpdate,
// time() and deltaTime() give the fixed step's values, as such engines do.
// UnixTime() is the device clock in seconds, which tests can pin.
#pragma once

#include <cstdint>
#include <optional>

namespace pouty {

class Time {
 public:
  static double time();
  static float deltaTime();
  static float fixedDeltaTime();
  static double unscaledTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  // Monotonic real seconds since the process started; network deadlines use it.
  static double realtimeSinceStartup();

  static int64_t UnixTime();
  static void SetUnixTime(std::optional<int64_t> pinned);  // nullopt: the real clock
  static void AdvanceUnixTime(int64_t seconds);            // pinned clocks only
};

}  // namespace pouty
