/*
 * Builds the 2048 screen in code: a row of stats, the board with its painted grid and an empty
 * field for tiles, and a bar with the give-up button. The controller is added once the widgets it
 * shows exist, is handed pointers to them, and is then asked for its own cell positions so that
 * the painted grid and the moving tiles agree. Tiles are not made here; the controller calls
 * MakeTile for them in its Awake.
 */
#include "minigames/puzzles/game2048/game2048_screen.h"

#include "minigames/puzzles/game2048/game2048_controller.h"
#include "minigames/puzzles/game2048/game2048_tile.h"
#include "minigames/puzzles/game2048/swiper.h"
#include "platform/engine/game_object.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// Fills in the three pointers the controller and the tile work with; number, colour and position
// are left for SetNum and Place.
Game2048Tile* MakeTile(GameObject* parent) {
  GameObject* o = parent->CreateChild("Tile");
  RectTransform* r = RectOf(o);
  // Anchored at the container's top left, as the cell positions are.
  r->SetAnchors({0, 1}, {0, 1});
  // Has to match the controller's TileSize of 180, which spaces the cells and sizes the painted
  // ones.
  r->sizeDelta = {180, 180};
  auto* tile = o->AddComponent<Game2048Tile>();
  tile->TileRect = r;
  tile->Image = o->AddComponent<Image>();
  tile->Image->sprite = Picture::Load("art/ui/tile.svg");
  tile->Image->raycastTarget = false;
  GameObject* label = o->CreateChild("Label");
  RectOf(label)->Stretch();
  tile->Label = ui_kit::Label(label, "", 76, TextAnchor::MiddleCenter, ui_kit::kInk);
  tile->Label->wrap = false;
  return tile;
}

// A caption over a value, side by side with the others above the board.
Text* Stat(GameObject* parent, const char* name, float x, const char* ru, const char* en) {
  // Panels are 300 wide and the callers pass centres of -350, 0 and 350: the left one ends at -200
  // and the middle one starts at -150, so 50 lies between them.
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->Place({0.5f, 1}, {x, -40}, {300, 170}, {0.5f, 1});
  ui_kit::Panel(o, ui_kit::kCream, 36);
  GameObject* caption = o->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 1}, {0, -14}, {280, 56}, {0.5f, 1});
  ui_kit::Label(caption, ru, en, 38, TextAnchor::MiddleCenter, ui_kit::kAccentShadow);
  GameObject* value = o->CreateChild("Value");
  RectOf(value)->Place({0.5f, 0}, {0, 14}, {280, 90}, {0.5f, 0});
  Text* t = ui_kit::Label(value, "0", 68);
  t->wrap = false;
  t->heavy = true;
  return t;
}

}  // namespace

Game2048Controller* BuildGame2048Screen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  // Created inactive, so that the fields below are set before opening the screen starts a round.
  GameObject* screen = parent->CreateChild("Game2048", false);
  RectTransform* sr = RectOf(screen);
  sr->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
  auto* swiper = screen->AddComponent<Swiper>();
  // Swipes that begin anywhere on the screen belong to the board, not to the
  // world behind it.
  auto* back = screen->AddComponent<Image>();
  back->color = Color::Clear();

  GameObject* stats = screen->CreateChild("Stats");
  RectOf(stats)->Place({0.5f, 1}, {0, 0}, {1060, 220}, {0.5f, 1});
  Text* timer = Stat(stats, "Timer", -350, "Время", "Time");
  Text* score = Stat(stats, "Score", 0, "Очки", "Score");
  Text* best = Stat(stats, "Best", 350, "Рекорд", "Best");

  GameObject* board = screen->CreateChild("Board");
  RectOf(board)->Place({0.5f, 0.5f}, {0, 40}, {1050, 1050});
  auto* boardImage = board->AddComponent<Image>();
  boardImage->sprite = Picture::Load("art/ui/board.svg");
  boardImage->type = Image::Type::Sliced;
  boardImage->raycastTarget = false;
  // Empty cells, so the grid reads before the tiles fill it.
  GameObject* cells = board->CreateChild("Cells");
  RectOf(cells)->Stretch();
  // Stretched over the same parent as Cells, so a position from GetPosition means the same spot in
  // both.
  GameObject* field = board->CreateChild("Field");
  RectOf(field)->Stretch();

  GameObject* bar = screen->CreateChild("Controls");
  RectOf(bar)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});

  auto* game = screen->AddComponent<Game2048Controller>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->swiper = swiper;
  game->Timer = timer;
  game->Score = score;
  game->BestScore = best;
  game->FieldContainer = RectOf(field);
  game->TileTemplate = MakeTile;

  // Runs after the controller exists, since size and position come from it.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      GameObject* cell = cells->CreateChild("Cell");
      RectTransform* r = RectOf(cell);
      r->SetAnchors({0, 1}, {0, 1});
      r->sizeDelta = {game->TileSize, game->TileSize};
      r->SetAnchoredPosition(game->GetPosition(x, y));
      auto* img = cell->AddComponent<Image>();
      img->color = Color::Hex(0xc9ad92);
      img->cornerRadius = 22;
      img->raycastTarget = false;
    }
  AddGameScreenLayout(screen);

  // The callback keeps a raw pointer; button and controller sit under the same screen object.
  Button* giveUp = ui_kit::MakeButton(bar, "Surrender", "Сдаться", "Give up", [game] { game->Close(false); }, true);
  RectOf(giveUp->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {460, 130});
  return game;
}

}  // namespace pouty
