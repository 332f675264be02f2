// DialogueWindow: the story's dialogue window on screen. It draws the
// SayDialog model (speaker, typewriter text, a "tap to continue" mark once
// the line is whole) in a panel at the bottom, and sends a tap on the panel
// (or Space / Return) to the model. A wheel turn up, or the history button,
// opens the backlog (HistoryView).
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class HistoryView;
class SayDialog;
class Text;

class DialogueWindow : public Component {
 public:
  SayDialog* Dialog = nullptr;  // null: SayDialog::Instance
  GameObject* Box = nullptr;    // shown while a line is up
  Text* Speaker = nullptr;
  Text* Body = nullptr;
  GameObject* ContinueMark = nullptr;
  HistoryView* History = nullptr;

  // "nika" -> "Ника" / "Nika"; unknown ids are shown as written.
  static std::string SpeakerName(const std::string& speakerId);

  void OnTap();
  void Update() override;
  void OnGUI() override;

 private:
  SayDialog* Model() const;
  float blink_ = 0;
};

// The window under `parent` (a canvas): "Dialogue/Box" with its texts, and
// the history button.
DialogueWindow* BuildDialogueWindow(GameObject* parent, HistoryView* history);

}  // namespace pouty
