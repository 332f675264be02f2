// The main scene's dialogue windows headless: the backlog clips and scrolls
// with the newest line in view, a long line pages, and the choice menu
// ignores the taps of a player still clicking through the dialogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/strings.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/choice_window.h"
#include "scenes/dialogue_window.h"
#include "scenes/history_view.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// Runs the history, dialogue and choice windows on a canvas with a renderer that records its
// calls. A test fills the history or shows something on a dialog component, steps frames, then
// checks either the recorded text calls or the window's own state. The history is one object
// reached through Get() and outlives a single test, so it is cleared both before and after each
// one.
class DialogueWindows : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Screen::Set(1280, 720);
    renderer.Resize(1280, 720);
    DialogueHistory::Get().Clear();
    RectOf(canvas);
  }
  void TearDown() override {
    DialogueHistory::Get().Clear();
    UiFixture::TearDown();
  }
  // Lines drawn inside the clip in force for them.
  std::vector<std::string> Visible() const {
    std::vector<std::string> out;
    for (const auto& c : renderer.calls())
      if (c.kind == NullRenderer::Call::Kind::Text) {
        // A text call's rectangle starts at the line's top left.
        RectF shown = RectF::Intersect(c.clip, {c.rect.x, c.rect.y - c.rect.h, c.rect.w, c.rect.h});
        if (shown.h > c.rect.h / 2) out.push_back(c.text);
      }
    return out;
  }
  // Matches the piece anywhere inside a drawn line, so a short piece also finds longer text: "line
  // number 3" is found in "line number 30".
  static bool Has(const std::vector<std::string>& v, const std::string& piece) {
    for (const auto& s : v)
      if (s.find(piece) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DialogueWindows, TheHistoryClipsToItsPanelAndOpensAtTheNewestLine) {
  // Thirty lines are meant to overflow the panel, so that the newest and the oldest cannot both be
  // in view.
  for (int i = 1; i <= 30; ++i) DialogueHistory::Get().Add({"nika", Cat("l.", i), Cat("line number ", i), {}});
  HistoryView* h = BuildHistoryView(canvas);
  h->Open();
  Frame();
  Frame();
  const RectF panel = RectOf(h->Panel)->ScreenRect();
  for (const auto& c : renderer.calls())
    if (c.kind == NullRenderer::Call::Kind::Text) {
      // The rectangle's y is the top of the line and y grows upward, so subtracting the height
      // gives the bottom edge that Intersect needs.
      RectF shown = RectF::Intersect(c.clip, {c.rect.x, c.rect.y - c.rect.h, c.rect.w, c.rect.h});
      // Lines clipped away entirely have no visible part to compare with the panel. The checks
      // after this allow one pixel of slack at each edge.
      if (shown.empty()) continue;
      EXPECT_GE(shown.y, panel.y - 1) << c.text;
      EXPECT_LE(shown.yMax(), panel.yMax() + 1) << c.text;
    }
  auto seen = Visible();
  EXPECT_TRUE(Has(seen, "line number 30")) << "the newest line is in view";
  EXPECT_FALSE(Has(seen, "line number 1 ")) << "the oldest has scrolled out of it";
  Input::QueueKey(KeyCode::Home, true);
  Frame();
  Input::QueueKey(KeyCode::Home, false);
  Frame();
  seen = Visible();
  EXPECT_TRUE(Has(seen, "line number 1")) << "Home scrolls to the start";
  EXPECT_FALSE(Has(seen, "line number 30"));
}

TEST_F(DialogueWindows, AWheelTurnDownClosesTheHistoryOnlyWithTheNewestLineInView) {
  struct Case {
    const char* name;
    int lines;
    bool scrolledUp;
    bool closes;
  } cases[] = {{"a short history", 2, false, true}, {"a long one at its end", 30, false, true},
               {"a long one scrolled back", 30, true, false}};
  HistoryView* h = BuildHistoryView(canvas);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One window serves all the cases, so each starts from an empty history and ends with Close,
    // whether or not the wheel has already closed it.
    DialogueHistory::Get().Clear();
    for (int i = 1; i <= c.lines; ++i) DialogueHistory::Get().Add({"nika", Cat("l.", i), Cat("line number ", i), {}});
    h->Open();
    Frame();
    Frame();
    // Position 1 is the top of the list, the oldest lines, so the newest line is out of view when
    // the wheel turns.
    if (c.scrolledUp) h->Scroll->SetVerticalNormalizedPosition(1);
    Input::QueueWheel(-1);
    Frame();
    EXPECT_EQ(h->isOpen(), !c.closes);
    h->Close();
    Frame();
  }
}

