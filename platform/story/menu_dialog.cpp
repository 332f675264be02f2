/*
 * Runs one menu at a time, from showing the choices to recording the answer. Show stores the
 * choices, renders their texts, sets the countdown and returns a ticket with which the caller
 * later asks for the result. A tap and an expired countdown both end in Choose, which accepts one
 * answer per menu, adds it to the history and hides the buttons. Awake must have run before Show,
 * since it sets up the objects used there.
 */
#include "platform/story/menu_dialog.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/localization.h"

namespace pouty {

MenuDialog* MenuDialog::Instance = nullptr;

void MenuDialog::Awake() {
  Instance = this;
  GameObject* self = gameObject();
  group_ = self->Find("ButtonsGroup");
  if (!group_) group_ = self->CreateChild("ButtonsGroup", false);
  // Uses each ButtonN found in sequence and creates missing ones below buttonCount. With
  // buttonCount 8, a scene with Button0 to Button2 gets five more, and one with Button0 to Button9
  // keeps all ten.
  for (int i = 0;; ++i) {
    GameObject* b = group_->Find(Cat("Button", i));
    if (!b && i >= buttonCount) break;
    if (!b) b = group_->CreateChild(Cat("Button", i), false);
    buttons_.push_back(b);
  }
  timer_ = self->Find("MenuTimer");
  if (!timer_) timer_ = self->CreateChild("MenuTimer", false);
  group_->SetActive(false);
  timer_->SetActive(false);
  // The lambda captures `this`, so OnDestroy has to remove the listener before the dialog goes
  // away.
  listener_ = Localization::AddListener([this] { Refresh(); });
}

void MenuDialog::OnDestroy() {
  Localization::RemoveListener(listener_);
  // Another dialog may have taken over Instance since; leave that one in place.
  if (Instance == this) Instance = nullptr;
}

uint64_t MenuDialog::Show(std::vector<DialogueLine> choices, float timeoutSeconds, int defaultChoice) {
  if (choices.size() > buttons_.size()) {
    Log::Warning(Cat("The menu has ", choices.size(), " choices but ", buttons_.size(),
                     " buttons; the last ones are not shown"));
    choices.resize(buttons_.size());
  }
  choices_ = std::move(choices);
  texts_.clear();
  for (auto& c : choices_) texts_.push_back(c.Render());
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->SetActive(i < choices_.size());
  timeout_ = timeoutSeconds > 0 ? timeoutSeconds : 0;
  timeLeft_ = timeout_;
  int n = static_cast<int>(choices_.size());
  // With three choices, a default of 1 stays 1, while -1 or 5 becomes 2, the last one. With no
  // choices it is -1.
  default_ = defaultChoice >= 0 && defaultChoice < n ? defaultChoice : n - 1;
  chosen_ = -1;
  group_->SetActive(true);
  timer_->SetActive(timeout_ > 0);
  // A new ticket makes the earlier ones read as closed with no choice.
  return ++ticket_;
}

// Leaves chosen_ and the ticket alone, so the answer can still be read once the window is gone.
void MenuDialog::Hide() {
  for (GameObject* b : buttons_) b->SetActive(false);
  group_->SetActive(false);
  timer_->SetActive(false);
  timeout_ = 0;
}

void MenuDialog::Choose(int index) {
  // The first answer counts; later taps, unused buttons and taps on a hidden menu do nothing.
  if (chosen_ >= 0 || index < 0 || index >= static_cast<int>(choices_.size()) || !group_->activeSelf()) return;
  chosen_ = index;
  // The backlog reads as a conversation: what the player answered too.
  DialogueLine said = choices_[static_cast<size_t>(index)];
  said.speaker = DialogueHistory::kPlayer;
  DialogueHistory::Get().Add(std::move(said));
  Hide();
}

bool MenuDialog::visible() const { return group_ && group_->activeSelf() && chosen_ < 0 && !choices_.empty(); }

const std::string& MenuDialog::ButtonText(int index) const {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(texts_.size()) ? texts_[static_cast<size_t>(index)] : none;
}

GameObject* MenuDialog::Button(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void MenuDialog::Refresh() {
  // Show fills texts_ and choices_ together, so the indexes match.
  for (size_t i = 0; i < choices_.size(); ++i) texts_[i] = choices_[i].Render();
}

void MenuDialog::Update() {
  if (timeout_ <= 0 || chosen_ >= 0 || choices_.empty()) return;
  // A timed choice runs on the game clock, like the rest of the scene.
  timeLeft_ -= Time::deltaTime();
  if (timeLeft_ <= 0) {
    // Clamped so that the time left never reads as negative.
    timeLeft_ = 0;
    Choose(default_);
  }
}

}  // namespace pouty
