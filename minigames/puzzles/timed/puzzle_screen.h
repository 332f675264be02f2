// The frame every timed puzzle screen shares, in the look of the 2048 screen:
// an inactive 1060 x 1560 screen object beside Nika in a landscape window and
// under the HUD in a portrait one, whose empty parts take the taps meant for
// the board; the small captioned value panels above the board; the give-up
// button at the bottom.
#pragma once

#include <functional>

namespace pouty {

class AudioSource;
class Button;
class GameObject;
class Text;

namespace puzzle_screen {

GameObject* Frame(GameObject* parent, const char* name);
// A caption over a value, `x` from the centre of the row at the top.
Text* StatPanel(GameObject* row, const char* name, float x, const char* ru, const char* en, int valueSize = 68);
// The top row the stat panels go in.
GameObject* StatRow(GameObject* screen);
Button* GiveUpButton(GameObject* screen, std::function<void()> onClick);
// The screen's sounds play from beside it, not from it: a closing screen
// would cut its own win or loss sound short.
AudioSource* Sounds(GameObject* screen);

}  // namespace puzzle_screen
}  // namespace pouty