TEST_F(DialogueWindows, TheHistoryKeepsThePlayersAnswers) {
  GameObject* story = engine.scene().Create("Menu");
  auto* menu = story->AddComponent<MenuDialog>();
  Frame();
  DialogueHistory::Get().Add({"nika", "q.1", "Сыграем?", {}});
  menu->Show({{"", "q.yes", "Давай", {}}, {"", "q.no", "Потом", {}}});
  // Choices count from 0, so this picks the second. Only the chosen answer joins the history: the
  // question and one reply make the two lines expected below.
  menu->Choose(1);
  const auto& lines = DialogueHistory::Get().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.back().speaker, DialogueHistory::kPlayer);
  EXPECT_EQ(lines.back().Render(), "Потом");
  EXPECT_EQ(HistoryView::RecentLines(1).back(), DialogueWindow::SpeakerName("you") + ": Потом");
}

TEST_F(DialogueWindows, ALineTooLongForTheBoxPagesAndATapTurnsThePage) {
  GameObject* story = engine.scene().Create("Say");
  auto* say = story->AddComponent<SayDialog>();
  DialogueWindow* w = BuildDialogueWindow(canvas, nullptr);
  w->Dialog = say;
  Frame();
  std::string text;
  // The words are numbered and the last one is unique, so finding both the first and the last in
  // the collected pages shows that neither end of the text was lost.
  for (int i = 0; i < 60; ++i) text += Cat("слово", i, " ");
  text += "конец";
  say->Show({"", "long.1", text, {}});
  Frame();
  // Typing has to be finished first, so that the taps in the loop below turn pages.
  say->Tap();  // finish typing
  Frame();
  ASSERT_GE(w->pageCount(), 2) << "a line of 60 words does not fit one box";
  EXPECT_FALSE(w->NamePlate->activeSelf()) << "no speaker, no name plate";
  std::string shown;
  // One tap per page: with two pages the first tap shows page 1 and the second closes the line.
  // Visibility is therefore checked before each tap, and the dialog is gone only after the loop.
  for (int page = 0; page < w->pageCount(); ++page) {
    EXPECT_EQ(w->page(), page);
    EXPECT_TRUE(w->Body->FitsAt(renderer, w->Body->text, w->Body->fontSize)) << page;
    shown += w->Body->text + " ";
    EXPECT_TRUE(say->visible()) << "pages turn before the line advances";
    w->OnTap();
    Frame();
  }
  EXPECT_FALSE(say->visible()) << "the tap on the last page advances the line";
  EXPECT_NE(shown.find("слово0 "), std::string::npos);
  EXPECT_NE(shown.find("конец"), std::string::npos);
}

TEST_F(DialogueWindows, AChoiceMenuIgnoresTapsUntilItHasBeenUpAMoment) {
  GameObject* story = engine.scene().Create("Menu");
  auto* menu = story->AddComponent<MenuDialog>();
  ChoiceWindow* w = BuildChoiceWindow(canvas, nullptr, 4);
  w->Dialog = menu;
  Frame();
  menu->Show({{"", "c.1", "Сыграем в 2048", {}}, {"", "c.2", "Мне пора", {}}});
  Frame();
  // Only one frame has passed since Show, so this call must be ignored, and so must the 2 key
  // pressed right after it.
  w->Choose(0);  // the quick second tap of a player clicking through
  Input::QueueKey(KeyCode::Alpha2, true);
  Frame();
  Input::QueueKey(KeyCode::Alpha2, false);
  EXPECT_TRUE(menu->visible()) << "neither the tap nor the key chose";
  // Lets the waiting time run out; the same kind of call is then accepted and closes the menu.
  for (int i = 0; i < 18; ++i) Frame();
  w->Choose(1);
  EXPECT_FALSE(menu->visible());
  // Stops the test here if nothing was recorded, because back() on an empty list is undefined.
  ASSERT_FALSE(DialogueHistory::Get().lines().empty());
  EXPECT_EQ(DialogueHistory::Get().lines().back().Render(), "Мне пора");
}

}  // namespace
}  // namespace pouty
