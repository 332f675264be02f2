/*
 * Builds a small interactive screen with its own camera and canvas: a backdrop and a panel holding
 * a column of widgets. AddText, AddButton and AddSlider make most of the rows, and their order of
 * creation is the order in which the layout stacks them. The behaviour lies in two listeners, one
 * counting taps and one turning the slider's value into a percentage.
 */
#include "app/placeholder_scene.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient_fill.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace pouty {
namespace {

// The interface's one accent colour and its neutrals.
constexpr Color kAccent = Color::Hex(0xd9546e);
constexpr Color kPanel = Color::Hex(0xfff8f2);
constexpr Color kInk = Color::Hex(0x3a2a33);
constexpr Color kTrack = Color::Hex(0xe9d8cf);

Text* AddText(Scene& scene, GameObject* parent, const char* name, const char* text, int size, float height,
              TextAnchor align = TextAnchor::MiddleCenter) {
  GameObject* o = scene.Create(name, parent);
  // In a panel row the layout group sets the width, so 100 is a starting value; the height is what
  // counts.
  RectOf(o)->sizeDelta = {100, height};
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = kInk;
  t->alignment = align;
  return t;
}

Button* AddButton(Scene& scene, GameObject* parent, const char* name, const char* label) {
  GameObject* o = scene.Create(name, parent);
  RectOf(o)->sizeDelta = {100, 150};
  auto* img = o->AddComponent<Image>();
  img->color = kAccent;
  img->cornerRadius = 50;
  auto* b = o->AddComponent<Button>();
  Text* t = AddText(scene, o, "Label", label, 64, 150);
  t->color = Color::White();
  // Replaces the size AddText gave with the button's whole area, which centres the label on it.
  RectOf(t->gameObject())->Stretch();
  return b;
}

Slider* AddSlider(Scene& scene, GameObject* parent, const char* name) {
  GameObject* o = scene.Create(name, parent);
  RectOf(o)->sizeDelta = {100, 100};
  // An invisible hit area the height of the handle, so the thin track is easy to grab.
  auto* hit = o->AddComponent<Image>();
  hit->color = Color::Clear();
  auto* s = o->AddComponent<Slider>();

  GameObject* track = scene.Create("Track", o);
  RectTransform* tr = RectOf(track);
  tr->SetAnchors({0, 0.5f}, {1, 0.5f});
  // The track is 100 units narrower than the row, 50 on each side. The handle is 96 wide, so
  // centred on either end of the track it reaches out 48 and stays inside the row.
  tr->sizeDelta = {-100, 28};
  auto* ti = track->AddComponent<Image>();
  ti->color = kTrack;
  // Half the height of 28, which makes the ends round. The handle and its dot use half their size
  // in the same way and come out as circles.
  ti->cornerRadius = 14;
  // The track, fill, handle and dot ignore touches, leaving them to the hit area on the slider's
  // own object.
  ti->raycastTarget = false;

  GameObject* fill = scene.Create("Fill", track);
  RectTransform* fr = RectOf(fill);
  // With a zero sizeDelta the anchors alone give the size: full height and the left half of the
  // track, matching the starting value of 0.5.
  fr->SetAnchors({0, 0}, {0.5f, 1});
  fr->sizeDelta = {0, 0};
  auto* fi = fill->AddComponent<Image>();
  fi->color = kAccent;
  fi->cornerRadius = 14;
  fi->raycastTarget = false;

  GameObject* handle = scene.Create("Handle", track);
  RectTransform* hr = RectOf(handle);
  hr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  hr->sizeDelta = {96, 96};
  auto* hi = handle->AddComponent<Image>();
  hi->color = Color::White();
  hi->cornerRadius = 48;
  hi->raycastTarget = false;
  GameObject* dot = scene.Create("Dot", handle);
  RectOf(dot)->sizeDelta = {56, 56};
  auto* di = dot->AddComponent<Image>();
  di->color = kAccent;
  di->cornerRadius = 28;
  di->raycastTarget = false;

  s->fillRect = fr;
  s->handleRect = hr;
  s->targetGraphic = hi;
  return s;
}

}  // namespace

GameObject* BuildPlaceholderScene(Scene& scene, GameObject* parent) {
  GameObject* root = scene.Create("Placeholder", parent);

  GameObject* camObj = scene.Create("Camera", root);
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = Color::Hex(0xf1e4da);

  GameObject* canvasObj = scene.Create("Canvas", root);
  canvasObj->AddComponent<Canvas>();
  auto* scaler = canvasObj->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  // Scaling follows the height alone: a window 960 pixels high gets a scale of 0.5, however wide
  // it is.
  scaler->matchWidthOrHeight = 1;

  GameObject* back = scene.Create("Backdrop", canvasObj);
  RectOf(back)->Stretch();
  auto* g = back->AddComponent<GradientFill>();
  g->colors = {Color::Hex(0xe8c9b8), Color::Hex(0xf7e9dc), Color::Hex(0xf3ddd0), Color::Hex(0xe2bfae)};
  g->raycastTarget = false;
  g->Refresh();

  GameObject* panel = scene.Create("Panel", canvasObj);
  // At the top, leaving the bottom quarter to the dialogue window.
  RectOf(panel)->Place({0.5f, 1}, {0, -40}, {940, 1000}, {0.5f, 1});
  auto* pi = panel->AddComponent<Image>();
  pi->color = kPanel;
  pi->cornerRadius = 60;
  auto* layout = panel->AddComponent<VerticalLayoutGroup>();
  layout->padding = {60, 60, 60, 60};
  layout->spacing = 36;
  layout->controlChildWidth = true;
  // The height follows the rows instead of the 1000 given above: 1030 for the six rows, 180 for
  // five gaps and 120 of padding make 1330. The panel hangs from its top edge, so it grows
  // downwards and leaves 550 of the 1920 units free below.
  layout->fitContent = true;

  AddText(scene, panel, "Title", "Привет! Hello!", 88, 130);

  GameObject* pic = scene.Create("Picture", panel);
  RectOf(pic)->sizeDelta = {100, 480};
  auto* img = pic->AddComponent<Image>();
  img->sprite = Picture::Load("art/placeholder.svg");
  // The row is wider than it is high, and this keeps the picture's proportions inside it instead
  // of stretching it.
  img->preserveAspect = true;
  img->raycastTarget = false;

  Text* counter = AddText(scene, panel, "Counter", "Taps: 0", 60, 90);
  Button* button = AddButton(scene, panel, "Button", "Tap me");
  Text* value = AddText(scene, panel, "SliderValue", "Volume: 50%", 56, 80);
  Slider* slider = AddSlider(scene, panel, "Slider");
  // Sets the start without raising onValueChanged; the label above was already created with the
  // matching 50%.
  slider->SetValueWithoutNotify(0.5f);

  // The count has to outlive this function, so the listener holds a share of it.
  auto taps = std::make_shared<int>(0);
  button->onClick.AddListener([counter, taps] {
    ++*taps;
    counter->text = Cat("Taps: ", *taps);
    Log::Info(Cat("Placeholder button tapped ", *taps));
  });
  slider->onValueChanged.AddListener([value](float v) {
    // Adding 0.5 before the cast rounds to the nearest whole number: 0.337 gives 34.2 and shows
    // 34%, while 0.999 shows 100% where plain truncation would show 99%.
    value->text = Cat("Volume: ", static_cast<int>(v * 100 + 0.5f), "%");
  });
  Log::Info("Placeholder scene ready");
  return root;
}

}  // namespace pouty
