// GradientFill: a rectangle shaded between four corner colours (backdrops).
// `colors` are bottom-left, top-left, top-right, bottom-right. Edits to
// `colors` show after Refresh(), which is how scripts animating it say a
// batch of changes is complete.
#pragma once

#include <array>

#include "platform/ui/graphic.h"

namespace pouty {

class GradientFill : public Graphic {
 public:
  std::array<Color, 4> colors{Color::White(), Color::White(), Color::White(), Color::White()};
  void Refresh() { shown_ = colors; }
  const std::array<Color, 4>& shownColors() const { return shown_; }
  void Awake() override { Refresh(); }
  void Draw(Renderer& r) override;

 private:
  std::array<Color, 4> shown_{Color::White(), Color::White(), Color::White(), Color::White()};
};

}  // namespace pouty
