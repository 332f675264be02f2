// MagicSquareController: the trick screen. It clones 99 cards when it is
// created and deals them anew every time the screen opens: the focus symbol
// goes to the cards 9, 18 ... 81 and into the string variable "focus" of
// FocusFlowchart, so the story can name the symbol the player "chose".
// There is no round, score or reward. Done (Enter) closes the screen and runs
// the Reveal block, where Nika names the symbol; Esc closes it and runs
// Back. Keys wait a moment after the table opens: the Enter that moved the
// story on to it must not close it in the same breath.
//
// An alphabet without symbols is reported by name and deals nothing (and
// writes no "focus"); without a template or container the screen stays
// inert.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/puzzles/magic_square/magic_square_rules.h"
#include "platform/engine/component.h"

namespace pouty {

class AudioSource;
class Flowchart;
class GameObject;
class MagicSquareCard;
class RectTransform;

class MagicSquareController : public Component {
 public:
  Flowchart* FocusFlowchart = nullptr;
  RectTransform* CardsContainer = nullptr;
  std::function<MagicSquareCard*(GameObject* parent)> CardTemplate;
  std::string Symbols;  // the alphabet, symbols separated by spaces
  std::string Reveal = "Reveal";
  std::string Back = "Back";
  static constexpr double KEY_DELAY = 0.3;
  AudioSource* Sounds = nullptr;  // the deal's shuffle and the close

  std::vector<std::string> symbols;
  std::vector<MagicSquareCard*> cards;

  static bool isMagic(int n) { return MagicSquareRules::isMagic(n); }
  const MagicSquareDeal& deal() const { return deal_; }

  // The player has found their symbol (true) or leaves without it (false).
  void Close(bool done);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Run(const std::string& block);
  void Play(const char* sound);
  MagicSquareDeal deal_;
  DealRandom random_{0u};
  double openedAt_ = 0;
};

}  // namespace pouty
