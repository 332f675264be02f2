/*
 * Builds the say window and the choice menu under one canvas root and hands the widgets to
 * SayDialogView and MenuDialogView as raw pointers. Both views sit on an outer object with the
 * visible panel as a child, so hiding the panel does not switch off the object whose view has to
 * show it again.
 */
#include "app/dialog_prefab.h"

#include "app/menu_dialog_view.h"
#include "app/say_dialog_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace pouty {
namespace {

constexpr Color kPanel = Color::Hex(0xfff8f2, 0.96f);
constexpr Color kInk = Color::Hex(0x3a2a33);
constexpr Color kAccent = Color::Hex(0xd9546e);

Text* Label(Scene& scene, GameObject* parent, const char* name, int size, TextAnchor align) {
  GameObject* o = scene.Create(name, parent);
  auto* t = o->AddComponent<Text>();
  t->fontSize = size;
  t->color = kInk;
  t->alignment = align;
  // Text does not take taps, so a tap on a choice's label reaches the button beneath it.
  t->raycastTarget = false;
  return t;
}

}  // namespace

GameObject* BuildDialogViews(Scene& scene, GameObject* parent) {
  GameObject* root = scene.Create("Dialogs", parent);
  root->AddComponent<Canvas>()->sortingOrder = 10;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};

  // The say window: the bottom of the screen, full width up to a reading measure.
  GameObject* say = scene.Create("Say", root);
  RectOf(say)->Stretch();
  auto* sayView = say->AddComponent<SayDialogView>();
  GameObject* sayPanel = scene.Create("Panel", say, false);
  RectTransform* sp = RectOf(sayPanel);
  sp->Place({0.5f, 0}, {0, 40}, {1000, 420}, {0.5f, 0});
  auto* spImg = sayPanel->AddComponent<Image>();
  spImg->color = kPanel;
  spImg->cornerRadius = 40;
  Text* speaker = Label(scene, sayPanel, "Speaker", 52, TextAnchor::UpperLeft);
  RectOf(speaker->gameObject())->SetAnchors({0, 1}, {1, 1});
  RectOf(speaker->gameObject())->pivot = {0.5f, 1};
  // The anchors span the panel's width, so -80 is taken off it: 1000 - 80 = 920 wide and 70 high.
  // With the top pivot and the -30 offset, the name covers 30 to 100 units below the panel's top.
  RectOf(speaker->gameObject())->sizeDelta = {-80, 70};
  RectOf(speaker->gameObject())->SetAnchoredPosition({0, -30});
  speaker->color = kAccent;
  Text* line = Label(scene, sayPanel, "Line", 48, TextAnchor::UpperLeft);
  RectOf(line->gameObject())->Stretch();
  RectOf(line->gameObject())->SetOffsets({40, 30}, {-40, -110});
  sayView->panel = sayPanel;
  sayView->speaker = speaker;
  sayView->line = line;

  // The menu: a column of choice buttons in the middle.
  GameObject* menu = scene.Create("Menu", root);
  RectOf(menu)->Stretch();
  auto* menuView = menu->AddComponent<MenuDialogView>();
  GameObject* menuPanel = scene.Create("Panel", menu, false);
  RectOf(menuPanel)->Place({0.5f, 0.5f}, {0, 200}, {900, 100});
  auto* layout = menuPanel->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 24;
  layout->controlChildWidth = true;
  layout->fitContent = true;
  GameObject* timer = scene.Create("Timer", menuPanel);
  RectOf(timer)->sizeDelta = {100, 24};
  auto* bar = timer->AddComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->color = kAccent;
  bar->cornerRadius = 12;
  menuView->timerBar = bar;
  // A setting of zero or less still gives one button. Choices past this count have no button here.
  int count = std::max(1, Settings::Get().story_menu_buttons);
  for (int i = 0; i < count; ++i) {
    GameObject* b = scene.Create("Choice", menuPanel);
    RectOf(b)->sizeDelta = {100, 130};
    auto* img = b->AddComponent<Image>();
    img->color = kPanel;
    img->cornerRadius = 40;
    menuView->buttons.push_back(b->AddComponent<Button>());
    Text* t = Label(scene, b, "Label", 46, TextAnchor::MiddleCenter);
    RectOf(t->gameObject())->Stretch();
    RectOf(t->gameObject())->SetOffsets({30, 0}, {-30, 0});
    // Pushed in the same pass as the button, so labels[i] belongs to buttons[i], which
    // MenuDialogView::OnGUI relies on.
    menuView->labels.push_back(t);
  }
  menuView->panel = menuPanel;
  menuView->Bind();
  return root;
}

}  // namespace pouty
