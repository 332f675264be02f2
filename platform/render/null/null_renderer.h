// NullRenderer: the headless backend. Draws nothing and records every call
// of the last frame, so tests can ask what would be on screen. Text metrics
// are simple and fixed (every character half the pixel size wide, lines 1.2
// times the size), which keeps layout results the same on every machine.
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace pouty {

class NullRenderer : public Renderer {
 public:
  struct Call {
    enum class Kind { Rect, Picture, Gradient, Text, Triangles } kind;
    RectF rect;          // destination; for text: x, y = top-left, w = width, h = line height
    Color color;
    std::string text;    // the line, or the picture's name
    RectF clip;          // the clip in force (the whole output when none)
    DrawOptions options;
    size_t vertices = 0;  // Triangles: how many; rect: their bounds
  };

  explicit NullRenderer(int width = 1280, int height = 720) : w_(width), h_(height) {}
  void Resize(int width, int height) { w_ = width; h_ = height; }

  void BeginFrame(Color clear) override;
  void FillRect(const RectF& r, Color color, float cornerRadius) override;
  void DrawPicture(const Picture& picture, const RectF& dst, Color tint, const DrawOptions& options) override;
  void DrawGradient(const RectF& r, const Color corners[4]) override;
  void DrawTextLine(std::string_view utf8, int pixelSize, Vector2 topLeft, Color color) override;
  float MeasureText(std::string_view utf8, int pixelSize) override;
  float LineHeight(int pixelSize) override;
  void DrawTriangles(const Picture* picture, const Vertex* vertices, size_t count) override;
  void PushClip(const RectF& r) override;
  void PopClip() override;
  void Present() override { ++presented_; }
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  int outputWidth() const override { return w_; }
  int outputHeight() const override { return h_; }

  const std::vector<Call>& calls() const { return calls_; }
  Color clearColor() const { return clear_; }
  int framesBegun() const { return begun_; }
  int presented() const { return presented_; }
  // Texts drawn this frame, line by line.
  std::vector<std::string> texts() const;

 private:
  RectF CurrentClip() const;
  int w_, h_;
  std::vector<Call> calls_;
  std::vector<RectF> clips_;
  Color clear_{};
  int begun_ = 0, presented_ = 0;
};

}  // namespace pouty
