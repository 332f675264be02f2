/*
 * Builds the trick's widgets and wires them to one MagicSquareController on the screen object. The
 * controller gets the grid as its container and MakeCard as its template, so the cards themselves
 * are not built here but made through that function. The two buttons differ only in the flag they
 * hand to Close.
 */
#include "minigames/puzzles/magic_square/magic_square_screen.h"

#include "minigames/puzzles/magic_square/magic_square_card.h"
#include "minigames/puzzles/magic_square/magic_square_controller.h"
#include "minigames/puzzles/timed/puzzle_screen.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

constexpr Vector2 kCell{108, 108};
constexpr int kColumns = 9;
// Shapes the interface font draws everywhere; the deal takes eight of them.
constexpr const char* kSymbols = "★ ♥ ♦ ♣ ♠ ☀ ☂ ♪ ✿ ☾ ☯ ⚓ ✈ ♞ ☘ ✉";

// Builds one blank card under `parent`: both labels start empty and are handed to the
// MagicSquareCard, through which the number and symbol are filled in later.
MagicSquareCard* MakeCard(GameObject* parent) {
  GameObject* o = parent->CreateChild("Card");
  RectOf(o)->sizeDelta = kCell;
  auto* back = o->AddComponent<Image>();
  back->color = Color::Hex(0x3a3355);
  back->cornerRadius = 16;
  // The card only shows something, so its background must not catch the pointer.
  back->raycastTarget = false;
  auto* card = o->AddComponent<MagicSquareCard>();
  GameObject* number = o->CreateChild("Number");
  RectOf(number)->Place({0, 1}, {8, -4}, {60, 34}, {0, 1});
  card->Number = ui_kit::Label(number, "", 26, TextAnchor::UpperLeft, Color::Hex(0xc9c1e6));
  card->Number->wrap = false;
  GameObject* symbol = o->CreateChild("Symbol");
  RectOf(symbol)->Place({0.5f, 0.5f}, {6, -10}, {90, 80});
  card->Symbol = ui_kit::Label(symbol, "", 56, TextAnchor::MiddleCenter, Color::White());
  card->Symbol->wrap = false;
  return card;
}

}  // namespace

MagicSquareController* BuildMagicSquareScreen(GameObject* parent, Flowchart* flowchart) {
  GameObject* screen = puzzle_screen::Frame(parent, "MagicSquare");

  GameObject* hint = screen->CreateChild("Hint");
  RectOf(hint)->Place({0.5f, 1}, {0, 0}, {1040, 110}, {0.5f, 1});
  ui_kit::Panel(hint, ui_kit::kCream, 36);
  GameObject* hintText = hint->CreateChild("Text");
  RectOf(hintText)->Stretch();
  RectOf(hintText)->SetOffsets({24, 0}, {-24, 0});
  ui_kit::Label(hintText, "Найди в таблице своё число и запомни его символ", "Find your number in the table and remember its symbol",
                34);

  GameObject* table = screen->CreateChild("Table");
  RectOf(table)->Place({0.5f, 1}, {0, -130}, {1040, 1250}, {0.5f, 1});
  ui_kit::Panel(table, Color::Hex(0x24203a), 36);
  GameObject* cards = table->CreateChild("Cards");
  RectOf(cards)->Stretch();
  auto* grid = cards->AddComponent<GridLayoutGroup>();
  grid->cellSize = kCell;
  grid->spacing = {4, 4};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  const float width = kColumns * kCell.x + (kColumns - 1) * 4;
  const float height = 11 * kCell.y + 10 * 4;
  // Centres the cards in the 1040 by 1250 table. Nine columns take 9 * 108 + 8 * 4 = 1004, leaving
  // 18 on each side; 99 cards make eleven rows of 11 * 108 + 10 * 4 = 1228, leaving 11 at the top.
  // A change to the cell size, spacing or column count must still fit these bounds.
  grid->padding = {(1040 - width) / 2, (1040 - width) / 2, (1250 - height) / 2, 0};

  auto* trick = screen->AddComponent<MagicSquareController>();
  trick->FocusFlowchart = flowchart;
  trick->CardsContainer = RectOf(cards);
  // MakeCard has to match the CardTemplate signature: it takes the parent and returns the new
  // card.
  trick->CardTemplate = MakeCard;
  trick->Symbols = kSymbols;
  trick->Sounds = puzzle_screen::Sounds(screen);

  GameObject* bar = screen->CreateChild("Controls");
  RectOf(bar)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});
  // Both click handlers keep a bare pointer to the controller, which sits on the same screen
  // object that the buttons hang under.
  Button* done = ui_kit::MakeButton(bar, "Done", "Готово", "Got it", [trick] { trick->Close(true); });
  RectOf(done->gameObject())->Place({0.5f, 0.5f}, {-250, 0}, {460, 130});
  Button* back = ui_kit::MakeButton(bar, "Back", "Назад", "Back", [trick] { trick->Close(false); }, true);
  RectOf(back->gameObject())->Place({0.5f, 0.5f}, {250, 0}, {460, 130});
  return trick;
}

}  // namespace pouty
