// ChoiceWindow: the story's choice menu on screen. It mirrors the MenuDialog
// model: one button per choice the model has active (the pager turns pages
// by activating the model's buttons, so a page shows exactly those), the
// timer bar of a timed choice, and the pager's page controls beside the
// buttons. A tap on button i chooses choice i; keys 1-9 choose too.
//
// The choices ignore taps and keys for inputGuardSeconds after the menu
// appears, and the line that asked the question stays above them.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/story/dialogue_line.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class MenuDialog;
class MenuStalker;
class Text;

class ChoiceWindow : public Component {
 public:
  MenuDialog* Dialog = nullptr;  // null: MenuDialog::Instance
  GameObject* Box = nullptr;
  std::vector<Button*> Buttons;
  std::vector<Text*> Labels;
  Image* TimerFill = nullptr;
  MenuStalker* Pager = nullptr;
  GameObject* QuestionBox = nullptr;
  Text* Question = nullptr;
  float inputGuardSeconds = 0.3f;

  void Choose(int index);
  void Update() override;
  void OnGUI() override;

 private:
  MenuDialog* Model() const;
  bool Guarded() const;
  bool shown_ = false;
  bool hasQuestion_ = false;
  double shownAt_ = 0;
  DialogueLine question_;
};

// Under `parent` (a canvas); `dialog` gets a pager whose page controls sit
// beside the buttons.
ChoiceWindow* BuildChoiceWindow(GameObject* parent, MenuDialog* dialog, int buttons);

}  // namespace pouty
