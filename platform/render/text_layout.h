// TextLayout: breaks a text into lines that fit a width and places them in a
// box by a TextAnchor. Explicit newlines always break; words wrap at spaces,
// a word longer than the line is broken between characters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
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
  // Whether `text` at `pixelSize` stays inside `box`: every row within its
  // width and all rows within its height.
  static bool Fits(Renderer& r, std::string_view text, int pixelSize, const RectF& box, bool wrap,
                   float lineSpacing = 1.f);
  // The largest size from maxSize down to minSize at which the text fits;
  // minSize when none does (the caller pages or clips what is left).
  static int FitSize(Renderer& r, std::string_view text, int maxSize, int minSize, const RectF& box, bool wrap,
                     float lineSpacing = 1.f);
  // Splits a text that does not fit the box at `pixelSize` into pages that
  // do, at spaces and newlines where it can. Each page is [begin, end) in
  // bytes of `text`, together covering all of it in order.
  static std::vector<std::pair<size_t, size_t>> Pages(Renderer& r, std::string_view text, int pixelSize,
                                                      const RectF& box, float lineSpacing = 1.f);
  // Length in bytes of the UTF-8 character starting at s[i] (1 for bad bytes).
  static size_t CharLength(std::string_view s, size_t i);
};

}  // namespace pouty
