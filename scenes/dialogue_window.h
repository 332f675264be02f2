// DialogueWindow: the story's dialogue window on screen. It draws the
// SayDialog model (speaker, typewriter text, a "tap to continue" mark once
// the line is whole) in a panel at the bottom, and sends a tap on the panel
// (or Space / Return) to the model. A wheel turn up, or the history button,
// opens the backlog (HistoryView).
//
// The line shrinks to fit the box (down to bodyMinSize); a line that still
// does not fit is split into pages, and a tap on a finished page turns to
// the next one before the line itself is advanced. A line without a speaker
// hides the name plate.
#pragma once

#include <string>
#include <utility>
#include <vector>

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
  GameObject* NamePlate = nullptr;
  HistoryView* History = nullptr;
  int bodySize = 50;
  int bodyMinSize = 36;

  // "nika" -> "Ника" / "Nika"; unknown ids are shown as written.
  static std::string SpeakerName(const std::string& speakerId);

  void OnTap();
  void Update() override;
  void OnGUI() override;

  // Pages of the current line (1 when it fits) and the one shown.
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int page() const { return page_; }

 private:
  SayDialog* Model() const;
  void Paginate(const std::string& text);
  bool PageComplete(const SayDialog& d) const;
  float blink_ = 0;
  std::string pagedText_;
  float pagedWidth_ = -1, pagedHeight_ = -1;
  int pagedSize_ = -1;
  std::vector<std::pair<size_t, size_t>> pages_;
  int page_ = 0;
};

// The window under `parent` (a canvas): "Dialogue/Box" with its texts, and
// the history button.
DialogueWindow* BuildDialogueWindow(GameObject* parent, HistoryView* history);

}  // namespace pouty
