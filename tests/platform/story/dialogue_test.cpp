// Say and menu dialogs driven by blocks, reading options, localisation and
// the backlog.
#include <unistd.h>

#include <filesystem>

#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"
#include "story_fixture.h"

namespace pouty::test {
namespace {

using ::testing::ElementsAre;

// Plays the blocks of one small flowchart through a say dialog and a menu dialog, with taps and
// choices made by the tests and time moved by engine steps. Probe commands between the lines
// record tags, which show how far a block got. Reading options, the active language and the
// dialogue history are shared objects reached through static calls, so a test sets the ones it
// needs before it starts a block.
constexpr const char* kScene = R"(
variables: {coins: {type: int, default: 5}}
blocks:
  Talk:
    - say: {who: nika, id: t.1, text: "Привет"}
    - probe: said
    - say: {who: nika, id: t.2, text: "У тебя {$coins} монет"}
    - probe: done
  Choose:
    - menu:
        - {id: c.1, text: "Играть", to: Play}
        - {id: c.2, text: "Пока"}
    - probe: stayed
  Timed:
    - menu: {timeout: 2, default: 0, choices: [{id: c.3, text: "Да", to: Play}, {id: c.4, text: "Нет"}]}
    - probe: timed-no
  Play: [probe: play]
)";

// An English table with one entry of each kind the tests need. t.1, t.2 and c.1 carry the hash of
// their current source text, c.2 carries one that doesn't match, and c.3 and c.4 are left out so
// that they count as missing.
StringTable English() {
  StringTable t;
  t.language = "EN";
  t.entries["t.1"] = {"Hi", SourceHash("Привет"), {}};
  t.entries["t.2"] = {"You have {$coins} coins", SourceHash("У тебя {$coins} монет"), {}};
  t.entries["c.1"] = {"Play", SourceHash("Играть"), {}};
  t.entries["c.2"] = {"Bye", "00000000", {}};  // stale
  return t;
}

// Puts both dialogs in the scene before any block runs and starts with a typing speed slow enough
// to watch. Tests about anything else set the speed to 0.
class DialogueTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ReadingOptions::Get().charactersPerSecond = 10;
    say_ = main_->CreateChild("SayDialog")->AddComponent<SayDialog>();
    menu_ = main_->CreateChild("MenuDialog")->AddComponent<MenuDialog>();
    f_ = Load(kScene);
  }
  // These point to components of scene objects. After a test destroys those objects the pointers
  // must not be used again.
  SayDialog* say_ = nullptr;
  MenuDialog* menu_ = nullptr;
  Flowchart* f_ = nullptr;
};

TEST_F(DialogueTest, ALineTypesOutATapCompletesItAndTheNextTapAdvances) {
  f_->ExecuteBlock("Talk");
  ASSERT_TRUE(say_->visible());
  EXPECT_EQ(say_->speaker(), "nika");
  // ExecuteBlock runs up to the first say at once, so the dialog is already visible, but typing
  // needs engine time and nothing is shown yet.
  EXPECT_EQ(say_->shownText(), "");
  engine_->RunFrames(3, 0.1);  // 10 characters a second: three of six
  EXPECT_EQ(say_->shownText(), "При");
  say_->Tap();
  EXPECT_EQ(say_->shownText(), "Привет");
  // The first tap just completed the line. This step shows that a complete line still waits for a
  // second tap.
  engine_->Step(0.1);
  EXPECT_TRUE(ProbeHits().empty());
  say_->Tap();
  engine_->Step(0.1);
  EXPECT_THAT(ProbeTags(), ElementsAre("said"));
  // text() is the whole line with its variables filled in, however much of it has been typed so
  // far.
  EXPECT_EQ(say_->text(), "У тебя 5 монет");
}

TEST_F(DialogueTest, AutoAdvanceWaitsLongerForLongerLinesAndSeenLinesCanBeSkipped) {
  ReadingOptions& o = ReadingOptions::Get();
  o.charactersPerSecond = 0;
  o.autoAdvance = true;
  o.autoAdvanceDelay = 1;
  o.autoAdvancePerCharacter = 0.1f;  // "Привет": 1.6 s; the second line (14): 2.4 s
  f_->ExecuteBlock("Talk");
  // 1.5 s is short of the first line's 1.6 s, and the next 0.2 s passes it. The second line then
  // starts at about 1.6 s and ends at about 4.0 s, between the checks at 3.9 s and 4.2 s.
  engine_->RunSeconds(1.5, 0.05);
  EXPECT_TRUE(ProbeHits().empty());
  engine_->RunSeconds(0.2, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("said"));
  engine_->RunSeconds(2.2, 0.05);
  EXPECT_EQ(ProbeHits().size(), 1u);
  engine_->RunSeconds(0.3, 0.05);
  EXPECT_THAT(ProbeTags(), ElementsAre("said", "done"));

  o.autoAdvance = false;
  // Both ids were marked as seen by the run above, so with auto-advance off skipping is what gets
  // the block through in four frames.
  o.skipSeen = true;
  ProbeHits().clear();
  f_->ExecuteBlock("Talk");
  engine_->RunFrames(4);
  EXPECT_THAT(ProbeTags(), ElementsAre("said", "done"));
  EXPECT_THAT(DialogueHistory::Get().SeenIds(), ElementsAre("t.1", "t.2"));
}

