#include "platform/engine/frame_pacer.h"

#include <algorithm>

namespace pouty {

void FramePacer::FrameDone(double frameStart, bool hadInput, bool changedScreen) {
  frameStart_ = frameStart;
  if (hadInput) lastInput_ = frameStart;
  changed_ = changedScreen;
  if (!changedScreen) return;
  if (frameStart - lastChange_ < busyWindow) busyUntil_ = frameStart + busyWindow;
  lastChange_ = frameStart;
}

bool FramePacer::quiet() const {
  return !changed_ && frameStart_ - lastInput_ >= idleAfter && frameStart_ >= busyUntil_;
}

double FramePacer::WaitSeconds(double now, double dueIn, bool framesWanted) const {
  const double step = framesWanted || !quiet() ? period : idlePeriod;
  // Timed work never waits for a quiet frame; it may still not come sooner
  // than a full frame would.
  const double next = frameStart_ + std::min(step, std::max(dueIn, period));
  return std::max(0.0, next - now);
}

}  // namespace pouty
