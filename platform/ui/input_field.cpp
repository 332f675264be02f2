/*
 * Edits the text of the field the UI system has selected. Update turns key input into a new string
 * and hands it to SetText, which trims it and reports changes; OnGUI then mirrors the result into
 * the text and placeholder widgets. wasFocused_ lets Update notice that focus has gone and end the
 * edit once.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/render/text_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace pouty {
bool InputField::isFocused() const {
  UiSystem* ui = UiSystem::Current();
  return ui && ui->selected() == gameObject() && interactable && isActiveAndEnabled();
}

bool InputField::TextInputWanted() {
  UiSystem* ui = UiSystem::Current();
  if (!ui || !ui->selected()) return false;
  auto* f = ui->selected()->GetComponent<InputField>();
  return f && f->isFocused();
}

void InputField::SetText(std::string t) {
  if (characterLimit > 0) {
    std::string cut;
    size_t n = 0;
    // n counts characters while i counts bytes, so the limit does not split a multi-byte
    // character.
    for (size_t i = 0; i < t.size() && n < static_cast<size_t>(characterLimit); ++n) {
      size_t len = TextLayout::CharLength(t, i);
      cut.append(t, i, len);
      i += len;
    }
    t = std::move(cut);
  }
  // Unchanged text raises no event, which lets Update call this on every focused frame.
  if (t == text_) return;
  text_ = std::move(t);
  onValueChanged.Invoke(text_);
}

void InputField::Update() {
  bool focused = isFocused();
  if (!focused) {
    if (wasFocused_) onEndEdit.Invoke(text_);
    wasFocused_ = false;
    return;
  }
  wasFocused_ = true;
  std::string t = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !t.empty()) {
    // Back up to the first byte of the last UTF-8 character.
    size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.erase(i);
  }
  // Drops control characters below 0x20 and keeps bytes from 0x80 up, which are parts of UTF-8
  // characters.
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20 || (static_cast<unsigned char>(c) & 0x80)) t.push_back(c);
  SetText(std::move(t));  // over the limit, what fits is kept
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (UiSystem* ui = UiSystem::Current()) ui->SetSelected(nullptr);
    // Cleared here so that the next Update does not take the lost selection for a second end of
    // the edit.
    wasFocused_ = false;
    onEndEdit.Invoke(text_);
  }
}

void InputField::OnGUI() {
  Selectable::OnGUI();
  bool focused = isFocused();
  if (textComponent) {
    // The caret shows for the first half of each second, and only in the widget; text_ never
    // contains it.
    bool caret = focused && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
    textComponent->text = caret ? text_ + "|" : text_;
  }
  if (placeholder) placeholder->SetEnabled(text_.empty() && !focused);
}

}  // namespace pouty
