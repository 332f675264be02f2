/*
 * Runs a drench round as a small state machine over currentPlayer and gameStarted. A button, a
 * number key or the physics step starts Turn(), which takes the complete result from DrenchRules,
 * stores it in board_, and then plays the steps on the cells. Turn() passes the move to the other
 * side, or goes on to TestEnd() once the territories touch. The widgets are only a view: Show()
 * can repaint them from board_ at any time.
 */
#include "minigames/puzzles/drench/drench_controller.h"

#include "minigames/puzzles/reward_table.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "minigames/puzzles/puzzle_random.h"
#include "platform/engine/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"

namespace pouty {

void DrenchController::Awake() {
  // Every problem is collected before refusing, so one log line names all the missing or unfit
  // fields.
  std::string wrong;
  if (Colors.size() < 2) wrong += Cat(" a palette of ", Colors.size(), " colours (two at least)");
  if (Buttons.size() > Colors.size()) wrong += Cat(" ", Buttons.size(), " buttons for ", Colors.size(), " colours");
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (!Buttons[i]) wrong += Cat(" Buttons[", i, "]");
  if (FieldSizeX < 1 || FieldSizeY < 1 || FieldSizeX > kMaxSide || FieldSizeY > kMaxSide)
    wrong += Cat(" a field of ", FieldSizeX, " x ", FieldSizeY, " (1..", kMaxSide, " a side)");
  if (!TileTemplate) wrong += " TileTemplate";
  if (!TileContainer) wrong += " TileContainer";
  if (!GameFlowchart) wrong += " GameFlowchart";
  if (!wrong.empty()) {
    Refuse(Cat("refused", wrong));
    return;
  }
  // Rows outside, columns inside: this order puts cell (x, y) at entry x + y * FieldSizeX, which
  // GetCell() and the board's cell numbers rely on.
  for (int y = 0; y < FieldSizeY; ++y)
    for (int x = 0; x < FieldSizeX; ++x) {
      const DrenchTile t = TileTemplate(TileContainer, x, y);
      // Paint() uses the tile without a null check, so a cell must have one; symbol and owner may
      // be null.
      if (!t.tile) {
        Refuse("the tile template made no tile");
        return;
      }
      GameField.push_back(t.tile);
      Tiles.push_back(t);
    }
  for (size_t i = 0; i < Buttons.size(); ++i) {
    // Captured by value, so each button keeps its own colour number after the loop has moved on.
    const int index = static_cast<int>(i);
    Buttons[i]->onClick.AddListener([this, index] { OnButtonClick(index); });
  }
  // A board of the field's size with colour 0 throughout, because OnGUI() counts territories on
  // board_ even before the first round.
  board_ = DrenchRules::Random(FieldSizeX, FieldSizeY, 1, [](int, int) { return 0; });
}

Image* DrenchController::GetCell(int x, int y) const {
  // Both coordinates are checked, not just the index: on a field 15 wide, (15, 0) would otherwise
  // give entry 15, which is cell (0, 1).
  if (x < 0 || y < 0 || x >= FieldSizeX || y >= FieldSizeY) return nullptr;
  const size_t i = static_cast<size_t>(x + y * FieldSizeX);
  return i < GameField.size() ? GameField[i] : nullptr;
}

Routine DrenchController::Restart() {
  BeginRound();
  // With nobody to move, neither a tap nor FixedUpdate() can start a turn while the new board is
  // being shown.
  currentPlayer = lastPlayer = Player::None;
  board_ = DrenchRules::Random(FieldSizeX, FieldSizeY, static_cast<int>(Colors.size()),
                               &PuzzleRandom::Range);
  Show();
  co_await Wait::EndOfFrame();
  currentPlayer = PuzzleRandom::Range(0, 2) == 0 ? Player::AI : Player::Human;
  co_await Wait::EndOfFrame();
  gameStarted = true;
}

void DrenchController::Arrange(const DrenchBoard& board, Player first, bool started) {
  // The cells are built once, in Awake(), so a position of another size cannot be shown and is
  // ignored.
  if (inert() || board.width != FieldSizeX || board.height != FieldSizeY) return;
  // A turn still playing would otherwise go on painting its old steps and then hand over the move
  // on the new position.
  StopAllRoutines();
  BeginRound();
  board_ = board;
  Show();
  lastPlayer = Player::None;
  currentPlayer = first;
  gameStarted = started;
}

// A colour outside the palette, such as the -1 of a flash, paints the cell white and hides its
// symbol. The ring comes from board_ and not from the arguments, so board_ has to be up to date
// before the call.
void DrenchController::Paint(int cell, int color) {
  if (cell < 0 || static_cast<size_t>(cell) >= GameField.size()) return;
  if (color >= 0 && static_cast<size_t>(color) < Colors.size()) GameField[static_cast<size_t>(cell)]->color = Colors[static_cast<size_t>(color)];
  else GameField[static_cast<size_t>(cell)]->color = Color::White();
  const DrenchTile& t = Tiles[static_cast<size_t>(cell)];
  if (Image* s = t.symbol) {
    const bool has = color >= 0 && static_cast<size_t>(color) < Symbols.size() && Symbols[static_cast<size_t>(color)];
    if (has) s->sprite = Symbols[static_cast<size_t>(color)];
    // A colour without a picture switches the symbol off, or the previous colour's picture would
    // stay on the cell.
    s->SetEnabled(has);
  }
  if (Image* o = t.owner) {
    // Both rings on a shared border cell would hide each other: the
    // player's, whose side the screen tells first, wins.
    const uint8_t who = static_cast<size_t>(cell) < board_.owners.size() ? board_.owners[static_cast<size_t>(cell)] : 0;
    const PictureRef& ring = (who & DrenchBoard::kPlayer) ? PlayerRing : (who & DrenchBoard::kAI) ? AIRing : nullptr;
    if (ring) o->sprite = ring;
    o->SetEnabled(ring != nullptr);
  }
}

void DrenchController::Show() {
  for (size_t i = 0; i < board_.colors.size() && i < GameField.size(); ++i) Paint(static_cast<int>(i), board_.colors[i]);
}

void DrenchController::OnButtonClick(int button) {
  // The number keys call this directly, whatever the buttons' interactable state, so the turn is
  // checked here as well.
  if (inert() || !gameStarted || currentPlayer != Player::Human) return;
  if (button < 0 || button >= static_cast<int>(Colors.size())) return;
  sounds.Play(sounds.tap);
  StartRoutine(Turn(Player::Human, button));
}

Routine DrenchController::Turn(Player mover, int color) {
  lastPlayer = mover;
  currentPlayer = Player::None;  // nobody moves while the move plays
  // The move is worked out in full before anything is drawn. From the next line on board_ holds
  // the final position, so the scores jump to their new values while the cells still change one by
  // one.
  const DrenchMove move = DrenchRules::Move(board_, mover, color);
  board_ = move.board;
  // Cleared before the steps play, so that no further move can start once the territories have
  // met.
  if (move.touched) gameStarted = false;
  Log::Info(Cat(name(), ": ", mover == Player::AI ? "Nika" : "the player", " takes colour ", color + 1, ", ",
                DrenchRules::Territory(board_, Player::Human), " : ", DrenchRules::Territory(board_, Player::AI)));
  for (const DrenchStep& s : move.steps) {
    switch (s.kind) {
      case DrenchStep::Kind::Paint:
        Paint(s.cell, s.color);
        co_await Wait::EndOfFrame();
        break;
      case DrenchStep::Kind::Flash:
        // The white lasts one frame, and the colour then goes on without a wait of its own. Of two
        // flashes in a row, the second cell turns white in the same frame in which the first gets
        // its colour.
        Paint(s.cell, -1);
        co_await Wait::EndOfFrame();
        Paint(s.cell, s.color);
        break;
      case DrenchStep::Kind::Pause:
        co_await Wait::EndOfFrame();
        break;
    }
  }
  Show();  // the board as the rules left it, whatever a frame skipped
  // The move passes on only here, after the last step, which keeps Nika from answering while the
  // player's move is still playing.
  if (!move.touched) {
    currentPlayer = mover == Player::Human ? Player::AI : Player::Human;
    co_return;
  }
  co_await TestEnd();
}

Routine DrenchController::TestEnd() {
  // Set before End(), since Reward() reads it. Any result other than Nika's win gets the winning
  // sound.
  winner = DrenchRules::Leader(board_);
  sounds.Play(winner == Player::AI ? sounds.lose : sounds.win);
  co_await Wait::Seconds(1);
  End();
}

void DrenchController::FixedUpdate() {
  // Her move waits for the round to run as well as for her turn: a turn
  // drawn during the restart must not play (and end) a round not yet begun.
  if (inert() || !gameStarted || currentPlayer != Player::AI) return;
  const int colour = DrenchRules::ChooseColour(board_, static_cast<int>(Colors.size()));
  sounds.Play(sounds.move);
  // Turn() clears currentPlayer before its first wait, so the following physics steps do not start
  // a second move for her.
  StartRoutine(Turn(Player::AI, colour));
}

void DrenchController::Update() {
  if (inert()) return;
  // Only the digits 1 to 9 serve as keys, so colours past the ninth need a button. With six
  // colours, keys 1 to 6 work and key 3 picks colour index 2.
  const int keys = std::min<int>(static_cast<int>(Colors.size()), 9);
  for (int k = 1; k <= keys; ++k)
    if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k))) OnButtonClick(k - 1);
}

