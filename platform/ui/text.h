// Text: a UTF-8 label in its rectangle: font size in canvas units, colour,
// alignment, wrapping (or one long line), line spacing. Outline components on
// the same object draw behind it. The font is the one the renderer backend
// opened (a Cyrillic-capable system font).
#pragma once

#include <string>

#include "platform/render/render_types.h"
#include "platform/ui/graphic.h"

namespace pouty {

class Text : public Graphic {
 public:
  Text() { color = Color::Hex(0x2b2230); }
  std::string text;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.f;

  // The font size in screen pixels at the current canvas scale.
  int PixelSize();
  void Draw(Renderer& r) override;
};

}  // namespace pouty
