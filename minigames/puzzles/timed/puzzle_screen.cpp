/*
 * Builds the shared parts of a timed puzzle screen as child objects and hands back the pieces a
 * game goes on to fill. Frame comes first, since the stat row, the give-up bar and the sound
 * source are all made from the screen it returns, and the panels from the row.
 */
#include "minigames/puzzles/timed/puzzle_screen.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty::puzzle_screen {

GameObject* Frame(GameObject* parent, const char* name) {
  GameObject* screen = parent->CreateChild(name, false);
  RectOf(screen)->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
  screen->AddComponent<Image>()->color = Color::Clear();
  AddGameScreenLayout(screen);
  return screen;
}

GameObject* StatRow(GameObject* screen) {
  GameObject* stats = screen->CreateChild("Stats");
  RectOf(stats)->Place({0.5f, 1}, {0, 0}, {1060, 220}, {0.5f, 1});
  return stats;
}

// With x at -340, 0 and 340, three 300-wide panels leave gaps of 40 and end 490 from the centre,
// inside the row's half width of 530. The returned Text is the value, which starts at "0"; the
// caption is not handed back.
Text* StatPanel(GameObject* row, const char* name, float x, const char* ru, const char* en, int valueSize) {
  GameObject* o = row->CreateChild(name);
  RectOf(o)->Place({0.5f, 1}, {x, -40}, {300, 170}, {0.5f, 1});
  ui_kit::Panel(o, ui_kit::kCream, 36);
  GameObject* caption = o->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 1}, {0, -14}, {280, 56}, {0.5f, 1});
  ui_kit::Label(caption, ru, en, 38, TextAnchor::MiddleCenter, ui_kit::kAccentShadow);
  GameObject* value = o->CreateChild("Value");
  RectOf(value)->Place({0.5f, 0}, {0, 14}, {280, 90}, {0.5f, 0});
  Text* t = ui_kit::Label(value, "0", valueSize);
  t->wrap = false;
  return t;
}

Button* GiveUpButton(GameObject* screen, std::function<void()> onClick) {
  GameObject* bar = screen->CreateChild("Controls");
  RectOf(bar)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});
  Button* giveUp = ui_kit::MakeButton(bar, "Surrender", "Сдаться", "Give up", std::move(onClick), true);
  RectOf(giveUp->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {460, 130});
  return giveUp;
}

AudioSource* Sounds(GameObject* screen) {
  // A screen without a parent holds the source itself, so there the sound has no object beside the
  // screen to outlive it.
  GameObject* parent = screen->parent() ? screen->parent() : screen;
  return parent->CreateChild(screen->name + "Sounds")->AddComponent<AudioSource>();
}

}  // namespace pouty::puzzle_screen
