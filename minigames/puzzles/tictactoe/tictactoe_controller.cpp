/*
 * Runs a tic-tac-toe round as a turn machine around currentPlayer. Restart draws who begins; the
 * player's taps and keys, and her choice in FixedUpdate, all go through SetTurn, which accepts
 * only the side to move. SetTurn changes the board at once, sets currentPlayer to None and starts
 * Turn, which fades the mark in and then either ends the round or passes the move to the other
 * side. While currentPlayer is None neither side can mark a cell. The win and round tallies are
 * saved each time they are counted.
 */
#include "minigames/puzzles/tictactoe/tictactoe_controller.h"

#include <algorithm>

#include "minigames/puzzles/reward_table.h"
#include "persistence/save_controller.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "minigames/puzzles/puzzle_random.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/story/flowchart.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"
#include "services/social_controller.h"

namespace pouty {
namespace {

constexpr const char* kPlayerKey = "TTTplayer";
constexpr const char* kTsundereKey = "TTTtsundere";
constexpr const char* kTotalKey = "TTTtotal";

int Stored(const char* key) { return SaveController::Instance ? SaveController::Instance->GetInt(key, 0) : 0; }

}  // namespace

void TicTacToeController::Awake() {
  std::string missing;
  // Names are collected first so that one message lists everything missing. TurnLabel is not among
  // them: OnGUI does without it.
  for (size_t i = 0; i < GameFieldImages.size(); ++i)
    if (!GameFieldImages[i]) missing += Cat(" GameFieldImages[", i, "]");
  if (!Tic) missing += " Tic";
  if (!Tac) missing += " Tac";
  if (!PlayerScore) missing += " PlayerScore";
  if (!TsundereScore) missing += " TsundereScore";
  if (!TotalScore) missing += " TotalScore";
  if (!GameFlowchart) missing += " GameFlowchart";
  if (!missing.empty()) {
    Refuse(Cat("missing", missing));
  }
  ReadTallies();
}

void TicTacToeController::ReadTallies() {
  playerScore_ = std::make_unique<SavedInt>(static_cast<float>(Stored(kPlayerKey)));
  tsundereScore_ = std::make_unique<SavedInt>(static_cast<float>(Stored(kTsundereKey)));
  totalScore_ = std::make_unique<SavedInt>(static_cast<float>(Stored(kTotalKey)));
}

// The tally must exist already, so ReadTallies has to run before the first call. The same key
// names the saved value and the score sent out; either service may be absent.
void TicTacToeController::Count(std::unique_ptr<SavedInt>& tally, const char* key) {
  tally->Change(1);
  if (SaveController::Instance) SaveController::Instance->SetInt(key, tally->Value());
  if (SocialController::i) SocialController::i->SendScore(key, tally->Value());
}

// A round needs no waiting to begin: the routine runs through at once.
Routine TicTacToeController::Restart() {
  BeginRound();
  time = 0;
  ReadTallies();
  // Counted at the start, so a round that is given up is still in the total. It must follow
  // ReadTallies, or the stored value would replace the count just made.
  Count(totalScore_, kTotalKey);
  board_ = TicTacToeRules::Empty();
  for (int i = 0; i < 9; ++i) ShowCell(i);
  lastPlayer = Player::None;
  currentPlayer = PuzzleRandom::Range(0, 2) == 0 ? Player::Human : Player::AI;
  gameStarted = true;
  Log::Info(Cat(name(), ": a new round, ", currentPlayer == Player::AI ? "Nika" : "the player", " starts"));
  // Nothing is awaited, but the co_return is what makes this function a coroutine.
  co_return;
}

void TicTacToeController::Arrange(const TicTacToeBoard& board, Player first) {
  // A Turn still waiting from the earlier position would otherwise resume here and pass the move
  // or end the new round. Unlike Restart, no tally is touched.
  StopAllRoutines();
  BeginRound();
  time = 0;
  board_ = board;
  for (int i = 0; i < 9; ++i) ShowCell(i);
  lastPlayer = Player::None;
  currentPlayer = first;
  gameStarted = true;
}

void TicTacToeController::ShowCell(int cell) {
  Image* image = GameFieldImages[static_cast<size_t>(cell)];
  if (!image) return;
  const Player p = board_[static_cast<size_t>(cell)];
  // An empty cell gets the player's picture too, but with alpha 0 it does not show.
  image->sprite = p == Player::AI ? Tic : Tac;
  image->color = Color{1, 1, 1, p == Player::None ? 0.f : 1.f};
}

void TicTacToeController::OnHumanTurn(int field) { SetTurn(Player::Human, field, {}); }

void TicTacToeController::SetTurn(Player player, int field, const std::string& phrase) {
  if (inert() || player != currentPlayer) return;
  const std::optional<TicTacToeBoard> next = TicTacToeRules::Place(board_, player, field);
  if (!next) return;
  board_ = *next;
  Log::Info(Cat(name(), ": ", player == Player::AI ? "Nika" : "the player", " marks ", field, " ",
                TicTacToeRules::ToString(board_)));
  sounds.Play(player == Player::Human ? sounds.tap : sounds.move);
  // Turn reads lastPlayer for the picture and for who moves next, so it is saved before
  // currentPlayer is cleared. Clearing it blocks further marks during the fade.
  lastPlayer = currentPlayer;
  currentPlayer = Player::None;
  StartRoutine(Turn(field, phrase));
}

// The phrase is taken by value because the routine outlives the call: FixedUpdate passes a
// temporary, and a reference to it would dangle after the first wait.
Routine TicTacToeController::Turn(int cell, std::string phrase) {
  Image* image = GameFieldImages[static_cast<size_t>(cell)];
  image->sprite = lastPlayer == Player::AI ? Tic : Tac;
  // By elapsed time, so a slow frame does not stretch the fade, and never
  // past opaque.
  float elapsed = 0;
  image->color = Color{1, 1, 1, 0};
  while (elapsed < kFadeSeconds) {
    co_await Wait::Frame();
    elapsed += Time::deltaTime();
    // With 0.39 s elapsed and a frame of 0.05 s the ratio is 1.1, which is cut to 1.
    image->color = Color{1, 1, 1, std::min(elapsed / kFadeSeconds, 1.f)};
  }
  if (!phrase.empty()) {
    co_await Wait::Seconds(1);
    if (GameFlowchart) GameFlowchart->ExecuteBlock(phrase);
  }
  // HasWinner sets winner only when the round is over, and to None for a draw. currentPlayer stays
  // None through the pause, so no mark can be added before End.
  if (TicTacToeRules::HasWinner(board_, &winner)) {
    gameStarted = false;
    co_await Wait::Seconds(0.5);
    End();
    co_return;
  }
  currentPlayer = lastPlayer == Player::Human ? Player::AI : Player::Human;
}

void TicTacToeController::FixedUpdate() {
  if (inert()) return;
  time += Time::fixedDeltaTime();
  if (currentPlayer != Player::AI) return;
  // Without a move the turn remains hers, and the next physics step chooses again with new draws.
  const auto move = TicTacToeRules::ChooseAIMove(board_, &PuzzleRandom::Range);
  if (move) SetTurn(Player::AI, move->cell, move->letThrough ? Error : std::string());
}

void TicTacToeController::Update() {
  if (inert() || currentPlayer != Player::Human) return;
  static constexpr KeyCode kDigits[9] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                         KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6,
                                         KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9};
  for (int k = 0; k < 9; ++k)
    if (Input::GetKeyDown(kDigits[k])) {
      // Keypad layout: 7 8 9 on top, 1 2 3 at the bottom.
      OnHumanTurn((2 - k / 3) * 3 + k % 3);
      return;
    }
}

