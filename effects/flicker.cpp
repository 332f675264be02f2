/*
 * Turns the time since a fade began into a colour between two neighbouring entries and writes it
 * to the image every frame.
 */
#include "effects/flicker.h"

#include "platform/engine/time.h"
#include "platform/ui/image.h"

namespace pouty {

Color FlickerTimer::Advance(const std::vector<Color>& colors, double now, float cooldown, Color current) {
  if (colors.empty()) return current;
  int n = static_cast<int>(colors.size());
  // The list may have become shorter since the last call, and id outlives restarts.
  if (id >= n) id = 0;
  double span = nextTime - startTime;
  float t = span > 0 ? static_cast<float>((now - startTime) / span) : 1.f;
  // The fade starts from the entry before id, wrapping round: with three colours, id 0 fades from
  // entry 2 to entry 0.
  const Color& from = colors[static_cast<size_t>(id == 0 ? n - 1 : id - 1)];
  Color c = Color::Lerp(from, colors[static_cast<size_t>(id)], t);
  if (t >= 1) {
    Restart(now, cooldown);
    id = (id + 1) % n;
  }
  return c;
}

void Flicker::Start() { timer_.Restart(Time::time(), Cooldown); }

void Flicker::Update() {
  if (!Image) return;
  Image->color = timer_.Advance(Colors, Time::time(), Cooldown, Image->color);
}

}  // namespace pouty
