// SdlWake: ends the window loop's sleep between frames from any thread. A
// quiet game sleeps by waiting for the window's next event, so a worker
// that finished something the next frame should show (a picture
// rasterised) posts a wake-up event, and the wait returns on it as on a
// tap. The event carries nothing; the window's pump drops it.
#pragma once

#include <cstdint>

namespace pouty {

// Safe from any thread once SDL's event queue is up; does nothing before.
void PostWakeEvent();
uint32_t WakeEventType();
// Blocks until an event is queued or `seconds` pass; true when one is
// there (it stays queued for the pump).
bool WaitForEvent(double seconds);

}  // namespace pouty
