// Flicker: the colour of a UI image fades from one entry of `Colors` to the
// next, each fade lasting `Cooldown` seconds, round and round. The timer
// starts when the component starts. FlickerTimer is the shared clockwork
// (FlickerSprite uses it for scene sprites).
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Image;

struct FlickerTimer {
  int id = 0;  // the entry being approached; kept across restarts
  double startTime = 0, nextTime = 0;

  void Restart(double now, float cooldown) {
    startTime = now;
    nextTime = now + cooldown;
  }
  // The colour for `now`; advances to the next entry once a fade is over.
  // A fade of zero length is over at once. Without colours: `current`.
  Color Advance(const std::vector<Color>& colors, double now, float cooldown, Color current);
};

class Flicker : public Component {
 public:
  pouty::Image* Image = nullptr;
  std::vector<Color> Colors;
  float Cooldown = 1.4f;

  void Start() override;
  void Update() override;
  int id() const { return timer_.id; }

 private:
  FlickerTimer timer_;
};

}  // namespace pouty
