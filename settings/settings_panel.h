// SettingsPanel: the layout and the keyboard of a settings window (the
// player's settings, the developer panel, a confirmation).
//
// Rows stack in one column in a portrait window and in `landscapeColumns`
// side by side in a landscape one; the panel takes the size they need
// (title above, `bottom` units of buttons below) and shrinks to fit the
// canvas, so a large interface scale cannot push it off the screen. A row's
// value text is refreshed every UI pass from its format function.
//
// Keys, while its window is the top pop-up and no text field is being
// typed in: Up/Down (W/S, Tab) move the focus over `items`, Left/Right (A/D)
// move a slider a twentieth of its range (toward a larger interface on the
// reversed size slider) or flip a toggle, Enter/Space press a button, flip a
// toggle or start typing into a field. Esc is the window's own (ModalWindow).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class RectTransform;
class Selectable;
class Text;

class SettingsPanel : public Component {
 public:
  struct Row {
    RectTransform* rect = nullptr;
    Text* value = nullptr;
    std::function<std::string()> format;
  };
  std::vector<Row> rows;
  std::vector<Selectable*> items;
  int landscapeColumns = 2;
  float rowWidth = 900, rowHeight = 96, gap = 8, columnGap = 60, margin = 50;
  float top = 170, bottom = 200;

  int focus() const { return focus_; }
  Selectable* focused() const;
  void SetFocus(int index);
  // The focus marks behind each item; call once `items` is filled.
  void BuildMarks();
  // One keyboard step on a control: a slider moves by `direction` twentieths,
  // a toggle flips.
  static void Step(Selectable* control, int direction);
  // Enter on a control.
  static void Press(Selectable* control);

  void OnEnable() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Layout();
  void ShowFocus();
  int focus_ = 0;
  std::vector<GameObject*> marks_;
};

}  // namespace pouty
