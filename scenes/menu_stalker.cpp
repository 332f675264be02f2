/*
 * Splits the active choice buttons into pages by switching the buttons themselves on and off. Bind
 * collects the buttons and remembers their texts; Update compares texts and active counts with
 * that memory and calls OnButtonsUpdated when they point to a new menu. That counts the active
 * buttons, works out the pages and shows the first. The page controls then go through ShowPage,
 * which uses the stored count.
 */
#include "scenes/menu_stalker.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/strings.h"
#include "platform/story/menu_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/render/picture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {

MenuStalker* MenuStalker::i = nullptr;

void MenuStalker::Awake() {
  i = this;
  CaschedFrases.clear();
  for (size_t b = 0; b < Buttons.size(); ++b) CaschedFrases.push_back(Text(static_cast<int>(b)));
}

void MenuStalker::OnDestroy() {
  // The static pointer is cleared only if it still names this object, so a later instance that
  // took it over stays reachable.
  if (i == this) i = nullptr;
}

void MenuStalker::Bind(MenuDialog* dialog) {
  dialog_ = dialog;
  Buttons.clear();
  if (!dialog) return;
  ButtonsGroup = dialog->buttonsGroup();
  // The first null button ends the list, so its length follows the dialog.
  for (int b = 0; GameObject* o = dialog->Button(b); ++b) Buttons.push_back(o);
  CaschedFrases.assign(Buttons.size(), std::string());
  // Storing the present texts here keeps the next Update from taking them for a change.
  for (size_t b = 0; b < Buttons.size(); ++b) CaschedFrases[b] = Text(static_cast<int>(b));
}

// The index must be within Buttons when neither TextOf nor a dialog supplies the text, because the
// fallback indexes the list directly.
std::string MenuStalker::Text(int index) const {
  if (TextOf) return TextOf(index);
  if (dialog_) return dialog_->ButtonText(index);
  GameObject* b = Buttons[static_cast<size_t>(index)];
  if (b)
    if (auto* t = b->GetComponentInChildren<pouty::Text>(true)) return t->text;
  return {};
}

int MenuStalker::ActiveButtons() const {
  int n = 0;
  for (GameObject* b : Buttons)
    if (b && b->activeSelf()) ++n;
  return n;
}

void MenuStalker::ShowPageButtons(bool on) {
  for (GameObject* p : PageButtons)
    if (p) p->SetActive(on);
}

void MenuStalker::Update() {
  // Buttons is public and may change size between frames. Added cache entries start empty, so a
  // new button with any text counts as changed.
  if (CaschedFrases.size() != Buttons.size()) CaschedFrases.resize(Buttons.size());
  bool changed = false;
  int active = 0;
  for (size_t b = 0; b < Buttons.size(); ++b) {
    std::string text = Text(static_cast<int>(b));
    if (text != CaschedFrases[b]) {
      changed = true;
      CaschedFrases[b] = std::move(text);
    }
    if (Buttons[b] && Buttons[b]->activeSelf()) ++active;
  }
  if (active == 0 || !ButtonsGroup || !ButtonsGroup->activeInHierarchy()) ShowPageButtons(false);
  // Paging does not retrigger itself through the count: 6 active buttons with PageSize 4 start it,
  // page 0 leaves 4 active, and 4 > 4 is false.
  if (active > PageSize || changed) OnButtonsUpdated();
}

void MenuStalker::OnButtonsUpdated() {
  // lastPage_ is a number of pages, not an index, and rounds up: 9 buttons at 4 a page give (9 +
  // 3) / 4 = 3.
  maxButtons_ = ActiveButtons();
  // No buttons still make one (empty) page: page controls over an empty
  // menu would lead nowhere.
  lastPage_ = std::max(1, (maxButtons_ + PageSize - 1) / PageSize);
  CurrentPage = 0;
  ShowPage(0);
}

void MenuStalker::ShowPage(int page) {
  // With 3 pages, asking for page 3 gives 0 and asking for -1 gives 2.
  if (page >= lastPage_) page = 0;
  if (page < 0) page = lastPage_ - 1;
  CurrentPage = page;
  int from = PageSize * CurrentPage, to = PageSize * (CurrentPage + 1);
  // Only the first maxButtons_ entries are touched, so unused buttons after them are not switched
  // on. Page 1 at 4 a page covers indexes 4 to 7.
  for (int b = 0; b < maxButtons_ && b < static_cast<int>(Buttons.size()); ++b)
    if (GameObject* o = Buttons[static_cast<size_t>(b)]) o->SetActive(b >= from && b < to);
  ShowPageButtons(lastPage_ != 1);
}

void MenuStalker::SetPageSize(int value) {
  if (value <= 0) {
    Log::Warning(Cat("Menu page size ", value, " refused; it stays ", PageSize));
    return;
  }
  PageSize = value;
  OnButtonsUpdated();
}

MenuStalker* BuildMenuStalker(GameObject* parent, MenuDialog* dialog) {
  GameObject* o = parent->CreateChild("MenuStalker");
  auto* stalker = o->AddComponent<MenuStalker>();
  stalker->Bind(dialog);
  const char* names[] = {"PrevPage", "NextPage"};
  for (int k = 0; k < 2; ++k) {
    GameObject* b = o->CreateChild(names[k], false);
    RectOf(b)->Place({k == 0 ? 0.f : 1.f, 0.5f}, {k == 0 ? 60.f : -60.f, 0}, {110, 110});
    b->AddComponent<Image>()->sprite = Picture::Load("art/ui/back.svg");
    // Both controls share one picture; the negative x scale mirrors it for the next page.
    if (k == 1) b->transform.localScale = {-1, 1, 1};
    auto* button = b->AddComponent<Button>();
    if (k == 0)
      button->onClick.AddListener([stalker] { stalker->PrevPage(); });
    else
      button->onClick.AddListener([stalker] { stalker->NextPage(); });
    stalker->PageButtons.push_back(b);
  }
  return stalker;
}

}  // namespace pouty
