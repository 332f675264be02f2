// SayDialogView: draws the story's dialogue window (SayDialog) as plain
// widgets: a panel with the speaker's name and the line as it is revealed.
// A tap on the panel is the player's tap on the dialog. Styling belongs to
// the main scene; this only binds the widgets to the model.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/graphic.h"

namespace pouty {

class Text;

class SayDialogView : public Component, public PointerReceiver {
 public:
  GameObject* panel = nullptr;  // shown while the dialog is visible
  Text* speaker = nullptr;
  Text* line = nullptr;

  void OnGUI() override;
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace pouty