TEST_F(DialogueTest, SeenLinesAreKeptWithThePreferencesForLaterRunsAndOnlyTheLatest) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run side by side from sharing a file.
  const fs::path file = fs::temp_directory_path() / Cat("pouty-seen-", ::getpid(), ".json");
  // A file left by an earlier run would bring its own seen ids into this one.
  fs::remove(file);
  Prefs::SetFile(file);
  DialogueHistory::Get().KeepSeenInPreferences();
  ReadingOptions::Get().charactersPerSecond = 0;
  ReadingOptions::Get().autoAdvance = true;
  f_->ExecuteBlock("Talk");
  engine_->RunSeconds(8, 0.05);
  ASSERT_THAT(ProbeTags(), ElementsAre("said", "done"));

  // A later run: nothing in memory, the preferences read from the file.
  DialogueHistory::Get().Clear();
  // Setting the file again makes the preferences read it anew. The ids can come back only if Clear
  // left the stored list alone.
  Prefs::SetFile(file);
  DialogueHistory::Get().KeepSeenInPreferences();
  EXPECT_THAT(DialogueHistory::Get().SeenIds(), ElementsAre("t.1", "t.2"));
  ReadingOptions::Get().autoAdvance = false;
  ReadingOptions::Get().skipSeen = true;
  ProbeHits().clear();
  f_->ExecuteBlock("Talk");
  engine_->RunFrames(4);
  EXPECT_THAT(ProbeTags(), ElementsAre("said", "done")) << "both lines were read in the earlier run";

  // The oldest go first once the list is full.
  std::vector<std::string> many;
  // Makes five ids more than fit, from x.0 on. SetSeenIds drops x.0 to x.4, and marking one more
  // drops x.5, which leaves x.6 at the front.
  for (size_t i = 0; i < DialogueHistory::kSeenCapacity + 5; ++i) many.push_back(Cat("x.", i));
  DialogueHistory::Get().SetSeenIds(many);
  DialogueHistory::Get().MarkSeen("newest");
  // Read again from the file, so the check covers what was written and not what is in memory.
  Prefs::SetFile(file);
  std::vector<std::string> stored = Split(Prefs::GetString(DialogueHistory::kSeenPreference), '\n');
  ASSERT_EQ(stored.size(), DialogueHistory::kSeenCapacity);
  EXPECT_EQ(stored.front(), "x.6");
  EXPECT_EQ(stored.back(), "newest");
  DialogueHistory::Get().Clear();
  fs::remove(file);
}

TEST_F(DialogueTest, AMenuFillsButtonsFromTheFirstAndAChoiceJumpsOrContinues) {
  f_->ExecuteBlock("Choose");
  ASSERT_TRUE(menu_->visible());
  EXPECT_TRUE(menu_->buttonsGroup()->activeSelf());
  EXPECT_FALSE(menu_->menuTimer()->activeSelf());
  std::vector<bool> active;
  for (int i = 0; i < menu_->buttonCount; ++i) active.push_back(menu_->Button(i)->activeSelf());
  // The two choices take the first two of eight buttons, and the unused ones are hidden.
  EXPECT_THAT(active, ElementsAre(true, true, false, false, false, false, false, false));
  EXPECT_EQ(menu_->ButtonText(1), "Пока");
  // The first choice has a target, so the menu's block ends and Play runs. The second has none, so
  // the block goes on to the command after the menu.
  menu_->Choose(0);
  EXPECT_FALSE(menu_->buttonsGroup()->activeSelf());
  engine_->Step(0.1);
  EXPECT_THAT(ProbeTags(), ElementsAre("play"));
  EXPECT_FALSE(f_->IsBlockRunning("Choose"));

  ProbeHits().clear();
  f_->ExecuteBlock("Choose");
  menu_->Choose(5);  // not in use: ignored
  menu_->Choose(1);
  engine_->Step(0.1);
  EXPECT_THAT(ProbeTags(), ElementsAre("stayed"));
}

TEST_F(DialogueTest, ATimedMenuCountsDownAndTakesItsDefault) {
  f_->ExecuteBlock("Timed");
  EXPECT_TRUE(menu_->menuTimer()->activeSelf());
  engine_->RunSeconds(1.0, 0.1);
  // After 1 s of the 2 s timeout half is left. One 0.1 s step is 0.05 of the whole, so the
  // tolerance allows for being a step off.
  EXPECT_NEAR(menu_->timerFraction(), 0.5f, 0.06f);
  EXPECT_TRUE(ProbeHits().empty());
  // This brings the total to 2.2 s, past the timeout. Default 0 is the index of the first choice,
  // which jumps to Play, so the probe after the menu isn't reached.
  engine_->RunSeconds(1.2, 0.1);
  EXPECT_THAT(ProbeTags(), ElementsAre("play"));
  EXPECT_FALSE(menu_->menuTimer()->activeSelf());
}

