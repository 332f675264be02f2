/*
 * Lays out the screen's widgets and connects them to the controller, which finds each tile's
 * button itself when it wakes. Loop position ties the parts together: the n-th tile, its focus bar
 * and the index the controller uses for a tap are the same n. The give-up button is the one
 * control whose action is wired here.
 */
#include "minigames/puzzles/eyes/eyes_screen.h"

#include <string>

#include "minigames/puzzles/eyes/eyes_game_controller.h"
#include "minigames/puzzles/timed/puzzle_screen.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// kTiles has to be a multiple of kColumns, since the row count comes from a whole-number division.
constexpr int kColumns = 4;
constexpr int kTiles = 16;
constexpr float kTile = 220, kGap = 24;

}  // namespace

EyesGameController* BuildEyesScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  GameObject* screen = puzzle_screen::Frame(parent, "EyesGame");
  GameObject* stats = puzzle_screen::StatRow(screen);
  // The countdown's exact decimals need room: "10.123457".
  Text* timer = puzzle_screen::StatPanel(stats, "Timer", -350, "Время", "Time", 44);
  Text* score = puzzle_screen::StatPanel(stats, "Score", 0, "Попадания", "Hits", 60);
  Text* best = puzzle_screen::StatPanel(stats, "Best", 350, "Рекорд", "Best", 60);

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
  // The focus grid takes its width from this, so it must match the columns laid out below.
  game->Columns = kColumns;
  game->Sounds = puzzle_screen::Sounds(screen);

  const int rows = kTiles / kColumns;
  // There is one gap fewer than tiles: 4 * 220 + 3 * 24 = 952 each way, inside the 1050 board.
  // Column centres fall at -366, -122, 122 and 366.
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
    // Lets clicks on the bar reach the tile's button.
    bar->raycastTarget = false;
    game->GameField.push_back(tile);
    game->FocusMarks.push_back(mark);
  }

  puzzle_screen::GiveUpButton(screen, [game] { game->Close(false); });
  return game;
}

}  // namespace pouty
