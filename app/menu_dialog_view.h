// MenuDialogView: draws the story's choice window (MenuDialog) as plain
// widgets: one button per choice in use, showing the model's text, and a
// bar for the time left of a timed choice. A tap on button i chooses i.
// A button is shown exactly while the model's button i is active, so a
// pager that hides model buttons hides them here too.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class Button;
class Image;
class Text;

class MenuDialogView : public Component {
 public:
  GameObject* panel = nullptr;  // shown while the menu is visible
  std::vector<Button*> buttons;
  std::vector<Text*> labels;
  Image* timerBar = nullptr;  // a Filled image

  // Wires the buttons' clicks to the model; call after filling `buttons`.
  void Bind();
  void OnGUI() override;
};

}  // namespace pouty
