// Selectable: the shared part of controls the player presses (button,
// slider, toggle, input field): whether it is interactable, and the tint of
// its target graphic for the normal, highlighted (pointer over it), pressed
// and disabled states, applied every UI pass.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/graphic.h"

namespace pouty {

class Selectable : public Component, public PointerReceiver {
 public:
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // default: the Graphic on this object
  ColorBlock colors;

  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  Color StateColor() const;

  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override;
  void OnGUI() override;

 protected:
  Graphic* Target();

 private:
  bool hovered_ = false, pressed_ = false;
};

}  // namespace pouty
