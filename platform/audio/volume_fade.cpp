/*
 * Interpolates a volume linearly between two levels; seconds_ above 0 marks a running fade.
 */
#include "platform/audio/volume_fade.h"

#include <algorithm>

namespace pouty {

void VolumeFade::Start(float volume, float seconds) {
  volume = std::clamp(volume, 0.f, 1.f);
  if (seconds <= 0) {
    volume_ = from_ = to_ = volume;
    seconds_ = 0;
    return;
  }
  from_ = volume_;
  to_ = volume;
  seconds_ = seconds;
  elapsed_ = 0;
}

bool VolumeFade::Tick(float dt) {
  if (seconds_ <= 0) return false;
  elapsed_ += dt;
  if (elapsed_ >= seconds_) {
    volume_ = to_;
    seconds_ = 0;
  } else {
    // From 1 to 0 over 2 s, the volume at 0.5 s is 0.75.
    volume_ = from_ + (to_ - from_) * (elapsed_ / seconds_);
  }
  return true;
}

}  // namespace pouty
