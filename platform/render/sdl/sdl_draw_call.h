// SdlDrawCall: one call of a recorded frame (a clear, a rectangle, a
// picture, a gradient, a text line, a batch of triangles, a clip change, or
// a layer holding calls of its own). Frames are compared call for call; DirtyArea finds where one
// frame differs from the last, so the renderer draws that area only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/render_types.h"

namespace pouty {

struct SdlDrawCall {
  enum class Kind { Clear, Rect, Picture, Gradient, Text, PushClip, PopClip, Layer, Triangles } kind;
  explicit SdlDrawCall(Kind k) : kind(k) {}
  RectF rect{};
  Color color{};
  Color corners[4]{};
  float radius = 0;
  DrawOptions options{};
  std::shared_ptr<const Picture> picture;  // kept alive until the frame is drawn
  std::string text;
  int size = 0;
  std::shared_ptr<std::vector<SdlDrawCall>> inner;  // a layer's calls
  std::shared_ptr<const std::vector<Vertex>> mesh;  // a batch of triangles (sdl_triangles.cpp)
  bool operator==(const SdlDrawCall& o) const;
};

// The screen area (whole pixels, inside width x height) where `now` differs
// from `last`, empty when they are the same; false when the frames cannot be
// compared call for call (a new clear colour or clip structure), so the
// whole frame must be drawn. Calls shown or hidden between frames count by
// their own area. `bounds` gives the area a call covers.
bool DirtyArea(const std::vector<SdlDrawCall>& now, const std::vector<SdlDrawCall>& last,
               const std::function<RectF(const SdlDrawCall&)>& bounds, int width, int height, RectF* area);

}  // namespace pouty
