/*
 * Redraws the panel from the dialogue model in OnGUI and passes taps and keys back to it, keeping
 * no copy of the line itself. The component lives on the root object, so it still runs while the
 * box is hidden and can bring it back. The builder wires the panel and its history button to these
 * methods.
 */
#include "scenes/dialogue_window.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/story/localization.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/history_view.h"
#include "scenes/scene_widgets.h"

namespace pouty {

std::string DialogueWindow::SpeakerName(const std::string& id) {
  // Only the standard language gets the Russian names; any other language gets the Latin ones.
  const bool ru = Localization::ActiveLanguage() == Localization::kStandard;
  if (id == "nika") return ru ? "Ника" : "Nika";
  if (id == "you") return ru ? "Ты" : "You";
  return id;
}

SayDialog* DialogueWindow::Model() const { return Dialog ? Dialog : SayDialog::Instance; }

void DialogueWindow::OnTap() {
  if (SayDialog* d = Model(); d && d->visible()) d->Tap();
}

void DialogueWindow::Update() {
  SayDialog* d = Model();
  const bool historyOpen = History && History->isOpen();
  // Comes before the visibility check, so the backlog can be opened even when no line is up.
  if (Input::mouseScrollDelta() > 0 && History && !historyOpen) History->Open();
  // While the backlog is open, Space and Return must not advance the story behind it.
  if (!d || !d->visible() || historyOpen) return;
  if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) d->Tap();
}

void DialogueWindow::OnGUI() {
  SayDialog* d = Model();
  const bool on = d && d->visible();
  if (Box && Box->activeSelf() != on) Box->SetActive(on);
  if (!on) return;
  if (Speaker) Speaker->text = SpeakerName(d->speaker());
  if (Body) Body->text = d->shownText();
  if (ContinueMark) {
    // Unscaled time keeps the mark blinking when game time is slowed or stopped.
    blink_ += Time::unscaledDeltaTime();
    // Shown for 0.7 s of each second: at blink_ = 3.8 the remainder is 0.8 and the mark is hidden.
    bool show = d->lineComplete() && std::fmod(blink_, 1.f) < 0.7f;
    if (ContinueMark->activeSelf() != show) ContinueMark->SetActive(show);
  }
}

DialogueWindow* BuildDialogueWindow(GameObject* parent, HistoryView* history) {
  GameObject* root = parent->CreateChild("Dialogue");
  RectOf(root)->Stretch();
  auto* w = root->AddComponent<DialogueWindow>();
  w->History = history;

  GameObject* box = root->CreateChild("Box", false);
  RectOf(box)->Place({0.5f, 0}, {0, 40}, {1020, 420}, {0.5f, 0});
  ui_kit::Panel(box);
  auto* tap = box->AddComponent<Button>();
  // The whole panel is a button; a white highlight keeps it from changing colour under the
  // pointer.
  tap->colors.highlighted = Color::White();
  tap->onClick.AddListener([w] { w->OnTap(); });
  w->Box = box;

  GameObject* nameTag = box->CreateChild("SpeakerTag");
  // Straddles the panel's top edge: centred 36 above it and 96 high, the tag reaches from 12 below
  // to 84 above.
  RectOf(nameTag)->Place({0, 1}, {40, 36}, {300, 96}, {0, 0.5f});
  ui_kit::Panel(nameTag, ui_kit::kAccent, 40);
  GameObject* speaker = nameTag->CreateChild("Speaker");
  RectOf(speaker)->Stretch();
  w->Speaker = ui_kit::Label(speaker, "", 50, TextAnchor::MiddleCenter, Color::White());

  GameObject* body = box->CreateChild("Text");
  RectOf(body)->Stretch();
  // The insets leave 1020 - 112 = 908 by 420 - 130 = 290 units for the text.
  RectOf(body)->SetOffsets({56, 60}, {-56, -70});
  w->Body = ui_kit::Label(body, "", 50, TextAnchor::UpperLeft);
  w->Body->lineSpacing = 1.15f;

  GameObject* mark = box->CreateChild("Continue", false);
  RectOf(mark)->Place({1, 0}, {-50, 34}, {60, 50}, {1, 0});
  ui_kit::Label(mark, "▼", 40, TextAnchor::MiddleCenter, ui_kit::kAccent);
  w->ContinueMark = mark;

  // As a child of the box, this button is visible only while a line is up; the wheel has no such
  // limit.
  Button* hist = ui_kit::MakeButton(box, "HistoryButton", "История", "History", [history] {
    if (history) history->Open();
  }, true, 36);
  RectOf(hist->gameObject())->Place({1, 1}, {-40, 36}, {240, 96}, {1, 0.5f});
  return w;
}

}  // namespace pouty
