/*
 * Copies the current dialog's speaker and shown text into the widgets whenever OnGUI runs, and
 * hands taps back to it; with no visible dialog, the panel is hidden.
 */
#include "app/say_dialog_view.h"

#include "platform/engine/game_object.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/text.h"

namespace pouty {

void SayDialogView::OnGUI() {
  SayDialog* d = SayDialog::Instance;
  bool show = d && d->visible();
  if (panel && panel->activeSelf() != show) panel->SetActive(show);
  if (!show) return;
  if (speaker) speaker->text = d->speaker();
  if (line) line->text = d->shownText();
}

void SayDialogView::OnPointerClick(const PointerEvent&) {
  if (SayDialog* d = SayDialog::Instance; d && d->visible()) d->Tap();
}

}  // namespace pouty
