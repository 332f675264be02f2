// MoneyText: one floating money pop-up of the HUD ("+120", "-20"). It
// appears where the money came from, flies to the top of its area while it
// shrinks and fades over the HUD counter's delay, and removes itself once
// its life is over. BuildMoneyText makes a fresh one (the template).
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class GameObject;
class Outline;
class RectTransform;
class Text;

class MoneyText : public Component {
 public:
  float time = 0;
  float lifeTime = 20;
  Vector3 startPosition, targetPosition;
  float targetY = 900;  // above the centre of the parent area
  int startFontSize = 0, targetFontSize = 0;
  RectTransform* rect = nullptr;
  Text* field = nullptr;
  Outline* outline = nullptr;
  Color greenColor = Color::Hex(0x3fae5a);
  Color redColor = Color::Hex(0xd9443f);

  // Moves the pop-up under `parent` and starts its flight from the screen
  // point of `worldPosition` (through the main camera; the centre without one).
  void Init(RectTransform* parent, Vector3 worldPosition, const std::string& text, bool positive);

  void Awake() override;
  void Update() override;
  void OnGUI() override;
};

// The pop-up template: an inactive-free object with a text, its outline and
// a MoneyText, under `parent`.
MoneyText* BuildMoneyText(GameObject* parent);

}  // namespace pouty
