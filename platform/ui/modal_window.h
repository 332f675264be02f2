// ModalWindow: makes its object a pop-up window. While it is open the
// screen behind it is dimmed and every tap outside it lands on the dim
// (ModalBackdrop), it is drawn above the other widgets of its canvas, and
// Esc (the phone's Back) closes the window opened last, one per press, and
// its buttons wait a moment before they take taps.
// Screens and views below ask AnyOpen() before they act on keys.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class GameObject;

class ModalWindow : public Component {
 public:
  // Brought to the front of its siblings when the window opens: the window
  // itself unless it lives inside a view's own full-screen root.
  GameObject* raise = nullptr;
  // How Esc closes it (default: deactivate the window's object).
  std::function<void()> onClose;
  // A tap on the dim outside it (default: nothing; the tap is only taken).
  std::function<void()> onOutsideTap;
  // Its buttons ignore taps this long after it opens (a window that pops up
  // under a finger tapping through dialogue must not be answered by it);
  // buttons that set their own guard keep it.
  float inputGuardSeconds = 0.3f;
  // The dim's colour, when a window wants what is behind it kept in view
  // (unset: the usual dim).
  std::optional<Color> backdropColor;
  // Called whenever any modal window opens (the game's whoosh).
  static inline std::function<void()> anyOpen;

  void Close();
  bool isTop() const;
  static bool AnyOpen();
  // True once a frame when Esc went down and no window or other handler has
  // taken it yet, and takes it: every Esc handler asks this, so one press
  // never both closes one thing and opens another.
  static bool TakeEscape();
  // Open windows, oldest first.
  static const std::vector<ModalWindow*>& Open();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace pouty
