/*
 * Gives the shop its keyboard control and marks the open tab and the focused button. Update turns
 * keys into the same button clicks a pointer makes, so the rules stay in ShopController; OnGUI
 * afterwards matches the tints and the focus ring to the controller's state. The focus is an index
 * into the controller's button list, which each tab change rebuilds, so it is range-checked before
 * use and dropped when the tab changes.
 */
#include "shop/shop_view.h"

#include <algorithm>

#include "core/gui_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shop/preview_button.h"
#include "shop/shop_controller.h"

namespace pouty {
namespace {

constexpr Color kOpenTab{1, 1, 1, 1};
constexpr Color kOtherTab{0.8f, 0.72f, 0.7f, 1};

bool Pressed(KeyCode a, KeyCode b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); }

// Repeats for keys the conditions of a real press: a missing, disabled, hidden or guarded button
// does nothing. The shared anyClick hook, if set, runs before the button's own listeners.
void Tap(pouty::Button* b) {
  if (!b || !b->interactable || !b->gameObject()->activeInHierarchy() || b->guarded()) return;
  if (pouty::Button::anyClick) pouty::Button::anyClick();
  b->onClick.Invoke();
}

}  // namespace

void ShopView::OnEnable() {
  // -1 means nothing is chosen yet, so the first arrow key lands on entry 0.
  focus_ = -1;
  preset_ = -1;
}

void ShopView::Back() {
  if (!Shop) return;
  if (Shop->paletteOpen()) Shop->ClosePalette();
  else Shop->CloseShop();
}

void ShopView::MoveFocus(int by) {
  const int n = Shop ? static_cast<int>(Shop->buttons.size()) : 0;
  if (n == 0) return;
  // Stops at the ends instead of wrapping: with 6 buttons, Down from 2 aims at 6 and lands on 5.
  focus_ = focus_ < 0 ? 0 : std::clamp(focus_ + by, 0, n - 1);
}

void ShopView::StepTab(int by) {
  if (!Shop || Tabs.empty()) return;
  int at = 0;
  for (size_t i = 0; i < Tabs.size(); ++i)
    if (Tabs[i].slot == Shop->currentTab) at = static_cast<int>(i);
  const int n = static_cast<int>(Tabs.size());
  // Wraps both ways. With 5 tabs, one step back from 0 gives (-1 + 5) % 5 = 4; the extra + n is
  // needed because % keeps the minus sign.
  Tap(Tabs[static_cast<size_t>(((at + by) % n + n) % n)].button);
  focus_ = -1;
}

void ShopView::Update() {
  if (!Shop) return;
  auto* modal = gameObject()->GetComponent<ModalWindow>();
  // A window on top of the shop gets the keys instead.
  if (modal && !modal->isTop()) return;
  GUIController* gui = GUIController::Instance;
  if (Input::GetKeyDown(KeyCode::B) && gui) Tap(gui->ByButton);
  if (Shop->paletteOpen()) {
    ColorPicker* picker = Shop->ColorPicker;
    const int n = static_cast<int>(picker->presets.size());
    int by = Pressed(KeyCode::RightArrow, KeyCode::D) ? 1 : Pressed(KeyCode::LeftArrow, KeyCode::A) ? -1 : 0;
    if (by != 0 && n > 0) {
      preset_ = preset_ < 0 ? 0 : ((preset_ + by) % n + n) % n;
      // The picker reports this as a change, so OnChangeColor previews the preset and sets the
      // offer.
      picker->AssignColor(picker->presets[static_cast<size_t>(preset_)]);
    }
    if (Pressed(KeyCode::Return, KeyCode::Space) && gui) Tap(gui->ByButton);
    // Keeps the key that bought a colour, and so closed the palette, from also tapping a list
    // button.
    return;
  }
  if (Input::GetKeyDown(KeyCode::Tab))
    StepTab(Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? -1 : 1);
  if (Pressed(KeyCode::RightArrow, KeyCode::D)) MoveFocus(1);
  if (Pressed(KeyCode::LeftArrow, KeyCode::A)) MoveFocus(-1);
  // One row is as many places as the grid has columns.
  if (Pressed(KeyCode::DownArrow, KeyCode::S)) MoveFocus(columns);
  if (Pressed(KeyCode::UpArrow, KeyCode::W)) MoveFocus(-columns);
  if (Pressed(KeyCode::Return, KeyCode::Space) && focus_ >= 0 && focus_ < static_cast<int>(Shop->buttons.size()))
    Tap(Shop->buttons[static_cast<size_t>(focus_)]->Button);
}

// The ring is a child of the focused button, so it goes with the button
// when the tab's buttons are replaced.
void ShopView::ShowFocus() {
  for (size_t i = 0; i < Shop->buttons.size(); ++i) {
    GameObject* b = Shop->buttons[i]->gameObject();
    GameObject* ring = b->Find("Focus");
    const bool on = static_cast<int>(i) == focus_;
    // The ring is made on first focus, then only switched on and off.
    if (!ring && on) {
      ring = b->CreateChild("Focus");
      RectOf(ring)->Stretch();
      RectOf(ring)->SetOffsets({-10, -10}, {10, 10});
      auto* img = ring->AddComponent<Image>();
      img->sprite = Picture::Load("art/ui/focus.svg");
      img->type = Image::Type::Sliced;
      img->raycastTarget = false;
    }
    if (ring && ring->activeSelf() != on) ring->SetActive(on);
  }
  if (focus_ < 0 || focus_ >= static_cast<int>(Shop->buttons.size()) || !Scroll || !Scroll->viewport) return;
  // Keep the focused row in view.
  RectF item = RectOf(Shop->buttons[static_cast<size_t>(focus_)]->gameObject())->ScreenRect();
  RectF view = Scroll->viewport->ScreenRect();
  // Distances are in screen units and ScrollBy gets them divided by the scale: a row 40 above the
  // view at scale 0.5 scrolls by 80.
  const float scale = Scroll->viewport->ScreenScale().y;
  if (scale <= 0) return;
  if (item.y < view.y) Scroll->ScrollBy((view.y - item.y) / scale);
  else if (item.y + item.h > view.y + view.h) Scroll->ScrollBy(-(item.y + item.h - view.y - view.h) / scale);
}

void ShopView::OnGUI() {
  if (!Shop) return;
  for (const Tab& t : Tabs) {
    if (t.face) t.face->color = t.slot == Shop->currentTab ? kOpenTab : kOtherTab;
  }
  // A tab changed by a tap starts without a focus, as a tab opened by key does.
  if (Shop->currentTab != focusTab_) focus_ = -1;
  focusTab_ = Shop->currentTab;
  // The list may be shorter than when the focus was set.
  if (focus_ >= static_cast<int>(Shop->buttons.size())) focus_ = -1;
  ShowFocus();
}

}  // namespace pouty
