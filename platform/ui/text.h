// Text: a UTF-8 label in its rectangle: font size in canvas units, colour,
// alignment, wrapping (or one long line), line spacing. Outline components on
// the same object draw behind it. The font is the one the renderer backend
// opened (a Cyrillic-capable system font).
//
// Best fit (resizeTextForBestFit) shrinks the text from fontSize down to
// resizeTextMinSize until it fits its rectangle, wrapping as it goes; the
// labels of every screen use it, because Russian runs a quarter longer than
// English. `heavy` draws with the heavier face: headings and numbers.
#pragma once

#include <string>
#include <string_view>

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
  bool heavy = false;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  // The font size in screen pixels at the current canvas scale.
  int PixelSize();
  // The pixel size it draws `text` at: PixelSize(), or with best fit the
  // largest size down to the minimum at which it fits.
  int DrawPixelSize(Renderer& r);
  // The font size in canvas units at which `s` fits the rectangle, between
  // resizeTextMinSize and fontSize (the minimum when even that does not fit).
  int FitFontSize(Renderer& r, std::string_view s);
  // Whether `s` fits the rectangle at canvas size `units`.
  bool FitsAt(Renderer& r, std::string_view s, int units);
  void Draw(Renderer& r) override;

 private:
  std::string fitText_;
  RectF fitBox_{};
  float fitScale_ = 0;
  int fitFor_ = -1, fitPixels_ = 0;
};

}  // namespace pouty
