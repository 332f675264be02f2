// MenuDialog: the state of the choice window, without drawing. Its object
// has a child "ButtonsGroup" holding the choice buttons "Button0" ...
// (buttonCount of them) and a child "MenuTimer", the countdown of a timed
// choice. Showing a menu fills the buttons from the first one on and
// activates exactly the buttons in use (a pager that shows them a page at a
// time relies on that); "MenuTimer" is active only for a timed choice.
// A front end draws ButtonText(i) on Button(i) and calls Choose(i) on a tap.
// The choice made goes into the dialogue history as the player's line.
//
// The menu command shows its choices here and waits for one. One dialog per
// scene (static Instance, set in Awake).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/story/dialogue_line.h"

namespace pouty {

class GameObject;

class MenuDialog : public Component {
 public:
  static MenuDialog* Instance;

  int buttonCount = 8;  // buttons made in Awake when the object has none

  // Runtime side. Choices beyond the buttons are dropped with a warning.
  // timeoutSeconds > 0 makes a timed choice that picks `defaultChoice` (or
  // the last one when that is out of range) when time runs out.
  uint64_t Show(std::vector<DialogueLine> choices, float timeoutSeconds = 0, int defaultChoice = -1);
  // The picked index for that ticket, -1 while open (or for an old ticket
  // whose menu was replaced before a choice).
  int Chosen(uint64_t ticket) const { return ticket == ticket_ ? chosen_ : -1; }
  bool Closed(uint64_t ticket) const { return ticket != ticket_ || chosen_ >= 0; }
  void Hide();

  // Player side: a tap on button i (ignored when that button is not in use).
  void Choose(int index);

  // What to draw.
  bool visible() const;
  int choiceCount() const { return static_cast<int>(choices_.size()); }
  const std::string& ButtonText(int index) const;
  GameObject* Button(int index) const;
  GameObject* buttonsGroup() const { return group_; }
  GameObject* menuTimer() const { return timer_; }
  bool timed() const { return timeout_ > 0; }
  float timeLeft() const { return timeLeft_; }
  float timerFraction() const { return timeout_ > 0 ? timeLeft_ / timeout_ : 0; }  // 1 -> 0

  void Refresh();  // re-renders the choices in the active language

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<DialogueLine> choices_;
  std::vector<std::string> texts_;
  std::vector<GameObject*> buttons_;
  GameObject* group_ = nullptr;
  GameObject* timer_ = nullptr;
  float timeout_ = 0, timeLeft_ = 0;
  int default_ = -1;
  int chosen_ = -1;
  uint64_t ticket_ = 0;
  int listener_ = 0;
};

}  // namespace pouty