void DrenchController::OnGUI() {
  // Worked out from the round's state on each pass, so no other method has to enable or disable
  // the buttons.
  const bool open = currentPlayer == Player::Human && gameStarted;
  for (Button* b : Buttons) b->interactable = open;
  if (PlayerScore) PlayerScore->text = pouty::ToString(DrenchRules::Territory(board_, Player::Human));
  if (AIScore) AIScore->text = pouty::ToString(DrenchRules::Territory(board_, Player::AI));
  // While a move plays currentPlayer is None, which falls to the last branch: the label names Nika
  // as soon as the player has chosen a colour.
  if (TurnLabel) {
    if (!gameStarted) TurnLabel->text = "";
    else if (currentPlayer == Player::Human) TurnLabel->text = LocalizedLabel::Pick("Твой ход", "Your move");
    else TurnLabel->text = LocalizedLabel::Pick("Ход Ники…", "Nika's move…");
  }
}

// Depends on the winner stored by TestEnd() and on the final board_, whose count of the player's
// cells goes into the reward table.
int DrenchController::Reward(int level) {
  RewardInputs in;
  in.ownedCells = DrenchRules::Territory(board_, Player::Human);
  return RewardTable::Reward(PuzzleGame::Drench, winner, level, in);
}

}  // namespace pouty
