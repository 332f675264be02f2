// ColorPicker: picks a colour by hue (the bar at the right) and saturation /
// value (the square at the left), with an optional row of preset swatches
// along the bottom. Every change (a press, a drag, a preset tap, or
// AssignColor from code) is reported through onValueChanged, presetting
// included, so a shop can show the price as soon as it opens.
#pragma once

#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class ColorPicker : public Graphic, public PointerReceiver {
 public:
  std::vector<Color> presets;
  UiEvent<Color> onValueChanged;

  Color CurrentColor() const { return color_; }
  void AssignColor(Color c);
  float hue() const { return h_; }
  float saturation() const { return s_; }
  float value() const { return v_; }
  void SetHsv(float h, float s, float v);

  static Color HsvToRgb(float h, float s, float v, float a = 1);
  static void RgbToHsv(Color c, float* h, float* s, float* v);

  // Screen areas of the parts.
  RectF SquareRect();
  RectF HueRect();
  RectF PresetRect(size_t i);

  bool receivesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void Draw(Renderer& r) override;

 private:
  enum class Part { None, Square, Hue, Preset };
  void PickAt(Vector2 p, Part part);
  void Report();
  float h_ = 0, s_ = 1, v_ = 1;
  Color color_ = Color(1, 0, 0, 1);
  Part dragging_ = Part::None;
};

}  // namespace pouty
