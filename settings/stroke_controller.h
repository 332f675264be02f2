// StrokeController: the text-outline switch. "stroke" (0..3, DefaultStroke
// when unset) is the outline width of Texts: 0 removes their outline
// effects; a width w gives each text white outlines (two are added where it
// has none), the first offset by (-w, -w) and the others by (w, w), opaque
// except on texts whose object name contains "Story", which fade with the
// text. The switch cycles 0, 1, 2, 3, 0.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Text;

class StrokeController : public Component {
 public:
  static constexpr int kWidest = 3;
  std::vector<Text*> Texts;
  int DefaultStroke = 0;

  int currentStroke() const { return currentStroke_; }
  void Apply(int width);
  void OnChagneStroke();
  void Awake() override;

 private:
  int currentStroke_ = 0;
};

}  // namespace pouty
