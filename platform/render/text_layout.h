// TextLayout: breaks a text into lines that fit a width and places them in a
// box by a TextAnchor. Explicit newlines always break; words wrap at spaces,
// a word longer than the line is broken between characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render_types.h"

namespace pouty {

class Renderer;

struct TextLine {
  std::string text;
  Vector2 topLeft;  // screen pixels
  float width = 0;
};

class TextLayout {
 public:
  // maxWidth <= 0: no wrapping.
  static std::vector<std::string> Wrap(Renderer& r, std::string_view text, int pixelSize, float maxWidth);
  static std::vector<TextLine> Place(Renderer& r, std::string_view text, int pixelSize, const RectF& box,
                                     TextAnchor anchor, bool wrap, float lineSpacing = 1.f);
  // Length in bytes of the UTF-8 character starting at s[i] (1 for bad bytes).
  static size_t CharLength(std::string_view s, size_t i);
};

}  // namespace pouty
