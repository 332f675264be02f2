/*
 * Drives a settings window from two separate lists: a UI pass places the rows and refreshes their
 * values, while Update moves a focus index over the items and hands the focused control to Step or
 * Press. The marks run parallel to the items, so the same index picks the highlight; when the
 * items change, the marks must be built again.
 */
#include "settings/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace pouty {

Selectable* SettingsPanel::focused() const {
  // Null when the index is out of range, which Step and Press both accept.
  return focus_ >= 0 && focus_ < static_cast<int>(items.size()) ? items[static_cast<size_t>(focus_)] : nullptr;
}

void SettingsPanel::SetFocus(int index) {
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());
  // Wraps both ways, since % keeps the sign of a negative index: with 5 items, -1 gives (-1 + 5) %
  // 5 = 4, and 5 gives 0.
  focus_ = ((index % n) + n) % n;
  ShowFocus();
}

void SettingsPanel::Step(Selectable* control, int direction) {
  if (!control || !control->interactable) return;
  if (auto* s = dynamic_cast<Slider*>(control)) {
    const bool reversed = s->direction == Slider::Direction::RightToLeft || s->direction == Slider::Direction::TopToBottom;
    // On a reversed slider Right lowers the value, so the handle still moves right: a range of
    // 1600 to 2400 steps by 40, from 1920 to 1880.
    const float step = (s->maxValue - s->minValue) / 20.f * static_cast<float>(reversed ? -direction : direction);
    s->SetValue(std::clamp(s->value() + step, s->minValue, s->maxValue));
  } else if (auto* t = dynamic_cast<Toggle*>(control)) {
    t->SetIsOn(!t->isOn());
  }
}

void SettingsPanel::Press(Selectable* control) {
  if (!control || !control->interactable) return;
  if (auto* b = dynamic_cast<Button*>(control)) {
    if (Button::anyClick) Button::anyClick();
    b->onClick.Invoke();
  } else if (auto* t = dynamic_cast<Toggle*>(control)) {
    t->SetIsOn(!t->isOn());
  } else if (auto* f = dynamic_cast<InputField*>(control)) {
    if (UiSystem* ui = UiSystem::Current()) ui->SetSelected(f->gameObject());
  }
}

void SettingsPanel::OnEnable() {
  focus_ = 0;
  ShowFocus();
}

void SettingsPanel::Update() {
  auto* modal = gameObject()->GetComponent<ModalWindow>();
  // A panel without a ModalWindow counts as being on top.
  if ((modal && !modal->isTop()) || InputField::TextInputWanted() || items.empty()) return;
  auto down = [](KeyCode a, KeyCode b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); };
  if (down(KeyCode::UpArrow, KeyCode::W)) SetFocus(focus_ - 1);
  if (down(KeyCode::DownArrow, KeyCode::S) || Input::GetKeyDown(KeyCode::Tab)) SetFocus(focus_ + 1);
  if (down(KeyCode::LeftArrow, KeyCode::A)) Step(focused(), -1);
  if (down(KeyCode::RightArrow, KeyCode::D)) Step(focused(), 1);
  if (down(KeyCode::Return, KeyCode::Space)) Press(focused());
}

void SettingsPanel::BuildMarks() {
  // Marks of an earlier call are hidden before the list forgets them, or ShowFocus could no longer
  // switch them off.
  for (GameObject* m : marks_) m->SetActive(false);
  marks_.clear();
  for (Selectable* s : items) {
      GameObject* mark = s->gameObject()->CreateChild("Focus");
      RectTransform* r = RectOf(mark);
      r->Stretch();
      r->SetOffsets({-12, -12}, {12, 12});
      // First among the siblings, so the control's other children draw over the mark.
      mark->SetSiblingIndex(0);
      auto* img = mark->AddComponent<Image>();
      img->color = Color{0.85f, 0.31f, 0.25f, 0.22f};
      img->cornerRadius = 30;
      img->raycastTarget = false;
      marks_.push_back(mark);
  }
  ShowFocus();
}

void SettingsPanel::ShowFocus() {
  for (size_t i = 0; i < marks_.size(); ++i) marks_[i]->SetActive(static_cast<int>(i) == focus_);
}

void SettingsPanel::Layout() {
  // A panel without rows keeps the size and scale its builder gave it.
  if (rows.empty()) return;
  const int n = static_cast<int>(rows.size());
  const int cols = Screen::landscape() ? std::max(1, landscapeColumns) : 1;
  // Rounded up, so the last column is the short one: 13 rows in 2 columns give (13 + 1) / 2 = 7,
  // then 7 and 6.
  const int perColumn = (n + cols - 1) / cols;
  const float width = static_cast<float>(cols) * rowWidth + static_cast<float>(cols - 1) * columnGap + 2 * margin;
  const float rowsHeight = static_cast<float>(perColumn) * (rowHeight + gap) - gap;
  const float height = top + rowsHeight + bottom;
  RectTransform* panel = RectOf(gameObject());
  panel->sizeDelta = {width, height};
  for (int i = 0; i < n; ++i) {
    RectTransform* r = rows[static_cast<size_t>(i)].rect;
    if (!r) continue;
    const int col = i / perColumn, line = i % perColumn;
    // Measured from the panel's centre. With the default sizes, 14 rows in two columns make a
    // panel of 1960 by 1090: the columns sit at x -480 and 480, the first row at y 327 and the
    // next 104 lower.
    const float x = -width / 2 + margin + rowWidth / 2 + static_cast<float>(col) * (rowWidth + columnGap);
    const float y = height / 2 - top - rowHeight / 2 - static_cast<float>(line) * (rowHeight + gap);
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->sizeDelta = {rowWidth, rowHeight};
    r->SetAnchoredPosition({x, y});
  }
  // Shrunk, never grown, to what the canvas shows.
  float k = 1;
  if (GameObject* parent = gameObject()->parent()) {
    const Vector2 room = RectOf(parent)->size();
    // A parent without a size yet leaves the scale at 1. For that 1960 by 1090 panel, a 1920 by
    // 1080 canvas gives the smaller of 0.940 and 0.951.
    if (room.x > 0 && room.y > 0) k = std::min({1.f, room.x * 0.96f / width, room.y * 0.96f / height});
  }
  gameObject()->transform.localScale = {k, k, 1};
}

void SettingsPanel::OnGUI() {
  Layout();
  for (Row& row : rows)
    if (row.value && row.format) row.value->text = row.format();
}

}  // namespace pouty
