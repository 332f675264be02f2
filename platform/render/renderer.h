// Renderer: the one drawing interface. The SDL2 backend draws for real; the
// null backend records each call so tests read what would be on screen.
//
// Coordinates are screen pixels, origin at the bottom left, y upward; the
// SDL backend flips y. A frame is BeginFrame, draw calls (clipped to the
// innermost PushClip), then Present, which the window loop calls after the
// engine's frame so screenshots can read the finished picture first.
//
// Text is drawn one line at a time; TextLayout (text_layout.h) wraps and
// aligns with the backend's own metrics, so headless layout and the window
// agree on where lines break as far as the metrics do. A pixel size with
// kHeavy added asks for the heavier face (headings and numbers); every text
// call and cache keys on the size, so the weight travels with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/render/picture.h"
#include "platform/render/render_types.h"

namespace pouty {

class Renderer {
 public:
  static constexpr int kHeavy = 1 << 16;
  static constexpr int PixelsOf(int size) { return size & (kHeavy - 1); }
  static constexpr bool IsHeavy(int size) { return (size & kHeavy) != 0; }

  virtual ~Renderer() = default;

  virtual void BeginFrame(Color clear) = 0;
  virtual void FillRect(const RectF& r, Color color, float cornerRadius = 0) = 0;
  virtual void DrawPicture(const Picture& picture, const RectF& dst, Color tint, const DrawOptions& options = {}) = 0;
  // Corner colours in the order bottom-left, top-left, top-right, bottom-right.
  virtual void DrawGradient(const RectF& r, const Color corners[4]) = 0;
  // One line of UTF-8 text whose top-left corner is at `topLeft`.
  virtual void DrawTextLine(std::string_view utf8, int pixelSize, Vector2 topLeft, Color color) = 0;
  virtual float MeasureText(std::string_view utf8, int pixelSize) = 0;
  virtual float LineHeight(int pixelSize) = 0;
  // A batch of triangles, three vertices each, in one call: thousands of
  // particles cost one draw. `picture` may be null (plain colours).
  virtual void DrawTriangles(const Picture* picture, const Vertex* vertices, size_t count) = 0;
  virtual void PushClip(const RectF& r) = 0;
  virtual void PopClip() = 0;
  // The calls between these draw one layer (a puppet of many parts) that a
  // backend may compose once into a picture of `bounds` and reuse while the
  // calls, taken relative to `bounds`, stay the same: a layer that only
  // moves or stretches a little costs one picture. What falls outside
  // `bounds` may be cut off. Layers do not nest.
  virtual void BeginLayer(const RectF& bounds) { (void)bounds; }
  virtual void EndLayer() {}
  virtual void Present() = 0;
  // PNG of the frame drawn so far. False (with a reason) when there are no pixels.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
  // Size of what is drawn on, in pixels.
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;

  // The renderer drawing this process's frames (nullptr: nothing draws).
  static Renderer* Current();
  static void Install(Renderer* renderer);
};

}  // namespace pouty
