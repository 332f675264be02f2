// BoardScreen: the frame the board games share, so they look alike: an
// inactive screen object under the games canvas that stands beside Nika in a
// landscape window and under the HUD in a portrait one, a row of figures on
// top, a line that says whose move it is, the board area in the middle, and
// the give-up button with the screen's sound source below.
#pragma once

#include <string>

namespace pouty {

class AudioSource;
class Button;
class GameObject;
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

// A caption over a value in the figures row, `x` units from its centre.
Text* Stat(GameObject* stats, const char* name, float x, const char* ru, const char* en);

}  // namespace pouty
