/*
 * Builds the main scene's widgets by adding components and child objects to a GameObject, either
 * the caller's own or a new child of the parent it passes. Panel draws the faces of text buttons
 * and check boxes, Label makes the texts, and PictureImage supplies the pictures of the bars and
 * sliders. What comes back is the component the caller goes on to drive, such as a bar's fill.
 * Where a control's visible parts are smaller than its object, a clear Image on the object takes
 * the presses.
 */
#include "scenes/scene_widgets.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/localized_label.h"

namespace pouty::ui_kit {

namespace {
// The nine-slice picture of each panel colour; others are drawn flat.
const char* PanelPicture(Color fill) {
  if (fill == kCream) return "art/ui/panel.svg";
  if (fill == kAccent) return "art/ui/button.svg";
  if (fill == kCreamShadow) return "art/ui/button_secondary.svg";
  return nullptr;
}
}  // namespace

// Returns the visible face, not the object's own clear Image, so a caller that tints the result
// changes what the player sees. The radius matters only on the flat route; a nine-slice picture
// brings its own corners.
Image* Panel(GameObject* o, Color fill, float radius) {
  RectOf(o);
  // The object's own Image stays free for hit testing across the whole
  // panel; the face is a child under everything else on it.
  auto* hit = o->AddComponent<Image>();
  hit->color = Color::Clear();
  GameObject* face = o->CreateChild("Face");
  RectOf(face)->Stretch();
  // Index 0 puts the face beneath children the object already had.
  face->SetSiblingIndex(0);
  auto* fi = face->AddComponent<Image>();
  fi->raycastTarget = false;
  if (const char* picture = PanelPicture(fill)) {
    fi->sprite = Picture::Load(picture);
    // A picture that did not load leaves the sprite null and falls through to the flat face, which
    // is how kAccent can still reach the lip colour below.
    if (fi->sprite) {
      fi->type = Image::Type::Sliced;
      return fi;
    }
  }
  // No picture: a flat rounded face with a soft lip below it.
  fi->color = fill;
  fi->cornerRadius = radius;
  GameObject* lip = o->CreateChild("Lip");
  RectTransform* lr = RectOf(lip);
  lr->Stretch();
  // Both corners move down by 10, so the lip keeps the face's size and shows as a 10 unit strip
  // under it.
  lr->SetOffsets({0, -10}, {0, -10});
  auto* li = lip->AddComponent<Image>();
  li->color = fill == kAccent ? kAccentShadow : kCreamShadow;
  li->cornerRadius = radius;
  li->raycastTarget = false;
  // The face took index 0 earlier; taking it again for the lip pushes the face to 1, so the lip is
  // drawn behind it.
  lip->SetSiblingIndex(0);
  return fi;
}

Text* Label(GameObject* o, const std::string& text, int size, TextAnchor align, Color color) {
  RectOf(o);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  t->raycastTarget = false;
  // Every label shrinks before it spills: Russian runs a quarter longer.
  t->resizeTextForBestFit = true;
  // Multiplying before dividing keeps the integer result useful: size 44 gives 132 / 5 = 26. A
  // size of 1 would give 0, which the max raises to 1.
  t->resizeTextMinSize = std::max(1, size * 3 / 5);
  return t;
}

// The LocalizedLabel keeps both texts for later language changes, and the text is also picked here
// so it is right from the start.
Text* Label(GameObject* o, const std::string& ru, const std::string& en, int size, TextAnchor align, Color color) {
  Text* t = Label(o, ru, size, align, color);
  auto* l = o->AddComponent<LocalizedLabel>();
  l->standard = ru;
  l->english = en;
  t->text = LocalizedLabel::Pick(ru, en);
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& ru, const std::string& en,
                   std::function<void()> onClick, bool secondary, int fontSize) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->sizeDelta = {520, 130};
  // Quiet buttons are a shade darker than the panels they sit on.
  Image* face = Panel(o, secondary ? kCreamShadow : kAccent, 40);
  auto* b = o->AddComponent<Button>();
  // The face is the graphic to tint, since the object's own Image is clear.
  b->targetGraphic = face;
  GameObject* label = o->CreateChild("Label");
  RectOf(label)->Stretch();
  // Insets of 24 at the sides and 6 at the bottom only, which centres the text 3 units above the
  // button's middle, clear of the lower edge.
  RectOf(label)->SetOffsets({24, 6}, {-24, 0});
  const Color ink = secondary ? kInk : Color::White();
  if (ru.empty()) Label(label, "", fontSize, TextAnchor::MiddleCenter, ink);  // filled by its owner
  else Label(label, ru, en, fontSize, TextAnchor::MiddleCenter, ink);
  // An empty function is not registered, so a caller may pass none and add its listener to the
  // returned button later.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

Button* IconButton(GameObject* parent, const std::string& name, const std::string& picture, float size,
                   std::function<void()> onClick) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->sizeDelta = {size, size};
  auto* img = o->AddComponent<Image>();
  img->sprite = Picture::Load(picture);
  img->preserveAspect = true;
  auto* b = o->AddComponent<Button>();
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

Image* PictureImage(GameObject* o, const std::string& path, bool preserveAspect, bool taps) {
  auto* image = o->AddComponent<Image>();
  image->sprite = Picture::Load(path);
  image->preserveAspect = preserveAspect;
  image->raycastTarget = taps;
  // A picture with nine-slice insets stretches by them.
  if (image->sprite && image->sprite->border.any()) image->type = Image::Type::Sliced;
  return image;
}

Image* ProgressBar(GameObject* bar, bool taps) {
  // The back picture sits on the bar itself, so the fill, being a child, draws over it.
  PictureImage(bar, "art/ui/bar_back.svg", false, taps);
  GameObject* fill = bar->CreateChild("Fill");
  RectOf(fill)->Stretch();
  Image* image = PictureImage(fill, "art/ui/bar_fill.svg", false, taps);
  // Sliced, so the fill keeps its rounded end at any amount.
  image->type = Image::Type::Sliced;
  image->fillAmount = 0;
  return image;
}

Slider* MakeSlider(GameObject* o, float min, float max) {
  RectOf(o);
  auto* hit = o->AddComponent<Image>();
  hit->color = Color::Clear();
  auto* s = o->AddComponent<Slider>();
  s->minValue = min;
  s->maxValue = max;
  GameObject* track = o->CreateChild("Track");
  RectTransform* tr = RectOf(track);
  tr->SetAnchors({0, 0.5f}, {1, 0.5f});
  // Stretched anchors make -60 a reduction: the track ends 30 units short of the object on each
  // side. That is half the handle's width, so a handle centred on either end of the track stays
  // inside the object.
  tr->sizeDelta = {-60, 30};
  PictureImage(track, "art/ui/bar_back.svg", false, false);
  GameObject* fill = track->CreateChild("Fill");
  RectTransform* fr = RectOf(fill);
  // The fill starts on the left half of the track and the handle at its middle; both rectangles
  // are handed to the Slider at the end.
  fr->SetAnchors({0, 0}, {0.5f, 1});
  fr->sizeDelta = {0, 0};
  PictureImage(fill, "art/ui/bar_fill.svg", false, false)->type = Image::Type::Sliced;
  GameObject* handle = track->CreateChild("Handle");
  RectTransform* hr = RectOf(handle);
  hr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  hr->sizeDelta = {60, 60};
  auto* hi = handle->AddComponent<Image>();
  hi->color = kAccent;
  hi->cornerRadius = 30;
  hi->raycastTarget = false;
  s->fillRect = fr;
  s->handleRect = hr;
  s->targetGraphic = hi;
  return s;
}

Toggle* MakeToggle(GameObject* o) {
  RectOf(o);
  auto* hit = o->AddComponent<Image>();
  hit->color = Color::Clear();
  auto* t = o->AddComponent<Toggle>();
  GameObject* box = o->CreateChild("Box");
  RectTransform* br = RectOf(box);
  br->SetAnchors({0, 0.5f}, {0, 0.5f});
  // Anchor and pivot are both at the left centre, so the box lies flush with the object's left
  // edge and leaves the rest of the width for a caption.
  br->pivot = {0, 0.5f};
  br->sizeDelta = {76, 76};
  br->SetAnchoredPosition({0, 0});
  Image* face = Panel(box, kCreamShadow, 18);
  face->raycastTarget = false;
  GameObject* mark = box->CreateChild("Mark");
  RectTransform* mr = RectOf(mark);
  mr->Stretch();
  // 14 units in from each side of the 76 unit box leaves a 48 unit mark.
  mr->SetOffsets({14, 14}, {-14, -14});
  auto* mi = mark->AddComponent<Image>();
  mi->color = kAccent;
  mi->cornerRadius = 10;
  mi->raycastTarget = false;
  t->graphic = mi;
  t->targetGraphic = face;
  return t;
}

}  // namespace pouty::ui_kit
