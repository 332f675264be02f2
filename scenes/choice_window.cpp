/*
 * Mirrors the choice menu model onto widgets and sends picks back to it. The model owns the state:
 * OnGUI copies its visibility, active buttons, labels and timer into the widgets, and a pick by
 * tap or by number key ends in the model's Choose. shown_ links the two sides: OnGUI sets it, and
 * both input paths refuse to act until it is true and the guard time has run out.
 * BuildChoiceWindow creates a fixed number of buttons once, and a pager only when it is given a
 * dialog.
 */
#include "scenes/choice_window.h"

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/menu_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"
#include "scenes/menu_stalker.h"
#include "scenes/scene_widgets.h"

namespace pouty {

MenuDialog* ChoiceWindow::Model() const { return Dialog ? Dialog : MenuDialog::Instance; }

// Unscaled time lets the guard run out even while game time is paused. With the menu first drawn
// at 10.0 and a guard of 0.3, a tap at 10.2 is dropped and one at 10.4 counts.
bool ChoiceWindow::Guarded() const { return Time::unscaledTime() - shownAt_ < static_cast<double>(inputGuardSeconds); }

void ChoiceWindow::Choose(int index) {
  // Until OnGUI has noticed a new menu, shownAt_ still holds the time of the previous one, so the
  // guard alone would let a tap through; shown_ closes that gap.
  if (MenuDialog* m = Model(); m && m->visible() && shown_ && !Guarded()) m->Choose(index);
}

void ChoiceWindow::Update() {
  MenuDialog* m = Model();
  if (!m || !m->visible() || !shown_ || Guarded() || ModalWindow::AnyOpen()) return;
  // Number keys pick among the choices on the page, in the order shown.
  int shown = 0;
  // Inactive buttons are not counted: if only choices 3, 4 and 5 are active, key 2 picks index 4.
  // The cast below relies on the digit key codes being consecutive.
  for (int i = 0; i < m->choiceCount(); ++i) {
    GameObject* b = m->Button(i);
    if (!b || !b->activeSelf()) continue;
    ++shown;
    if (shown <= 9 && Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + shown))) {
      m->Choose(i);
      return;
    }
  }
}

void ChoiceWindow::OnGUI() {
  MenuDialog* m = Model();
  const bool on = m && m->visible();
  if (Box && Box->activeSelf() != on) Box->SetActive(on);
  if (on && !shown_) {
    shownAt_ = Time::unscaledTime();
    // The question is the line said just before: the player's own last
    // choice is not one.
    const auto& said = DialogueHistory::Get().lines();
    hasQuestion_ = !said.empty() && said.back().speaker != DialogueHistory::kPlayer;
    // Kept as a copy, so later history entries cannot change the question while the menu is up.
    if (hasQuestion_) question_ = said.back();
  }
  // Set after the first-appearance test and before the early return, so closing clears it and the
  // next menu restarts the guard and takes a new question.
  shown_ = on;
  if (QuestionBox && QuestionBox->activeSelf() != (on && hasQuestion_)) QuestionBox->SetActive(on && hasQuestion_);
  if (!on) return;
  if (Question && hasQuestion_) Question->text = question_.Render();
  // Widget i stands for model choice i. Widgets past the model's count are hidden, and choices
  // past the number of widgets get none.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    const int idx = static_cast<int>(i);
    GameObject* modelButton = idx < m->choiceCount() ? m->Button(idx) : nullptr;
    const bool used = modelButton && modelButton->activeSelf();
    GameObject* o = Buttons[i]->gameObject();
    if (o->activeSelf() != used) o->SetActive(used);
    if (used) Labels[i]->text = m->ButtonText(idx);
  }
  if (TimerFill) {
    GameObject* bar = TimerFill->gameObject()->parent();
    if (bar && bar->activeSelf() != m->timed()) bar->SetActive(m->timed());
    TimerFill->fillAmount = m->timerFraction();
  }
}

ChoiceWindow* BuildChoiceWindow(GameObject* parent, MenuDialog* dialog, int buttons) {
  GameObject* root = parent->CreateChild("Choices");
  RectOf(root)->Stretch();
  auto* w = root->AddComponent<ChoiceWindow>();
  w->Dialog = dialog;
  GameObject* box = root->CreateChild("Box", false);
  RectOf(box)->Place({0.5f, 0}, {0, 60}, {820, 400}, {0.5f, 0});
  auto* layout = box->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 26;
  layout->controlChildWidth = true;
  layout->fitContent = true;
  w->Box = box;
  GameObject* question = box->CreateChild("Question", false);
  RectOf(question)->sizeDelta = {820, 300};
  ui_kit::Panel(question);
  GameObject* questionText = question->CreateChild("Text");
  RectOf(questionText)->Stretch();
  RectOf(questionText)->SetOffsets({44, 30}, {-44, -30});
  w->Question = ui_kit::Label(questionText, "", 46, TextAnchor::MiddleLeft);
  w->QuestionBox = question;
  for (int i = 0; i < buttons; ++i) {
    Button* b = ui_kit::MakeButton(box, "Choice" + std::to_string(i), "", "", [w, i] { w->Choose(i); });
    RectOf(b->gameObject())->sizeDelta = {820, 130};
    // Copied once: changing the window's inputGuardSeconds later affects Guarded but not these
    // buttons.
    b->inputGuardSeconds = w->inputGuardSeconds;
    b->gameObject()->SetActive(false);
    w->Buttons.push_back(b);
    w->Labels.push_back(b->gameObject()->Find("Label")->GetComponent<Text>());
  }
  GameObject* timer = root->CreateChild("Timer", false);
  RectOf(timer)->Place({0.5f, 0}, {0, 30}, {700, 24}, {0.5f, 0});
  auto* back = timer->AddComponent<Image>();
  back->color = ui_kit::kCreamShadow;
  back->cornerRadius = 12;
  GameObject* fill = timer->CreateChild("Fill");
  RectOf(fill)->Stretch();
  w->TimerFill = fill->AddComponent<Image>();
  w->TimerFill->color = ui_kit::kAccent;
  w->TimerFill->type = Image::Type::Filled;
  if (dialog) {
    // Page controls beside the buttons, for menus longer than a page.
    GameObject* pager = root->CreateChild("Pager");
    // Wider than the 820 box by 260, which leaves 130 on each side for the page controls.
    RectOf(pager)->Place({0.5f, 0}, {0, 260}, {1080, 200}, {0.5f, 0});
    w->Pager = BuildMenuStalker(pager, dialog);
    RectOf(w->Pager->gameObject())->Stretch();
    // The page controls in this scene's look. A mirrored picture (a negative
    // scale) is neither drawn nor hit by the widget layer, so each control
    // gets its own arrow instead.
    const char* arrows[] = {"‹", "›"};
    for (size_t k = 0; k < w->Pager->PageButtons.size() && k < 2; ++k) {
      GameObject* b = w->Pager->PageButtons[k];
      b->transform.localScale = {1, 1, 1};
      if (auto* img = b->GetComponent<Image>()) {
        img->sprite = nullptr;
        img->color = ui_kit::kCream;
        img->cornerRadius = 55;
      }
      GameObject* label = b->CreateChild("Arrow");
      RectOf(label)->Stretch();
      RectOf(label)->SetOffsets({0, 8}, {0, 0});
      ui_kit::Label(label, arrows[k], 84, TextAnchor::MiddleCenter, ui_kit::kAccent);
    }
  }
  return w;
}

}  // namespace pouty
