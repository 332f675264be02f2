// TicTacToeController: a round of tic-tac-toe against Nika. The board value
// is TicTacToeRules' and changes only through TicTacToeRules::Place; this
// component shows it on nine cell images, fades each new mark in (0.4 s),
// lets her move on the physics step after the player's mark has faded, runs
// her Error line 1 s after a mark that let a threat through, and hands the
// outcome to the story 0.5 s after the line that ended the round.
//
// Lifetime tallies ("TTTplayer", "TTTtsundere", "TTTtotal") are read from the
// save store at every restart, not only when the component is made: a cloud
// reload between rounds brings newer tallies, and counting on from the old
// ones would write them back over the newer.
//
// Keys 1-9 in keypad layout (7 is the top left cell) play the cell; a wrong
// reference given by the screen is logged by name and leaves it inert.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/saved_int.h"
#include "minigames/puzzles/puzzle_game_controller.h"
#include "minigames/puzzles/puzzle_sounds.h"
#include "minigames/puzzles/tictactoe/tictactoe_rules.h"
#include "platform/engine/routine.h"
#include "platform/render/picture.h"

namespace pouty {

class Image;
class Text;

class TicTacToeController : public PuzzleGameController {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  // Scene references.
  std::array<Image*, 9> GameFieldImages{};
  PictureRef Tic;  // her mark
  PictureRef Tac;  // the player's mark
  Text* PlayerScore = nullptr;
  Text* TsundereScore = nullptr;
  Text* TotalScore = nullptr;
  Text* TurnLabel = nullptr;  // whose move it is, in words
  PuzzleSounds sounds;
  std::string Standoff = "Standoff";
  std::string Error = "Error";

  Player currentPlayer = Player::None;
  Player lastPlayer = Player::None;

  const TicTacToeBoard& board() const { return board_; }
  int playerWins() const { return playerScore_ ? playerScore_->Value() : 0; }
  int tsundereWins() const { return tsundereScore_ ? tsundereScore_->Value() : 0; }
  int totalRounds() const { return totalScore_ ? totalScore_->Value() : 0; }

  // The cell buttons: the player marks `field` (0..8), if it is their move.
  void OnHumanTurn(int field);
  // Places a mark for `player` when it is that side's move and the cell is
  // free; anything else (a taken cell, an index outside 0..8) is ignored.
  void SetTurn(Player player, int field, const std::string& phrase);
  // Starts a round from a prepared position, `first` to move: tests.
  void Arrange(const TicTacToeBoard& board, Player first);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;
  void OnEnd() override;
  const std::string& OutcomeBlock() const override;
  void OnSurrender() override;
  void OnClosed() override;

 private:
  Routine Restart() override;
  void ReadTallies();
  void ShowCell(int cell);
  Routine Turn(int cell, std::string phrase);
  static void Count(std::unique_ptr<SavedInt>& tally, const char* key);

  TicTacToeBoard board_ = TicTacToeRules::Empty();
  std::unique_ptr<SavedInt> playerScore_, tsundereScore_, totalScore_;
};

}  // namespace pouty
