// DrenchController: a drench round against Nika, no clock. The board value
// is DrenchRules' and changes only through them; this component shows it on
// its cells, plays each move's steps one frame apiece (a flash of white for
// an absorbed cell), lets Nika pick her colour on the physics step after the
// player's move has played, and after the move in which the territories met
// waits 1 s and hands the outcome to the story (a tie pays as a win).
//
// Colours: `Colors` is the palette the cells are painted with and `Symbols`
// a picture for each, drawn on every cell and button so colours need not be
// told apart by hue. Fewer than two colours, or more buttons than colours,
// is refused when the component is made: logged by name, the screen inert.
// Keys 1..n pick colour n.
#pragma once

#include <functional>
#include <vector>

#include "minigames/puzzles/drench/drench_rules.h"
#include "minigames/puzzles/puzzle_game_controller.h"
#include "minigames/puzzles/puzzle_sounds.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/render/picture.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class Text;

// One cell's widgets: its colour, its colour's symbol, and the ring that
// shows whose territory it is (either may be missing).
struct DrenchTile {
  Image* tile = nullptr;
  Image* symbol = nullptr;
  Image* owner = nullptr;
};

class DrenchController : public PuzzleGameController {
 public:
  static constexpr int kMaxSide = 30;

  std::vector<Button*> Buttons;
  std::vector<Color> Colors;
  std::vector<PictureRef> Symbols;  // one per colour; optional
  int FieldSizeX = 15, FieldSizeY = 15;
  // Builds one cell under the given parent.
  std::function<DrenchTile(GameObject* parent, int x, int y)> TileTemplate;
  PictureRef PlayerRing, AIRing;  // the territory rings
  GameObject* TileContainer = nullptr;
  Text* PlayerScore = nullptr;
  Text* AIScore = nullptr;
  Text* TurnLabel = nullptr;
  PuzzleSounds sounds;

  std::vector<Image*> GameField;  // cell (x, y) is entry x + y * FieldSizeX
  std::vector<DrenchTile> Tiles;

  Player currentPlayer = Player::None;
  Player lastPlayer = Player::None;

  const DrenchBoard& board() const { return board_; }
  Image* GetCell(int x, int y) const;

  // Colour button `button` (0-based); ignored outside the palette or the
  // player's move.
  void OnButtonClick(int button);
  // A prepared position with `first` to move; nobody moves until the
  // round runs (`started`): tests.
  void Arrange(const DrenchBoard& board, Player first, bool started = true);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnGUI() override;

 protected:
  int Reward(int level) override;

 private:
  Routine Restart() override;
  Routine Turn(Player mover, int color);
  Routine TestEnd();
  void Show();
  void Paint(int cell, int color);

  DrenchBoard board_;
};

}  // namespace pouty
