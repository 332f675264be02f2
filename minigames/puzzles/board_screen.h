// BoardScreen: the frame the board games share, so they look alike: an
// inactive screen object under the games canvas that stands beside Nika in a
// landscape window and under the HUD in a portrait one, a row of figures on
// top, a line that says whose move it is, the board area in the middle, and
// the give-up button with the screen's sound source below.
#pragma once

#include <string>

#include "minigames/puzzles/puzzle_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace pouty {

class Flowchart;
class RelationLevelController;
class Text;

struct BoardScreen {
  GameObject* screen = nullptr;
  GameObject* stats = nullptr;   // figures go here (Stat)
  Text* status = nullptr;        // whose move, or the clock's caption
  GameObject* board = nullptr;   // 1000 x 1000 units, the board's own area
  GameObject* controls = nullptr;
  Button* giveUp = nullptr;      // its owner binds Close(false)
  AudioSource* sound = nullptr;
};

// `name` is the object's name under `parent` ("TicTacToe").
BoardScreen MakeBoardScreen(GameObject* parent, const std::string& name);

// The game's controller on the screen, wired as every board game is: its
// story, the level it pays by, the standard sounds, the give-up button.
template <typename Game>
Game* AddBoardGame(const BoardScreen& s, Flowchart* flowchart, RelationLevelController* relations) {
  auto* game = s.screen->AddComponent<Game>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->sounds = PuzzleSounds::Standard(s.sound);
  s.giveUp->onClick.AddListener([game] { game->Close(false); });
  return game;
}

// A fixed hint in the status line, in both languages.
void SetHint(const BoardScreen& s, const std::string& ru, const std::string& en);

// A caption over a value in the figures row, `x` units from its centre.
Text* Stat(GameObject* stats, const char* name, float x, const char* ru, const char* en);

}  // namespace pouty
