/*
 * Copies the menu model's state into the widgets on each GUI pass, while clicks travel the other
 * way into Choose. Both directions look up MenuDialog::Instance when they need it, so the view
 * keeps no pointer to the model, and a missing one just hides the panel.
 */
#include "app/menu_dialog_view.h"

#include "platform/engine/game_object.h"
#include "platform/story/menu_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

void MenuDialogView::Bind() {
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->onClick.AddListener([i] {
      if (MenuDialog* m = MenuDialog::Instance) m->Choose(static_cast<int>(i));
    });
}

void MenuDialogView::OnGUI() {
  MenuDialog* m = MenuDialog::Instance;
  bool show = m && m->visible();
  if (panel && panel->activeSelf() != show) panel->SetActive(show);
  if (!show) return;
  for (size_t i = 0; i < buttons.size(); ++i) {
    GameObject* model = m->Button(static_cast<int>(i));
    // A model button left active beyond the current number of choices stays hidden here.
    bool on = model && model->activeSelf() && static_cast<int>(i) < m->choiceCount();
    GameObject* b = buttons[i]->gameObject();
    if (b->activeSelf() != on) b->SetActive(on);
    if (on && i < labels.size()) labels[i]->text = m->ButtonText(static_cast<int>(i));
  }
  if (timerBar) {
    GameObject* t = timerBar->gameObject();
    if (t->activeSelf() != m->timed()) t->SetActive(m->timed());
    timerBar->fillAmount = m->timerFraction();
  }
}

}  // namespace pouty
