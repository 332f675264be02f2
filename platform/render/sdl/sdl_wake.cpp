#include "platform/render/sdl/sdl_wake.h"

#include <SDL.h>

#include <cmath>

namespace pouty {

uint32_t WakeEventType() {
  static const uint32_t type = SDL_RegisterEvents(1);
  return type;
}

void PostWakeEvent() {
  if (!SDL_WasInit(SDL_INIT_EVENTS) || WakeEventType() == static_cast<uint32_t>(-1)) return;
  SDL_Event e{};
  e.type = WakeEventType();
  SDL_PushEvent(&e);
}

bool WaitForEvent(double seconds) {
  // Rounded up: waking a hair early would only step a frame with nothing due.
  const int ms = seconds > 0 ? static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000)) : 0;
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

}  // namespace pouty
