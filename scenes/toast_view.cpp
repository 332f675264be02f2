/*
 * Shows the queue's current toast in a box that is built once, and hides the box when there is
 * none. The queue owns the text and the remaining time; this view only reads them on each GUI pass
 * and derives the opacity from the seconds left.
 */
#include "scenes/toast_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/social/toast_queue.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {

void ToastView::OnGUI() {
  ToastQueue* q = Queue;
  // A queue set directly wins. The host's queue is looked up again on each pass and not stored in
  // Queue.
  if (!q && Host)
    if (LocalServices* local = Host->local()) q = &local->toasts();
  const ToastQueue::Toast* t = q ? q->current() : nullptr;
  const bool on = t != nullptr;
  if (Box && Box->activeSelf() != on) Box->SetActive(on);
  if (!on) return;
  if (Label) Label->text = t->text;
  // The last 0.3 s fade the toast away.
  float alpha = std::clamp(t->seconds / 0.3f, 0.f, 1.f);
  // With 0.15 s left alpha is 0.5, so the images get 0.47 and the text 0.5. The factor 0.94
  // repeats the box's full opacity from the builder; change both together.
  if (Box)
    for (Image* i : Box->GetComponentsInChildren<Image>()) i->color = i->color.WithAlpha(alpha * 0.94f);
  if (Label) Label->color = Color::White().WithAlpha(alpha);
}

ToastView* BuildToastView(GameObject* parent, NativeServicesHost* host) {
  GameObject* root = parent->CreateChild("Toasts");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<ToastView>();
  view->Host = host;
  GameObject* box = root->CreateChild("Box", false);
  RectOf(box)->Place({0.5f, 1}, {0, -190}, {760, 120}, {0.5f, 1});
  auto* back = box->AddComponent<Image>();
  back->color = ui_kit::kInk.WithAlpha(0.94f);
  back->cornerRadius = 56;
  // The box takes no pointer hits, so a toast does not block the controls beneath it.
  back->raycastTarget = false;
  GameObject* text = box->CreateChild("Text");
  RectOf(text)->Stretch();
  RectOf(text)->SetOffsets({40, 0}, {-40, 0});
  view->Label = ui_kit::Label(text, "", 40, TextAnchor::MiddleCenter, Color::White());
  view->Box = box;
  return view;
}

}  // namespace pouty
