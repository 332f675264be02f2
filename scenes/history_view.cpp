/*
 * Shows the stored dialogue lines in a scrolling pop-up. Open only marks the text as stale and
 * asks for the end of the list; the next UI pass has Refresh rebuild the text and its height, then
 * scrolls down. Update handles the wheel and keys while the panel is active. The component sits on
 * the root and the window in a child panel, so hiding the window leaves the component's own object
 * active.
 */
#include "scenes/history_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/story/dialogue_history.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/dialogue_window.h"
#include "scenes/scene_widgets.h"

namespace pouty {

std::vector<std::string> HistoryView::RecentLines(int count) {
  const auto& lines = DialogueHistory::Get().lines();
  std::vector<std::string> out;
  // With 75 stored lines and a count of 60 this starts at 15; with fewer lines than the count it
  // starts at 0. Comparing before subtracting keeps the unsigned difference from wrapping around.
  size_t from = lines.size() > static_cast<size_t>(count) ? lines.size() - static_cast<size_t>(count) : 0;
  for (size_t i = from; i < lines.size(); ++i) {
    std::string who = DialogueWindow::SpeakerName(lines[i].speaker);
    out.push_back(who.empty() ? lines[i].Render() : who + ": " + lines[i].Render());
  }
  return out;
}

bool HistoryView::isOpen() const { return Panel && Panel->activeSelf(); }

void HistoryView::Open() {
  if (!Panel) return;
  Panel->SetActive(true);
  // Forgetting the last text makes the next Refresh lay out any non-empty history again, even an
  // unchanged one.
  shown_.clear();
  toBottom_ = true;
}

void HistoryView::Close() {
  if (Panel) Panel->SetActive(false);
}

void HistoryView::Update() {
  if (!isOpen()) return;
  // The newest line is in view: scrolled to the end, or nothing to scroll.
  const bool fits = Scroll && Scroll->content && Scroll->viewport &&
                    Scroll->content->ScreenRect().h <= Scroll->viewport->ScreenRect().h + 0.5f;
  // Position 0 is the bottom and 1 the top. Without a scroll view the list counts as being at its
  // end, so a wheel turn down still closes the window.
  const bool atBottom = !Scroll || fits || Scroll->verticalNormalizedPosition() <= 0.001f;
  if (Input::mouseScrollDelta() < 0 && atBottom) {
    Close();
    return;
  }
  if (!Scroll) return;
  if (Input::GetKeyDown(KeyCode::UpArrow)) Scroll->ScrollBy(-120);
  if (Input::GetKeyDown(KeyCode::DownArrow)) Scroll->ScrollBy(120);
  if (Input::GetKeyDown(KeyCode::Home)) Scroll->SetVerticalNormalizedPosition(1);
  if (Input::GetKeyDown(KeyCode::End)) Scroll->SetVerticalNormalizedPosition(0);
}

void HistoryView::Refresh() {
  if (!Lines) return;
  std::string text;
  for (const std::string& l : RecentLines(visibleLines)) {
    if (!text.empty()) text += "\n\n";
    text += l;
  }
  RectTransform* rt = Lines->rectTransform();
  RectTransform* view = Scroll && Scroll->viewport ? Scroll->viewport : nullptr;
  const float width = view ? view->ScreenRect().w : rt->ScreenRect().w;
  // Refresh runs on every UI pass while open, so the wrapping is skipped until the text or the
  // width changes; a new width can change the number of rows.
  if (text == shown_ && width == shownWidth_) return;
  shown_ = text;
  shownWidth_ = width;
  Lines->text = text;
  // The content is as tall as its wrapped lines, so the scroll view knows
  // how far it goes.
  Renderer* r = Renderer::Current();
  const float scale = rt->ScreenScale().y;
  if (!r || scale <= 0) return;
  const int px = Lines->DrawPixelSize(*r);
  const auto rows = TextLayout::Wrap(*r, text, px, width);
  // Row heights are in screen pixels and sizeDelta in canvas units, hence the division: 30 rows of
  // 40 px at spacing 1 and scale 0.5 need 1200 / 0.5 = 2400 units. A shorter text is raised to the
  // viewport's height below.
  const float h = r->LineHeight(px) * Lines->lineSpacing * static_cast<float>(rows.size()) / scale;
  const float viewH = view ? view->ScreenRect().h / scale : h;
  rt->sizeDelta = {rt->sizeDelta.x, std::max(h, viewH)};
}

void HistoryView::OnGUI() {
  if (!isOpen()) return;
  Refresh();
  // Has to follow Refresh, because the bottom depends on the content height set there. The flag is
  // cleared after one jump so that the player can scroll up afterwards.
  if (toBottom_ && Scroll) {
    Scroll->SetVerticalNormalizedPosition(0);
    toBottom_ = false;
  }
}

HistoryView* BuildHistoryView(GameObject* parent) {
  GameObject* root = parent->CreateChild("History");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<HistoryView>();
  GameObject* panel = root->CreateChild("Panel", false);
  RectOf(panel)->Place({0.5f, 0.5f}, {0, -40}, {1000, 1500});
  ui_kit::Panel(panel);
  panel->AddComponent<Button>()->onClick.AddListener([view] { view->Close(); });
  auto* modal = panel->AddComponent<ModalWindow>();
  modal->raise = root;
  modal->onClose = [view] { view->Close(); };
  view->Panel = panel;
  GameObject* title = panel->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -70}, {900, 90});
  ui_kit::Label(title, "История разговора", "Conversation so far", 56)->heavy = true;
  // The lines scroll inside a clipped viewport between the title and the
  // close button.
  GameObject* viewport = panel->CreateChild("Viewport");
  RectOf(viewport)->Stretch();
  RectOf(viewport)->SetOffsets({60, 180}, {-60, -140});
  viewport->AddComponent<RectMask2D>();
  viewport->AddComponent<Image>()->color = Color::Clear();  // takes the drags
  GameObject* lines = viewport->CreateChild("Lines");
  RectTransform* lr = RectOf(lines);
  // Anchored and pivoted at the top edge, the content keeps its first line in place and grows
  // downwards when Refresh changes its height; a width delta of 0 keeps it as wide as the
  // viewport.
  lr->anchorMin = {0, 1};
  lr->anchorMax = {1, 1};
  lr->pivot = {0.5f, 1};
  lr->sizeDelta = {0, 100};
  lr->SetAnchoredPosition({0, 0});
  view->Lines = ui_kit::Label(lines, "", 40, TextAnchor::UpperLeft);
  view->Lines->resizeTextForBestFit = false;  // it scrolls instead
  view->Scroll = viewport->AddComponent<ScrollRect>();
  view->Scroll->content = lr;
  view->Scroll->viewport = RectOf(viewport);
  Button* close = ui_kit::MakeButton(panel, "Close", "Закрыть", "Close", [view] { view->Close(); }, true, 44);
  RectOf(close->gameObject())->Place({0.5f, 0}, {0, 40}, {420, 110}, {0.5f, 0});
  return view;
}

}  // namespace pouty
