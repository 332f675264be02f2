#include "minigames/puzzles/eyes/eyes_screen.h"

#include <string>

#include "minigames/puzzles/eyes/eyes_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

constexpr int kColumns = 4;
constexpr int kTiles = 16;
constexpr float kTile = 220, kGap = 24;

Text* Stat(GameObject* parent, const char* name, float x, const char* ru, const char* en) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->Place({0.5f, 1}, {x, -40}, {300, 170}, {0.5f, 1});
  ui_kit::Panel(o, ui_kit::kCream, 36);
  GameObject* caption = o->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 1}, {0, -14}, {280, 56}, {0.5f, 1});
  ui_kit::Label(caption, ru, en, 38, TextAnchor::MiddleCenter, ui_kit::kAccentShadow);
  GameObject* value = o->CreateChild("Value");
  RectOf(value)->Place({0.5f, 0}, {0, 14}, {280, 90}, {0.5f, 0});
  Text* t = ui_kit::Label(value, "0", 60);
  t->wrap = false;
  return t;
}

}  // namespace

EyesGameController* BuildEyesScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  GameObject* screen = parent->CreateChild("EyesGame", false);
  RectOf(screen)->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
  screen->AddComponent<Image>()->color = Color::Clear();

  GameObject* stats = screen->CreateChild("Stats");
  RectOf(stats)->Place({0.5f, 1}, {0, 0}, {1060, 220}, {0.5f, 1});
  Text* timer = Stat(stats, "Timer", -350, "Время", "Time");
  timer->fontSize = 44;  // the countdown's exact decimals need room: "10.123457"
  Text* score = Stat(stats, "Score", 0, "Попадания", "Hits");
  Text* best = Stat(stats, "Best", 350, "Рекорд", "Best");

  GameObject* board = screen->CreateChild("Board");
  RectOf(board)->Place({0.5f, 0.5f}, {0, 40}, {1050, 1050});
  ui_kit::Panel(board, ui_kit::kCream, 44);
  GameObject* field = board->CreateChild("Field");
  RectOf(field)->Stretch();

  auto* game = screen->AddComponent<EyesGameController>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->Timer = timer;
  game->Score = score;
  game->BestScore = best;
  game->Columns = kColumns;
  game->Sounds = screen->AddComponent<AudioSource>();

  const int rows = kTiles / kColumns;
  const float spanX = kColumns * kTile + (kColumns - 1) * kGap, spanY = rows * kTile + (rows - 1) * kGap;
  for (int i = 0; i < kTiles; ++i) {
    GameObject* o = field->CreateChild("Tile" + std::to_string(i));
    const int col = i % kColumns, row = i / kColumns;
    RectOf(o)->Place({0.5f, 0.5f},
                     {-spanX / 2 + kTile / 2 + col * (kTile + kGap), spanY / 2 - kTile / 2 - row * (kTile + kGap)},
                     {kTile, kTile});
    auto* tile = o->AddComponent<Image>();
    tile->cornerRadius = 30;
    auto* b = o->AddComponent<Button>();
    // A pressed or hovered tile must not change its shade: shade is the game.
    b->colors.highlighted = b->colors.pressed = Color::White();
    GameObject* mark = o->CreateChild("Focus");
    RectOf(mark)->Place({0.5f, 0}, {0, 16}, {110, 14}, {0.5f, 0});
    auto* bar = mark->AddComponent<Image>();
    bar->color = ui_kit::kCream;
    bar->cornerRadius = 7;
    bar->raycastTarget = false;
    game->GameField.push_back(tile);
    game->FocusMarks.push_back(mark);
  }

  auto* layout = screen->AddComponent<OrientationLayout>();
  layout->landscapePosition = {760, -60};
  layout->portraitPosition = {0, -60};

  GameObject* bar = screen->CreateChild("Controls");
  RectOf(bar)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});
  Button* giveUp = ui_kit::MakeButton(bar, "Surrender", "Сдаться", "Give up", [game] { game->Close(false); }, true);
  RectOf(giveUp->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {460, 130});
  return game;
}

}  // namespace pouty
