// MemoryGameCard: one card of the memory board. Face up it shows its picture
// on the white face; face down only the back. Show and Hide switch at once
// (a new deal); TurnUp and TurnDown play a flip: the card narrows to an edge,
// changes face and widens again within FLIP_TIME, which is shorter than the
// 0.05 s reveal step plus the 0.1 s compare wait, so a pair is seen whole
// before it is judged.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/render/render_types.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class Text;

// A card picture: a symbol in a colour, so pairs differ in shape, not only hue.
struct MemoryPicture {
  std::string symbol;
  Color color;
};

class MemoryGameCard : public Component {
 public:
  static constexpr float FLIP_TIME = 0.08f;

  GameObject* Face = nullptr;   // the picture's object: visible face up only
  Text* Symbol = nullptr;
  pouty::Image* Background = nullptr;  // CardWhite face up, CardBack face down
  pouty::Button* Button = nullptr;
  GameObject* BackMark = nullptr;  // the pattern of the back: visible face down only
  GameObject* Focus = nullptr;     // the keyboard focus mark
  Color CardBack = Color::Hex(0xd9503f);
  Color CardWhite = Color::Hex(0xfff6ec);

  void SetPicture(const MemoryPicture& picture);
  void Show();
  void Hide();
  void TurnUp() { Flip(true); }
  void TurnDown() { Flip(false); }
  bool faceUp() const { return faceUp_; }
  void SetFocused(bool on);

 private:
  void Flip(bool up);
  void SetWidthScale(float k);
  void ShowFace(bool up);
  Routine FlipRoutine(bool up);
  bool faceUp_ = false;
};

}  // namespace pouty
