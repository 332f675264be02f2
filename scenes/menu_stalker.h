// MenuStalker: the pager of the story's choice menu. When the menu shows
// more choices than fit on a page it shows them a page at a time and turns
// the page controls on; the story pages it (OpenMenuPage, SetMenuPageSize)
// through the static `i`, the page controls through NextPage / PrevPage.
// Paging wraps around both ends.
//
// It watches the buttons every frame: a button's text changing, or more
// buttons active than fit a page, means a new menu was shown. That relies on
// the menu filling its buttons from the first one on and activating exactly
// the buttons in use, which MenuDialog does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class MenuDialog;

class MenuStalker : public Component {
 public:
  static MenuStalker* i;

  std::vector<GameObject*> PageButtons;  // the page controls
  GameObject* ButtonsGroup = nullptr;
  std::vector<GameObject*> Buttons;      // the choice buttons, in menu order
  int PageSize = 4;
  int CurrentPage = 0;
  // A button's text. Unset: the menu dialog's text for that button, else
  // the first Text widget under the button.
  std::function<std::string(int index)> TextOf;

  // Pages the choice buttons of `dialog` (its group and buttons).
  void Bind(MenuDialog* dialog);

  void ShowPage(int page);
  // A size of 0 or less is refused (logged); the old one stays.
  void SetPageSize(int value);
  void NextPage() { ShowPage(CurrentPage + 1); }
  void PrevPage() { ShowPage(CurrentPage - 1); }
  void OnButtonsUpdated();

  int lastPage() const { return lastPage_; }
  int maxButtons() const { return maxButtons_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string Text(int index) const;
  int ActiveButtons() const;
  void ShowPageButtons(bool on);

  MenuDialog* dialog_ = nullptr;
  int maxButtons_ = 0;
  int lastPage_ = 1;
  std::vector<std::string> CaschedFrases;
};

// A pager for `dialog` under `parent`, with "PrevPage" and "NextPage"
// buttons beside the choices.
MenuStalker* BuildMenuStalker(GameObject* parent, MenuDialog* dialog);

}  // namespace pouty
