// InputField: a one-line text entry. A tap selects it; while selected it
// takes the text the player types (Input::inputString, which the window
// fills from SDL's text input, so any keyboard layout works), Backspace
// removes the last character, Return ends the edit (onEndEdit) and
// deselects. textComponent shows the text (with a caret while editing);
// placeholder shows while it is empty and not being edited.
#pragma once

#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace pouty {

class Text;

class InputField : public Selectable {
 public:
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  int characterLimit = 0;  // characters, 0: no limit
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  bool isFocused() const;
  // True while some input field is selected: the window turns on text input.
  static bool TextInputWanted();

  void Update() override;
  void OnGUI() override;

 private:
  std::string text_;
  bool wasFocused_ = false;
};

}  // namespace pouty
