/*
 * Draws loading progress that it does not own: on every UI pass it pulls a fill and a caption
 * through two functions, which the caller sets on the view returned by the builder. Until they are
 * set, the bar is empty and the caption blank.
 */
#include "scenes/loading_screen_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {

void LoadingScreenView::OnGUI() {
  // Clamped because the source may report a value outside 0 to 1.
  if (Fill) Fill->fillAmount = std::clamp(Progress ? Progress() : 0.f, 0.f, 1.f);
  if (CaptionText) CaptionText->text = Caption ? Caption() : std::string();
  // The picture covers the screen, centred, as the rooms are fitted.
  if (PictureRect) {
    Vector2 size = RectOf(gameObject())->size();
    if (size.x > 0 && size.y > 0) {
      // The larger ratio wins, so the 16:9 picture fills both directions and overflows in one. On
      // a 1080 x 1920 canvas the ratios are 0.56 and 1.78, which gives about 3413 x 1920.
      float s = std::max(size.x / 1920.f, size.y / 1080.f);
      PictureRect->sizeDelta = {1920 * s, 1080 * s};
    }
  }
}

LoadingScreenView* BuildLoadingScreenView(GameObject* loadingScreen) {
  GameObject* canvasObj = loadingScreen->CreateChild("Canvas");
  auto* canvas = canvasObj->AddComponent<Canvas>();
  canvas->sortingOrder = 100;
  auto* scaler = canvasObj->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 1;
  RectOf(canvasObj);
  auto* view = canvasObj->AddComponent<LoadingScreenView>();

  GameObject* back = canvasObj->CreateChild("Back");
  RectOf(back)->Stretch();
  auto* cover = back->AddComponent<Image>();  // catches every tap while loading
  cover->color = Color::Hex(0xf6e7d8);
  GameObject* pic = back->CreateChild("Picture");
  RectOf(pic)->sizeDelta = {1920, 1080};
  ui_kit::PictureImage(pic, "art/loading.svg", false, false);
  view->PictureRect = RectOf(pic);

  GameObject* bar = back->CreateChild("Bar");
  RectOf(bar)->Place({0.5f, 0}, {0, 330}, {860, 64}, {0.5f, 0.5f});
  view->Fill = ui_kit::ProgressBar(bar, false);

  GameObject* caption = back->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 0}, {0, 180}, {1000, 90}, {0.5f, 0.5f});
  view->CaptionText = ui_kit::Label(caption, "", 48);
  return view;
}

}  // namespace pouty
