// SayDialog: the state of the dialogue window, without drawing. A front end
// draws speaker() and shownText() while visible() and sends the player's taps
// to Tap(): the first tap shows the rest of a line being typed, the next one
// advances. Lines reveal at the reading speed of ReadingOptions, may advance
// by themselves and may be skipped when already read.
//
// The say command shows its line here and waits until it is advanced. One
// dialog per scene (static Instance, set in Awake); without one, say lines
// are only logged and the block goes on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/story/dialogue_line.h"

namespace pouty {

class SayDialog : public Component {
 public:
  static SayDialog* Instance;

  // Runtime side. Show returns a ticket; Finished(ticket) turns true once that
  // line was advanced past (or replaced by another).
  uint64_t Show(DialogueLine line);
  bool Finished(uint64_t ticket) const { return ticket != ticket_ || advanced_; }
  void Hide();

  // Player side.
  void Tap();

  // What to draw.
  bool visible() const { return visible_; }
  const std::string& speaker() const { return line_.speaker; }
  const std::string& text() const { return text_; }  // the whole line, rendered
  std::string shownText() const;                     // what the typewriter has revealed
  bool lineComplete() const;
  const DialogueLine& line() const { return line_; }

  // Renders the line again in the active language (keeps the reveal).
  void Refresh();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Advance();

  DialogueLine line_;
  std::string text_;
  size_t length_ = 0;     // code points of text_
  double revealed_ = 0;   // code points shown so far (fractional while typing)
  float wholeFor_ = 0;    // seconds the line has been whole
  bool visible_ = false;
  bool advanced_ = true;
  bool skip_ = false;
  uint64_t ticket_ = 0;
  int listener_ = 0;
};

}  // namespace pouty
