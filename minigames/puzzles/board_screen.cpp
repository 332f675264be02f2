/*
 * Builds the widgets the board games have in common and hands them back as a BoardScreen of plain
 * pointers. MakeBoardScreen comes first; its result is then passed to AddBoardGame, SetHint and,
 * through its stats object, Stat. Positions are offsets from an anchor on the parent, so the rows
 * hang from the top edge, the controls stand on the bottom one and the board sits near the middle.
 */
#include "minigames/puzzles/board_screen.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {

BoardScreen MakeBoardScreen(GameObject* parent, const std::string& name) {
  BoardScreen s;
  // Inactive from the start: AddBoardGame sets the game's fields only after adding the component,
  // and a game such as DrenchController checks them in Awake.
  s.screen = parent->CreateChild(name, false);
  RectOf(s.screen)->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
  // Taps that miss a cell stay on the game, not on the room behind it.
  auto* back = s.screen->AddComponent<Image>();
  back->color = Color::Clear();
  s.sound = s.screen->AddComponent<AudioSource>();

  s.stats = s.screen->CreateChild("Stats");
  RectOf(s.stats)->Place({0.5f, 1}, {0, 0}, {1060, 170}, {0.5f, 1});

  // A pill of its own, so the line reads over the room's window and posters.
  GameObject* status = s.screen->CreateChild("Status");
  // The figures row takes the top 170 units, so the pill starts 8 below it and ends at 252. The
  // board's upper edge is at 270.
  RectOf(status)->Place({0.5f, 1}, {0, -178}, {660, 74}, {0.5f, 1});
  ui_kit::Panel(status, ui_kit::kCream, 37)->raycastTarget = false;
  status->GetComponent<Image>()->raycastTarget = false;
  GameObject* statusText = status->CreateChild("Text");
  RectOf(statusText)->Stretch();
  s.status = ui_kit::Label(statusText, "", 46, TextAnchor::MiddleCenter, ui_kit::kInk);
  s.status->wrap = false;

  s.board = s.screen->CreateChild("Board");
  RectOf(s.board)->Place({0.5f, 0.5f}, {0, 10}, {1000, 1000});

  s.controls = s.screen->CreateChild("Controls");
  RectOf(s.controls)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});
  // No handler is given here because the game does not exist yet; AddBoardGame binds the button.
  s.giveUp = ui_kit::MakeButton(s.controls, "Surrender", "Сдаться", "Give up", nullptr, true);
  RectOf(s.giveUp->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {460, 130});

  AddGameScreenLayout(s.screen);
  return s;
}

// Call it once per screen, as each call adds another LocalizedLabel to the status object. The
// smaller type helps a whole sentence fit the pill, where the text does not wrap.
void SetHint(const BoardScreen& s, const std::string& ru, const std::string& en) {
  s.status->fontSize = 38;
  auto* hint = s.status->gameObject()->AddComponent<LocalizedLabel>();
  hint->standard = ru;
  hint->english = en;
}

// Returns the value's Text for the game to update; the caption stays fixed. In the 150-unit panel
// the caption covers 10 to 60 from the top and the value 60 to 140, so they meet without
// overlapping.
Text* Stat(GameObject* stats, const char* name, float x, const char* ru, const char* en) {
  GameObject* o = stats->CreateChild(name);
  RectOf(o)->Place({0.5f, 1}, {x, -10}, {300, 150}, {0.5f, 1});
  ui_kit::Panel(o, ui_kit::kCream, 36);
  GameObject* caption = o->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 1}, {0, -10}, {280, 50}, {0.5f, 1});
  ui_kit::Label(caption, ru, en, 36, TextAnchor::MiddleCenter, ui_kit::kAccentShadow);
  GameObject* value = o->CreateChild("Value");
  RectOf(value)->Place({0.5f, 0}, {0, 10}, {280, 80}, {0.5f, 0});
  Text* t = ui_kit::Label(value, "0", 60);
  t->wrap = false;
  return t;
}

}  // namespace pouty
