/*
 * Types out one dialogue line at a time. Show starts a line and returns a ticket, Update moves the
 * reveal on, and a tap, auto-advance or skip ends the line through Advance, which also marks it as
 * seen. The reveal counts code points, not bytes, so a Cyrillic letter is not cut in half.
 */
#include "platform/story/say_dialog.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/localization.h"
#include "platform/story/reading_options.h"

namespace pouty {

SayDialog* SayDialog::Instance = nullptr;

void SayDialog::Awake() {
  Instance = this;
  listener_ = Localization::AddListener([this] { Refresh(); });
}

void SayDialog::OnDestroy() {
  Localization::RemoveListener(listener_);
  if (Instance == this) Instance = nullptr;
}

uint64_t SayDialog::Show(DialogueLine line) {
  line_ = std::move(line);
  text_ = line_.Render();
  length_ = CodePointCount(text_);
  const ReadingOptions& o = ReadingOptions::Get();
  revealed_ = o.charactersPerSecond <= 0 ? static_cast<double>(length_) : 0.0;
  wholeFor_ = 0;
  visible_ = true;
  advanced_ = false;
  // Decided before Advance marks this line as seen, so a first reading is not skipped. Update acts
  // on it.
  skip_ = o.skipSeen && DialogueHistory::Get().WasSeen(line_.lineId);
  return ++ticket_;
}

void SayDialog::Hide() { visible_ = false; }

bool SayDialog::lineComplete() const { return revealed_ >= static_cast<double>(length_); }

std::string SayDialog::shownText() const {
  if (lineComplete()) return text_;
  // The cast drops the fraction: 3.9 revealed shows three characters.
  return CodePointPrefix(text_, static_cast<size_t>(revealed_));
}

void SayDialog::Tap() {
  if (advanced_) return;
  if (!lineComplete()) {
    revealed_ = static_cast<double>(length_);
    return;
  }
  Advance();
}

void SayDialog::Advance() {
  DialogueHistory::Get().MarkSeen(line_.lineId);
  advanced_ = true;
  visible_ = false;
}

void SayDialog::Refresh() {
  if (advanced_ && !visible_) return;
  bool whole = lineComplete();
  text_ = line_.Render();
  length_ = CodePointCount(text_);
  // A whole line stays whole in the new language. A partly typed one keeps its count, capped at
  // the new length: 10 shown of 30 becomes 8 if the new text has 8.
  revealed_ = whole ? static_cast<double>(length_) : std::min(revealed_, static_cast<double>(length_));
}

void SayDialog::Update() {
  if (advanced_) return;
  if (skip_) {
    Advance();
    return;
  }
  // Reading is real time: a slowed game clock does not slow the text.
  float dt = Time::unscaledDeltaTime();
  const ReadingOptions& o = ReadingOptions::Get();
  if (!lineComplete()) {
    revealed_ = o.charactersPerSecond <= 0 ? static_cast<double>(length_)
                                           : revealed_ + static_cast<double>(o.charactersPerSecond * dt);
    // The auto-advance delay starts counting on the update after the line became whole.
    return;
  }
  if (!o.autoAdvance) return;
  wholeFor_ += dt;
  if (wholeFor_ >= o.AutoAdvanceSeconds(length_)) Advance();
}

}  // namespace pouty
