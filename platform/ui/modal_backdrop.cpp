#include "platform/ui/modal_backdrop.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/render/renderer.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

namespace {
RectF WholeScreen() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void ModalBackdrop::Draw(Renderer& r) {
  Color c = drawColor();
  if (c.a > 0) r.FillRect(WholeScreen(), c);
}

bool ModalBackdrop::HitTest(Vector2 p) {
  // Inside the window the window's own hit targets decide (a panel that
  // closes on a tap keeps doing so).
  GameObject* window = gameObject()->parent();
  RectTransform* wr = window ? window->GetComponent<RectTransform>() : nullptr;
  return WholeScreen().Contains(p) && !(wr && wr->ScreenRect().Contains(p));
}

void ModalBackdrop::OnPointerClick(const PointerEvent&) {
  GameObject* window = gameObject()->parent();
  auto* modal = window ? window->GetComponent<ModalWindow>() : nullptr;
  if (modal && modal->onOutsideTap) modal->onOutsideTap();
}

}  // namespace pouty
