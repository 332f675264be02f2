/*
 * Serves the game's clocks and turns clock text into a pinned time. Frame and step values are read
 * from the current engine's state on each call, while the pinned second, the pinned UTC offset and
 * the count of real-time waits are process-wide variables that do not belong to an engine.
 * PinClock hands its text to ParseClockReading and stores both results; UnixTime then returns the
 * same second until it is moved or unpinned, and LocalTime applies the offset.
 */
#include "platform/engine/time.h"

#include <atomic>
#include <cctype>
#include <chrono>

#include "platform/engine/engine.h"

namespace pouty {
namespace {
std::optional<int64_t> g_unix;
std::optional<int> g_offset;
// A count rather than a flag, so overlapping waits work: the pending state ends when the last
// RealTimeWait is destroyed.
std::atomic<int> g_realTimeWaits{0};
const auto g_start = std::chrono::steady_clock::now();
const TimeState g_idle{};
// Falls back to a default TimeState when no engine is current, so the getters need no null check.
const TimeState& T() {
  Engine* e = Engine::Current();
  return e ? e->time() : g_idle;
}
}  // namespace

double Time::time() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
double Time::unscaledTime() { return T().unscaledTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) {
  if (Engine* e = Engine::Current()) e->time().timeScale = s < 0 ? 0 : s;
}
int64_t Time::frameCount() { return T().frameCount; }

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

int64_t Time::UnixTime() {
  if (g_unix) return *g_unix;
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
void Time::SetUnixTime(std::optional<int64_t> pinned) { g_unix = pinned; }
void Time::AdvanceUnixTime(int64_t s) {
  // Without a pin there is nothing to move, so the call has no effect.
  if (g_unix) *g_unix += s;
}
bool Time::UnixTimePinned() { return g_unix.has_value(); }

bool Time::RealTimeWaitPending() { return g_realTimeWaits.load() > 0; }
RealTimeWait::RealTimeWait() { ++g_realTimeWaits; }
RealTimeWait::~RealTimeWait() { --g_realTimeWaits; }
void Time::SetUtcOffset(std::optional<int> seconds) { g_offset = seconds; }

std::tm Time::LocalTime(int64_t unixTime) {
  std::tm out{};
  if (g_offset) {
    // Shifting first and then reading the result as UTC gives local fields without the machine's
    // zone: 14:30 UTC plus 28800 seconds reads as 22:30.
    std::time_t shifted = static_cast<std::time_t>(unixTime + *g_offset);
    gmtime_r(&shifted, &out);
    return out;
  }
  std::time_t t = static_cast<std::time_t>(unixTime);
  if (!localtime_r(&t, &out)) gmtime_r(&t, &out);
  return out;
}

bool Time::PinClock(std::string_view text, std::string* error) {
  if (text.empty()) {
    g_unix.reset();
    g_offset.reset();
    return true;
  }
  auto reading = ParseClockReading(text, error);
  // Both pins are set only after the whole text has parsed, so malformed text leaves the earlier
  // pins as they were.
  if (!reading) return false;
  g_unix = reading->unixTime;
  g_offset = reading->utcOffset;
  return true;
}

std::optional<ClockReading> ParseClockReading(std::string_view text, std::string* error) {
  size_t at = 0;
  auto fail = [&](const char* why) -> std::optional<ClockReading> {
    if (error) {
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chained
      // string additions at -O2.
      error->assign(1, '\'');
      error->append(text);
      error->append("' is not a date-time with its UTC offset like 2026-03-10T22:30:00+08:00 (");
      error->append(why);
      error->push_back(')');
    }
    return std::nullopt;
  };
  // Exactly `digits` digits, or nothing.
  auto number = [&](int digits) -> std::optional<int> {
    // `at` moves only on success, and the length test comes first so that the loop cannot read
    // past the end.
    if (at + static_cast<size_t>(digits) > text.size()) return std::nullopt;
    int v = 0;
    for (int i = 0; i < digits; ++i) {
      char c = text[at + static_cast<size_t>(i)];
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      v = v * 10 + (c - '0');
    }
    at += static_cast<size_t>(digits);
    return v;
  };
  auto take = [&](char c) {
    if (at < text.size() && text[at] == c) return ++at, true;
    return false;
  };
  auto y = number(4);
  if (!y || !take('-')) return fail("the date is YYYY-MM-DD");
  auto mo = number(2);
  if (!mo || !take('-')) return fail("the date is YYYY-MM-DD");
  auto d = number(2);
  if (!d) return fail("the date is YYYY-MM-DD");
  if (!take('T') && !take(' ')) return fail("a T separates the date and the time");
  auto h = number(2);
  if (!h || !take(':')) return fail("the time is HH:MM or HH:MM:SS");
  auto mi = number(2);
  if (!mi) return fail("the time is HH:MM or HH:MM:SS");
  int sec = 0;
  if (take(':')) {
    auto s = number(2);
    if (!s) return fail("the time is HH:MM or HH:MM:SS");
    sec = *s;
  }
  int offset = 0;
  if (take('Z')) {
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int sign = text[at++] == '-' ? -1 : 1;
    auto oh = number(2);
    if (!oh) return fail("the offset is +HH:MM, -HH:MM or Z");
    int om = 0;
    // The colon's result is ignored and the minutes may be absent, so "+08", "+0800" and "+08:00"
    // all give 28800.
    take(':');
    if (at < text.size()) {
      auto m = number(2);
      if (!m) return fail("the offset is +HH:MM, -HH:MM or Z");
      om = *m;
    }
    // The total is checked too, since 14 hours alone would let +14:30 through: 870 minutes is over
    // the limit of 840.
    if (*oh > 14 || om > 59 || *oh * 60 + om > 14 * 60) return fail("offsets run from -14:00 to +14:00");
    offset = sign * (*oh * 3600 + om * 60);
  } else {
    return fail(at == text.size() ? "the UTC offset is missing" : "unexpected text after the time");
  }
  if (at != text.size()) return fail("unexpected text after the offset");
  using namespace std::chrono;
  year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Two digits can still spell an impossible date such as 2026-02-30, so the calendar check comes
  // before the conversion to days.
  if (!date.ok()) return fail("no such day");
  if (*h > 23 || *mi > 59 || sec > 59) return fail("no such time of day");
  int64_t days = sys_days(date).time_since_epoch().count();
  ClockReading r;
  r.utcOffset = offset;
  // East is positive, so the offset is subtracted to reach UTC: 2026-03-10T22:30:00+08:00 is day
  // 20522, giving 1773100800 + 81000 - 28800 = 1773153000.
  r.unixTime = days * 86400 + *h * 3600 + *mi * 60 + sec - offset;
  return r;
}

}  // namespace pouty
