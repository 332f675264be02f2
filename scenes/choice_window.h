// ChoiceWindow: the story's choice menu on screen. It mirrors the MenuDialog
// model: one button per choice the model has active (the pager turns pages
// by activating the model's buttons, so a page shows exactly those), the
// timer bar of a timed choice, and the pager's page controls beside the
// buttons. A tap on button i chooses choice i; keys 1-9 choose too.
#pragma once

#include <vector>

#include "platform/engine/component.h"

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

  void Choose(int index);
  void Update() override;
  void OnGUI() override;

 private:
  MenuDialog* Model() const;
};

// Under `parent` (a canvas); `dialog` gets a pager whose page controls sit
// beside the buttons.
ChoiceWindow* BuildChoiceWindow(GameObject* parent, MenuDialog* dialog, int buttons);

}  // namespace pouty
