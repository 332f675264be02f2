/*
 * Open windows sit in one shared list, oldest first, which OnEnable adds to and OnDisable and
 * OnDestroy remove from. The last entry is the top window, the one whose Update answers Esc.
 */
#include "platform/ui/modal_window.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_backdrop.h"
#include "platform/ui/rect_transform.h"

namespace pouty {
namespace {

std::vector<ModalWindow*>& Stack() {
  static std::vector<ModalWindow*> open;
  return open;
}
// One Esc closes one window (or does one other thing), even when the next
// handler runs later in the same frame.
int64_t escUsedFrame = -1;

}  // namespace

const std::vector<ModalWindow*>& ModalWindow::Open() { return Stack(); }
bool ModalWindow::AnyOpen() { return !Stack().empty(); }
bool ModalWindow::isTop() const { return !Stack().empty() && Stack().back() == this; }

void ModalWindow::Awake() {
  GameObject* dim = gameObject()->CreateChild("Backdrop");
  RectOf(dim)->Stretch();
  auto* backdrop = dim->AddComponent<ModalBackdrop>();
  if (backdropColor) backdrop->color = *backdropColor;
  dim->SetSiblingIndex(0);
}

void ModalWindow::OnEnable() {
  // Once given, a guard stays on the button, so a later change to inputGuardSeconds does not reach
  // it.
  for (Button* b : gameObject()->GetComponentsInChildren<Button>())
    if (b->inputGuardSeconds <= 0) b->inputGuardSeconds = inputGuardSeconds;
  auto& s = Stack();
  // Removing first keeps a window in the list once, moved to the end.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
  (raise ? raise : gameObject())->SetAsLastSibling();
  if (anyOpen) anyOpen();
}

void ModalWindow::OnDisable() {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

// Removing a window that is already gone from the list does nothing, so running this after
// OnDisable is harmless.
void ModalWindow::OnDestroy() { OnDisable(); }

void ModalWindow::Close() {
  if (onClose) onClose();
  else gameObject()->SetActive(false);
}

bool ModalWindow::TakeEscape() {
  if (!Input::GetKeyDown(KeyCode::Escape) || escUsedFrame == Time::frameCount()) return false;
  escUsedFrame = Time::frameCount();
  return true;
}

void ModalWindow::Update() {
  // isTop comes first so that a lower window does not use up the press.
  if (isTop() && TakeEscape()) Close();
}

}  // namespace pouty
