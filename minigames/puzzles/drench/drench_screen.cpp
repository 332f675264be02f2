/*
 * Builds the board frame, status texts and colour buttons once and hands them to the controller.
 * Colours, symbols and buttons are appended in one shared order, so a single palette index picks
 * matching entries from all three. Cells are not made here: the controller receives a factory that
 * works out each cell's size and place from the field size at the time it is called.
 */
#include "minigames/puzzles/drench/drench_screen.h"

#include "minigames/puzzles/board_screen.h"
#include "minigames/puzzles/drench/drench_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// The Okabe-Ito colours that stay apart for the common colour-vision
// deficiencies, each with a shape of its own on every cell and button.
constexpr Color kPalette[] = {Color::Hex(0xe69f00), Color::Hex(0x56b4e9), Color::Hex(0x009e73),
                              Color::Hex(0xf0e442), Color::Hex(0x0072b2), Color::Hex(0xcc79a7)};
// Paired with kPalette by index. The loops below run to the palette's length, so a colour added
// there needs a symbol here, and the 2.5 that centres the button row has to change too.
constexpr const char* kSymbols[] = {"circle", "triangle", "square", "diamond", "star", "cross"};

// kField is the side of the cell area and kInset the margin around it, which makes the board 940
// wide.
constexpr float kField = 900, kInset = 20;

}  // namespace

DrenchController* BuildDrenchScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  BoardScreen s = MakeBoardScreen(parent, "Drench");
  auto* game = AddBoardGame<DrenchController>(s, flowchart, relations);
  game->PlayerScore = Stat(s.stats, "PlayerScore", -175, "Твои клетки", "Your cells");
  game->AIScore = Stat(s.stats, "AIScore", 175, "Клетки Ники", "Nika's cells");
  game->TurnLabel = s.status;
  for (size_t i = 0; i < std::size(kPalette); ++i) {
    game->Colors.push_back(kPalette[i]);
    game->Symbols.push_back(Picture::Load(Cat("art/ui/symbol_", kSymbols[i], ".svg")));
  }

  RectOf(s.board)->Place({0.5f, 0.5f}, {0, 60}, {kField + 2 * kInset, kField + 2 * kInset});
  auto* frame = s.board->AddComponent<Image>();
  frame->color = ui_kit::kInk;
  frame->cornerRadius = 28;
  frame->raycastTarget = false;
  GameObject* tiles = s.board->CreateChild("Tiles");
  RectOf(tiles)->Stretch();
  game->TileContainer = tiles;
  game->PlayerRing = Picture::Load("art/ui/ring_player.svg");
  game->AIRing = Picture::Load("art/ui/ring_nika.svg");
  game->TileTemplate = [game](GameObject* p, int x, int y) {
    // The longer side sets the step, so cells stay square and fit both ways: 15 cells give 900 /
    // 15 = 60, with 58 drawn and a gap of 2.
    const float step = kField / static_cast<float>(std::max(game->FieldSizeX, game->FieldSizeY));
    GameObject* o = p->CreateChild(Cat("Tile", x, "_", y));
    RectTransform* r = RectOf(o);
    r->SetAnchors({0, 1}, {0, 1});
    r->pivot = {0, 1};
    r->sizeDelta = {step - 2, step - 2};
    // Measured from the top left with y growing upward, so lower rows have more negative offsets:
    // at step 60, cell (1, 2) lands at (81, -141).
    r->SetAnchoredPosition({kInset + 1 + step * static_cast<float>(x), -kInset - 1 - step * static_cast<float>(y)});
    auto* tile = o->AddComponent<Image>();
    tile->cornerRadius = step * 0.18f;
    tile->raycastTarget = false;
    GameObject* mark = o->CreateChild("Symbol");
    RectOf(mark)->Stretch();
    RectOf(mark)->SetOffsets({step * 0.2f, step * 0.2f}, {-step * 0.2f, -step * 0.2f});
    auto* symbol = mark->AddComponent<Image>();
    symbol->preserveAspect = true;
    symbol->raycastTarget = false;
    GameObject* ring = o->CreateChild("Owner");
    RectOf(ring)->Stretch();
    auto* owner = ring->AddComponent<Image>();
    owner->raycastTarget = false;
    owner->SetEnabled(false);
    return DrenchTile{tile, symbol, owner};
  };

  GameObject* row = s.screen->CreateChild("Colours");
  RectOf(row)->Place({0.5f, 0.5f}, {0, -495}, {1000, 120});
  for (size_t i = 0; i < std::size(kPalette); ++i) {
    GameObject* o = row->CreateChild(Cat("Colour", i + 1));
    // 2.5 is the middle of indices 0 to 5: centres run from -400 to 400, and with buttons 140 wide
    // the row spans 940 of its 1000.
    RectOf(o)->Place({0.5f, 0.5f}, {(static_cast<float>(i) - 2.5f) * 160, 0}, {140, 120});
    auto* face = o->AddComponent<Image>();
    face->color = kPalette[i];
    face->cornerRadius = 30;
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = face;
    b->colors.highlighted = Color{1.f, 0.93f, 0.88f, 1};
    b->colors.disabled = Color{1, 1, 1, 0.35f};
    GameObject* mark = o->CreateChild("Symbol");
    RectOf(mark)->Place({0.5f, 0.5f}, {0, 6}, {70, 70});
    auto* symbol = mark->AddComponent<Image>();
    symbol->sprite = game->Symbols[i];
    symbol->preserveAspect = true;
    symbol->raycastTarget = false;
    GameObject* key = o->CreateChild("Key");
    RectOf(key)->Place({1, 0}, {-8, 4}, {40, 40}, {1, 0});
    ui_kit::Label(key, pouty::ToString(static_cast<int>(i) + 1), 30, TextAnchor::LowerRight, ui_kit::kInk)->wrap = false;
    game->Buttons.push_back(b);
  }
  return game;
}

}  // namespace pouty
