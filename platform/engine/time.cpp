/*
 * Most readings go through T(), which picks the current engine's TimeState, or a constant idle one
 * when no engine is current, so they can be read at any moment. Wall-clock time is separate: it
 * comes from the system unless a pinned value replaces it.
 */
#include "platform/engine/time.h"

#include <chrono>

#include "platform/engine/engine.h"

namespace pouty {
namespace {
std::optional<int64_t> g_unix;
// Taken during static initialization, so realtimeSinceStartup counts from about program load.
const auto g_start = std::chrono::steady_clock::now();
const TimeState g_idle{};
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
  // Negative scales become 0. With no current engine the call has no effect, as the idle state is
  // constant.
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
  if (g_unix) *g_unix += s;
}

}  // namespace pouty
