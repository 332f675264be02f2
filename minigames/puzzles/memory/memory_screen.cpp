/*
 * Builds the object tree of the pairs screen and wires it into a MemoryGameController. The frame,
 * timer and board panel come first, then the controller gets its references and pictures, and last
 * the cards are placed on a centred grid and handed over in index order. No round is started here;
 * the controller deals and runs the play.
 */
#include "minigames/puzzles/memory/memory_screen.h"

#include <string>

#include "minigames/puzzles/memory/memory_game_controller.h"
#include "minigames/puzzles/timed/puzzle_screen.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// Keep this even, or one card is dealt out of play. Twelve cards need six pictures, so each round
// leaves three of the nine below unused.
constexpr int kCards = 12;
constexpr int kColumns = 4;
constexpr Vector2 kCardSize{230, 300};

// Shapes that differ at a glance, in colours that stay apart for colour-blind
// players; the shape alone tells every pair.
const MemoryPicture kPictures[] = {
    {"★", Color::Hex(0xd55e00)}, {"♥", Color::Hex(0xcc3f6b)}, {"♦", Color::Hex(0x0072b2)},
    {"♣", Color::Hex(0x007a5a)}, {"♠", Color::Hex(0x3b2624)}, {"☀", Color::Hex(0xc98a00)},
    {"☂", Color::Hex(0x5a4fcf)}, {"♪", Color::Hex(0xa0527d)}, {"✿", Color::Hex(0x2f8fc4)},
};

// Assembles one card: background and button sit on the card object itself, while face, back mark
// and focus bar are children that can be shown separately. The labels and the bar are no raycast
// targets, so they do not take taps meant for the card.
MemoryGameCard* MakeCard(GameObject* parent, int index) {
  GameObject* o = parent->CreateChild("Card" + std::to_string(index));
  RectOf(o)->sizeDelta = kCardSize;
  auto* card = o->AddComponent<MemoryGameCard>();
  card->Background = o->AddComponent<Image>();
  card->Background->cornerRadius = 28;
  card->Button = o->AddComponent<Button>();
  GameObject* face = o->CreateChild("Face");
  RectOf(face)->Stretch();
  card->Face = face;
  card->Symbol = ui_kit::Label(face, "", 150, TextAnchor::MiddleCenter);
  card->Symbol->wrap = false;
  card->Symbol->raycastTarget = false;
  GameObject* back = o->CreateChild("BackMark");
  RectOf(back)->Stretch();
  Text* mark = ui_kit::Label(back, "?", 120, TextAnchor::MiddleCenter, ui_kit::kCreamShadow);
  mark->raycastTarget = false;
  card->BackMark = back;
  GameObject* focus = o->CreateChild("Focus");
  RectOf(focus)->Place({0.5f, 0}, {0, 18}, {120, 14}, {0.5f, 0});
  auto* bar = focus->AddComponent<Image>();
  bar->color = ui_kit::kInk;
  bar->cornerRadius = 7;
  bar->raycastTarget = false;
  card->Focus = focus;
  card->Hide();
  return card;
}

}  // namespace

MemoryGameController* BuildMemoryScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  GameObject* screen = puzzle_screen::Frame(parent, "Memory");
  Text* timer = puzzle_screen::StatPanel(puzzle_screen::StatRow(screen), "Timer", 0, "Время", "Time");

  GameObject* board = screen->CreateChild("Board");
  RectOf(board)->Place({0.5f, 0.5f}, {0, 40}, {1050, 1050});
  ui_kit::Panel(board, ui_kit::kCreamShadow, 44);
  GameObject* field = board->CreateChild("Field");
  RectOf(field)->Stretch();

  auto* game = screen->AddComponent<MemoryGameController>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->Timer = timer;
  game->Columns = kColumns;
  game->Sounds = puzzle_screen::Sounds(screen);
  for (const MemoryPicture& p : kPictures) game->Sprites.push_back(p);
  // Placed by hand, not by a layout group: a pair that leaves the board must
  // leave a gap, not slide the other cards into new places.
  const Vector2 gap{22, 30};
  // Rounds up so that a partly filled row still gets its space: 12 cards give 15 / 4 = 3 rows, 13
  // would give 4.
  const int rows = (kCards + kColumns - 1) / kColumns;
  // With three rows this is 986 by 960, which fits the 1050 square board; larger cards or gaps
  // need a larger board.
  const Vector2 span{kColumns * kCardSize.x + (kColumns - 1) * gap.x, rows * kCardSize.y + (rows - 1) * gap.y};
  for (int i = 0; i < kCards; ++i) {
    MemoryGameCard* card = MakeCard(field, i);
    const int col = i % kColumns, row = i / kColumns;
    // Positions are card centres around the middle of the grid, with y falling by row: card 0
    // lands at (-378, 330) and card 11 at (378, -330).
    RectOf(card->gameObject())
        ->SetAnchoredPosition({-span.x / 2 + kCardSize.x / 2 + col * (kCardSize.x + gap.x),
                               span.y / 2 - kCardSize.y / 2 - row * (kCardSize.y + gap.y)});
    // Pushing in index order keeps GameField row by row, which Columns relies on.
    game->GameField.push_back(card);
  }

  puzzle_screen::GiveUpButton(screen, [game] { game->Close(false); });
  return game;
}

}  // namespace pouty
