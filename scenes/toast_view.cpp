/*
 * Shows the current toast of a queue. On each pass OnGUI finds the queue, switches the box on or
 * off, copies a changed text into the label and sets the opacity from the time left; Fit then
 * sizes the box around a new text. BuildToastView creates the objects and leaves the box inactive
 * until there is a toast.
 */
#include "scenes/toast_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/social/toast_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {

void ToastView::OnGUI() {
  // A queue set directly wins. Otherwise the host is asked on every pass, so a backend that
  // appears later is picked up.
  ToastQueue* q = Queue;
  if (!q && Host)
    if (LocalServices* local = Host->local()) q = &local->toasts();
  const ToastQueue::Toast* t = q ? q->current() : nullptr;
  const bool on = t != nullptr;
  if (Box && Box->activeSelf() != on) Box->SetActive(on);
  if (!on) return;
  // Measuring is done only when the text changes, and after it is stored, because Fit reads it
  // from the label.
  if (Label && Label->text != t->text) {
    Label->text = t->text;
    Fit();
  }
  // The last 0.3 s fade the toast away.
  float alpha = std::clamp(t->seconds / 0.3f, 0.f, 1.f);
  // With 0.15 s left alpha is 0.5, giving the images 0.47 and the text 0.5. The factor 0.94 is the
  // box's opacity when fully shown.
  if (Box)
    for (Image* i : Box->GetComponentsInChildren<Image>()) i->color = i->color.WithAlpha(alpha * 0.94f);
  if (Label) Label->color = Color::White().WithAlpha(alpha);
}

void ToastView::Fit() {
  // The box hugs its text: as wide as the longest row up to maxWidth, as
  // tall as its rows.
  Renderer* r = Renderer::Current();
  if (!Box || !Label || !r) return;
  RectTransform* box = RectOf(Box);
  const float scale = box->ScreenScale().y;
  // The scale is divided by below, so a box without a usable scale keeps its old size.
  if (scale <= 0) return;
  const int px = Label->DrawPixelSize(*r);
  const float pad = 2 * kPadding * scale;
  // Text is measured in pixels, so the canvas widths are scaled first. At scale 0.5 the padding is
  // 40 px and rows wrap at 760 * 0.5 - 40 = 340 px.
  const auto rows = TextLayout::Wrap(*r, Label->text, px, maxWidth * scale - pad);
  float widest = 0;
  for (const auto& row : rows) widest = std::max(widest, r->MeasureText(row, px));
  const float h = r->LineHeight(px) * Label->lineSpacing * static_cast<float>(rows.size());
  // Back to canvas units: at scale 0.5 a widest row of 200 px gives (200 + 40) / 0.5 + 2 = 482. A
  // single 24 px row gives 48 + 44 = 92, raised to the minimum height of 120.
  box->sizeDelta = {std::min(maxWidth, (widest + pad) / scale + 2), std::max(120.f, h / scale + 44)};
}

ToastView* BuildToastView(GameObject* parent, NativeServicesHost* host) {
  GameObject* root = parent->CreateChild("Toasts");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<ToastView>();
  view->Host = host;
  GameObject* box = root->CreateChild("Box", false);
  // The pivot is on the top edge, so a taller toast grows downwards from a fixed top.
  RectOf(box)->Place({0.5f, 1}, {0, -190}, {view->maxWidth, 120}, {0.5f, 1});
  // Clear of her face: beside her in a landscape window, above her head
  // (under the HUD) in a portrait one.
  auto* shape = box->AddComponent<OrientationLayout>();
  shape->landscapePosition = {-820, -190};
  shape->portraitPosition = {0, -190};
  auto* back = box->AddComponent<Image>();
  back->color = ui_kit::kInk.WithAlpha(0.94f);
  back->cornerRadius = 56;
  back->raycastTarget = false;
  GameObject* text = box->CreateChild("Text");
  RectOf(text)->Stretch();
  // The same padding Fit allows for on both sides; changing one alone would make the text wrap
  // differently from the measured rows.
  RectOf(text)->SetOffsets({ToastView::kPadding, 0}, {-ToastView::kPadding, 0});
  view->Label = ui_kit::Label(text, "", 40, TextAnchor::MiddleCenter, Color::White());
  view->Label->resizeTextForBestFit = false;  // the box grows instead
  view->Box = box;
  return view;
}

}  // namespace pouty