TEST_F(DialogueTest, ALanguageSwitchRefreshesVisibleTextOnlyWhenForced) {
  Localization::AddTable(English());
  ReadingOptions::Get().charactersPerSecond = 0;
  f_->ExecuteBlock("Talk");
  Localization::SetActiveLanguage("EN");
  EXPECT_EQ(say_->text(), "Привет");  // stays until shown again
  // The language is already EN here, so it is the force flag that redraws the visible line.
  Localization::SetActiveLanguage("EN", true);
  EXPECT_EQ(say_->text(), "Hi");
  say_->Tap();
  engine_->Step(0.1);
  f_->SetIntegerVariable("coins", 9);  // after the line was said
  // Variable values are fixed when a line is said. Redrawing it in another language reuses them,
  // so the new value of 9 doesn't appear.
  EXPECT_EQ(say_->text(), "You have 5 coins");
  Localization::SetActiveLanguage("Standard", true);
  EXPECT_EQ(say_->text(), "У тебя 5 монет");
}

TEST_F(DialogueTest, MissingAndStaleTranslationsShowTheStandardTextWithOneWarningEach) {
  Localization::AddTable(English());
  Localization::SetActiveLanguage("EN");
  LogCapture log;
  // The second round meets the same lines again, which is what proves that each warning is given
  // once and not at each showing.
  for (int round = 0; round < 2; ++round) {
    f_->ExecuteBlock("Choose");
    EXPECT_EQ(menu_->ButtonText(0), "Play");
    EXPECT_EQ(menu_->ButtonText(1), "Пока");
    f_->ExecuteBlock("Timed");  // replaces the menu; its own lines are missing
    EXPECT_EQ(menu_->ButtonText(0), "Да");
    f_->StopAllBlocks();
  }
  EXPECT_EQ(log.Count("The EN translation of line 'c.2' is stale"), 1);
  EXPECT_EQ(log.Count("Line 'c.3' has no EN translation; showing the standard text"), 1);
}

TEST_F(DialogueTest, TheBacklogRendersInTheActiveLanguageWithTheValuesOfTheTimeItWasSaid) {
  Localization::AddTable(English());
  ReadingOptions::Get().charactersPerSecond = 0;
  f_->ExecuteBlock("Talk");
  say_->Tap();
  engine_->Step(0.1);
  // Changed after the line was said, so 7 must not show up in either rendering.
  f_->SetIntegerVariable("coins", 7);
  EXPECT_THAT(DialogueHistory::Get().Render(), ElementsAre("nika: Привет", "nika: У тебя 5 монет"));
  Localization::SetActiveLanguage("EN", true);
  // The same entries come out translated, so the backlog looks lines up by id when it renders
  // instead of storing finished text.
  EXPECT_THAT(DialogueHistory::Get().Render(), ElementsAre("nika: Hi", "nika: You have 5 coins"));
}

TEST_F(DialogueTest, TheBacklogKeepsTheLastTwoHundredLines) {
  // Five more than the capacity of 200, so l.0 to l.4 fall out and l.5 becomes the oldest.
  for (int i = 0; i < 205; ++i) DialogueHistory::Get().Add({"nika", Cat("l.", i), Cat("line ", i), {}});
  const auto& lines = DialogueHistory::Get().lines();
  ASSERT_EQ(lines.size(), DialogueHistory::kCapacity);
  EXPECT_EQ(lines.front().lineId, "l.5");
  EXPECT_EQ(lines.back().lineId, "l.204");
}

TEST_F(DialogueTest, WithoutDialogsLinesAreLoggedAndAnUntimedMenuStopsItsBlock) {
  Engine::Destroy(say_->gameObject());
  Engine::Destroy(menu_->gameObject());
  engine_->Step(0.1);
  LogCapture log;
  f_->ExecuteBlock("Talk");
  // With no dialog to wait for, the whole block finishes inside ExecuteBlock, without an engine
  // step.
  EXPECT_THAT(ProbeTags(), ElementsAre("said", "done"));
  EXPECT_TRUE(log.Contains("Story nika: У тебя 5 монет"));
  f_->ExecuteBlock("Choose");
  EXPECT_TRUE(log.Contains("no menu dialog to choose in"));
  // Nobody could ever choose in a menu that has neither a dialog nor a timeout, so the block must
  // stop instead of waiting forever.
  EXPECT_FALSE(f_->HasExecutingBlocks());
}

}  // namespace
}  // namespace pouty::test
