/*
 * Shows the tail of the dialogue history in a panel that can be opened and closed. The panel's
 * active flag is the open state, so no separate flag has to be kept in step. While it is open,
 * each UI pass rebuilds the text from the history, so nothing is cached between passes.
 */
#include "scenes/history_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/dialogue_window.h"
#include "scenes/scene_widgets.h"

namespace pouty {

std::vector<std::string> HistoryView::RecentLines(int count) {
  const auto& lines = DialogueHistory::Get().lines();
  std::vector<std::string> out;
  // The size comparison comes first because the subtraction is unsigned and would wrap on a short
  // history. With count 7, 10 lines start at index 3 and 5 lines start at 0.
  size_t from = lines.size() > static_cast<size_t>(count) ? lines.size() - static_cast<size_t>(count) : 0;
  for (size_t i = from; i < lines.size(); ++i) {
    std::string who = DialogueWindow::SpeakerName(lines[i].speaker);
    // A line whose speaker name is empty is shown bare, without a leading colon.
    out.push_back(who.empty() ? lines[i].Render() : who + ": " + lines[i].Render());
  }
  return out;
}

bool HistoryView::isOpen() const { return Panel && Panel->activeSelf(); }

void HistoryView::Open() {
  if (!Panel) return;
  Panel->SetActive(true);
  openedFrame_ = static_cast<int>(Time::frameCount());
}

void HistoryView::Close() {
  if (Panel) Panel->SetActive(false);
}

void HistoryView::Update() {
  if (isOpen() && Input::mouseScrollDelta() < 0) Close();
  if (isOpen() && Input::GetKeyDown(KeyCode::Escape)) Close();
}

void HistoryView::OnGUI() {
  if (!isOpen() || !Lines) return;
  std::string text;
  for (const std::string& l : RecentLines(visibleLines)) {
    if (!text.empty()) text += "\n\n";
    text += l;
  }
  Lines->text = text;
}

HistoryView* BuildHistoryView(GameObject* parent) {
  GameObject* root = parent->CreateChild("History");
  RectOf(root)->Stretch();
  // The component sits on the root, not on the panel, so closing deactivates just the panel.
  auto* view = root->AddComponent<HistoryView>();
  GameObject* panel = root->CreateChild("Panel", false);
  RectOf(panel)->Place({0.5f, 0.5f}, {0, -40}, {1000, 1500});
  ui_kit::Panel(panel);
  panel->AddComponent<Button>()->onClick.AddListener([view] { view->Close(); });
  view->Panel = panel;
  GameObject* title = panel->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -70}, {900, 90});
  ui_kit::Label(title, "История разговора", "Conversation so far", 56);
  GameObject* lines = panel->CreateChild("Lines");
  RectOf(lines)->Stretch();
  // The bottom inset of 180 clears the close button, which reaches from 40 to 150 above the
  // panel's edge.
  RectOf(lines)->SetOffsets({60, 180}, {-60, -140});
  // The one-language Label is used here, since a LocalizedLabel would overwrite these lines on its
  // own UI pass.
  view->Lines = ui_kit::Label(lines, "", 40, TextAnchor::LowerLeft);
  Button* close = ui_kit::MakeButton(panel, "Close", "Закрыть", "Close", [view] { view->Close(); }, true, 44);
  RectOf(close->gameObject())->Place({0.5f, 0}, {0, 40}, {420, 110}, {0.5f, 0});
  return view;
}

}  // namespace pouty
