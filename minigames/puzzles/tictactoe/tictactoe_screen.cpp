/*
 * Builds the tic-tac-toe screen and fills in the controller's references: score texts, turn label,
 * the two marks and nine cell images. Each cell is a button with a separate mark image on top; the
 * button reports its number to OnHumanTurn, and the controller shows moves by changing the mark
 * alone.
 */
#include "minigames/puzzles/tictactoe/tictactoe_screen.h"

#include "minigames/puzzles/board_screen.h"
#include "minigames/puzzles/tictactoe/tictactoe_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_widgets.h"

namespace pouty {

TicTacToeController* BuildTicTacToeScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  BoardScreen s = MakeBoardScreen(parent, "TicTacToe");
  auto* game = AddBoardGame<TicTacToeController>(s, flowchart, relations);
  game->PlayerScore = Stat(s.stats, "PlayerScore", -350, "Твои победы", "Your wins");
  game->TsundereScore = Stat(s.stats, "TsundereScore", 0, "Победы Ники", "Nika's wins");
  game->TotalScore = Stat(s.stats, "TotalScore", 350, "Партий", "Rounds");
  game->TurnLabel = s.status;
  game->Tic = Picture::Load("art/ui/mark_o.svg");
  game->Tac = Picture::Load("art/ui/mark_x.svg");

  RectOf(s.board)->sizeDelta = {900, 900};
  auto* frame = s.board->AddComponent<Image>();
  frame->sprite = Picture::Load("art/ui/board.svg");
  frame->raycastTarget = false;
  constexpr float kCell = 260, kStep = 280;
  for (int i = 0; i < 9; ++i) {
    GameObject* cell = s.board->CreateChild(Cat("Cell", i));
    // Cell 0 lies at (-280, 280) and cell 8 at (280, -280), since y grows upwards. The step of 280
    // leaves 20 between cells, and the grid's 820 fits the board's 900.
    RectOf(cell)->Place({0.5f, 0.5f}, {kStep * static_cast<float>(i % 3 - 1), -kStep * static_cast<float>(i / 3 - 1)},
                        {kCell, kCell});
    auto* bg = cell->AddComponent<Image>();
    bg->color = ui_kit::kCream;
    bg->cornerRadius = 30;
    auto* button = cell->AddComponent<Button>();
    button->targetGraphic = bg;
    // A free cell under the pointer warms up; a disabled look would read as
    // "not your move" on a board that is always clickable.
    button->colors.highlighted = Color::Hex(0xffd9c2);
    button->colors.pressed = Color::Hex(0xf5b89a);
    // i is captured by value, so each button keeps its own number after the loop. Taps out of turn
    // need no test here, as SetTurn ignores them.
    button->onClick.AddListener([game, i] { game->OnHumanTurn(i); });
    GameObject* mark = cell->CreateChild("Mark");
    RectOf(mark)->Stretch();
    RectOf(mark)->SetOffsets({30, 30}, {-30, -30});
    auto* image = mark->AddComponent<Image>();
    image->preserveAspect = true;
    // The mark lies over its button and must not catch the pointer in its place.
    image->raycastTarget = false;
    // Starts transparent, the same state ShowCell gives an empty cell.
    image->color = Color{1, 1, 1, 0};
    game->GameFieldImages[static_cast<size_t>(i)] = image;
  }
  return game;
}

}  // namespace pouty