void TicTacToeController::OnGUI() {
  if (PlayerScore) PlayerScore->text = playerScore_ ? playerScore_->ToString() : "0";
  if (TsundereScore) TsundereScore->text = tsundereScore_ ? tsundereScore_->ToString() : "0";
  if (TotalScore) TotalScore->text = totalScore_ ? totalScore_->ToString() : "0";
  if (TurnLabel) {
    // Her move covers her thinking and both fades: only "your move" invites a tap.
    if (!gameStarted) TurnLabel->text = "";
    else if (currentPlayer == Player::Human) TurnLabel->text = LocalizedLabel::Pick("Твой ход", "Your move");
    else TurnLabel->text = LocalizedLabel::Pick("Ход Ники…", "Nika's move…");
  }
}

void TicTacToeController::OnEnd() {
  currentPlayer = Player::None;
  // A draw adds to neither side's tally and plays no sound here.
  if (winner == Player::AI) {
    Count(tsundereScore_, kTsundereKey);
    sounds.Play(sounds.lose);
  } else if (winner == Player::Human) {
    Count(playerScore_, kPlayerKey);
    sounds.Play(sounds.win);
  }
}

const std::string& TicTacToeController::OutcomeBlock() const {
  if (winner == Player::None) return Standoff;
  return PuzzleGameController::OutcomeBlock();
}

void TicTacToeController::OnSurrender() {
  // Count dereferences the tally. Testing one is enough, since ReadTallies creates all three
  // together.
  if (!tsundereScore_) ReadTallies();
  Count(tsundereScore_, kTsundereKey);
}

// With no side to move, Update and FixedUpdate start no further marks.
void TicTacToeController::OnClosed() { currentPlayer = Player::None; }

int TicTacToeController::Reward(int level) {
  RewardInputs in;
  in.time = time;
  return RewardTable::Reward(PuzzleGame::TicTacToe, winner, level, in);
}

}  // namespace pouty
