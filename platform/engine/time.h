// Time: the engine's clocks as the game reads them. Inside FixedUpdate,
// time() and deltaTime() give the fixed step's values, as such engines do.
// UnixTime() is the device clock in seconds, which tests can pin; LocalTime()
// breaks it down by the device's time zone, or by a pinned UTC offset, so the
// hour of day and the local date are the same on every machine under a pin.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pouty {

// A wall clock written as ISO 8601 local date-time with its UTC offset,
// "2026-03-10T22:30:00+08:00" (seconds optional; Z for UTC).
struct ClockReading {
  int64_t unixTime = 0;
  int utcOffset = 0;  // seconds east of UTC
};
std::optional<ClockReading> ParseClockReading(std::string_view text, std::string* error = nullptr);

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
  static bool UnixTimePinned();
  // The zone local times are read in: nullopt is the device's own.
  static void SetUtcOffset(std::optional<int> secondsEastOfUtc);
  // `unixTime` broken down in the local zone (pinned offset or the device's).
  static std::tm LocalTime(int64_t unixTime);
  // Pins both from clock text (see ClockReading); empty text gives the
  // device clock and zone back. False with a reason for malformed text.
  static bool PinClock(std::string_view text, std::string* error = nullptr);

  // True while something waits on the real clock (a network reply): a
  // headless run then steps in real time instead of as fast as it can, so
  // game time does not race ahead of the wait.
  static bool RealTimeWaitPending();
};

// Held for as long as such a wait lasts.
class RealTimeWait {
 public:
  RealTimeWait();
  ~RealTimeWait();
  RealTimeWait(const RealTimeWait&) = delete;
  RealTimeWait& operator=(const RealTimeWait&) = delete;
};

}  // namespace pouty
