// The shipped story and the tools over it: the content check, line tagging
// and the export for translators.
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"
#include "platform/story/story_prefab.h"
#include "platform/story/story_preload.h"
#include "platform/story/story_tools.h"
#include "story/game_commands.h"
#include "story_fixture.h"
#include "tests/support/temp_folder.h"

namespace pouty::test {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// Runs the story loader, the story runtime and the content tools on real files. The first tests
// read the shipped content folder: they load and check it, play the sample on a simulated clock,
// and compare a story preloaded on worker threads with a plain read. The later ones write small
// story and string files into a temporary folder and run the id tagger, the content check and the
// translators' export over them, comparing returned counts, messages with their places, and file
// text.
const fs::path kContent = fs::path(POUTY_SOURCE_DIR) / "content";

TEST_F(StoryTest, TheShippedSampleAndEveryStringTablePassTheContentCheck) {
  // The full check (every flowchart, with every game command registered)
  // runs as `pouty --check-content`; here the runtime's own part of it.
  RegisterGameStoryCommands();
  Diagnostics diag;
  // The messages of this load are not looked at; it serves to prove that at least one string table
  // was found, since a check over no tables would pass without testing them.
  StoryContent c = LoadStoryContent(kContent, diag);
  ASSERT_FALSE(c.tables.empty());
  Diagnostics check;
  CheckStoryContent(kContent, check);
  // Errors are filtered by file path, so one in a flowchart other than the sample does not fail
  // this test. Each match is added as its own failure, which lists them all in one run.
  for (auto& e : check.errors())
    if (e.where.file.find("sample.yaml") != std::string::npos || e.where.file.find("strings") != std::string::npos)
      ADD_FAILURE() << e.where.ToString() << ": " << e.message;
}

TEST_F(StoryTest, TheSampleRunsHeadlessThroughSayMenuIfSetCallAndAGameCommand) {
  RegisterGameStoryCommands();
  // Nobody taps in this test. Auto-advance moves the lines on, and a speed of 0 shows each line
  // whole at once, so no time goes on typing.
  ReadingOptions::Get().autoAdvance = true;
  ReadingOptions::Get().charactersPerSecond = 0;
  // The value is a flowchart name, a slash and a block name. It has to be set before the story is
  // built and the engine runs, or the sample would not be the block that starts.
  Settings::Get().story_start_block = "sample/Start";
  LogCapture log;
  GameObject* story = BuildStory(*main_, kContent);
  ASSERT_NE(story->Find("sample"), nullptr);
  // 600 steps of 0.05 s, which has to cover the reading delay of each line and the wait until the
  // timed menu takes its default.
  engine_->RunSeconds(30, 0.05);
  EXPECT_TRUE(log.Contains("sample: visit 1, score 3"));
  EXPECT_TRUE(log.Contains("Story nika: У тебя уже 3 очка. Не то чтобы я считала."));
  EXPECT_TRUE(log.Contains("Story nika: И не смотри так."));
  EXPECT_TRUE(log.Contains("Story choice: Пока"));  // the timed menu's default
  EXPECT_TRUE(log.Contains("sample: bye"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "sample.yaml"));
  Flowchart* f = Flowchart::Find(engine_->scene(), "sample");
  ASSERT_NE(f, nullptr);
  // A block still waiting here would mean that the sample hung on a line or a menu, even if the
  // expected log lines had appeared.
  EXPECT_FALSE(f->HasExecutingBlocks());
}

// The story read on worker threads while the window opens builds what the
// content check's plain one-file-after-another read gives; it is taken once,
// and only by the folder it was read from.
TEST_F(StoryTest, APreloadedStoryBuildsWhatAPlainReadGives) {
  // Commands go in before the read starts, because a command name the loader doesn't know is
  // reported as an error.
  RegisterGameStoryCommands();
  StoryPreload::Start(kContent);
  // The refused call must also leave the preload in place: BuildStory still has to find it below.
  EXPECT_FALSE(StoryPreload::Take(kContent / "story")) << "another folder's story is not this one";
  LogCapture log;
  GameObject* preloaded = BuildStory(*main_, kContent);
  EXPECT_TRUE(log.Contains("on a worker")) << "the preload was not used";
  EXPECT_NE(Localization::Table("EN"), nullptr) << "the string tables were not installed";
  // BuildStory has already used up the preload, so asking again for the right folder gives
  // nothing.
  EXPECT_FALSE(StoryPreload::Take(kContent)) << "taken twice";
  Diagnostics diag;
  StoryContent plain = LoadStoryContent(kContent, diag);
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GT(plain.flowcharts.size(), 5u);
  for (const auto& def : plain.flowcharts) {
    GameObject* o = preloaded->Find(def->name);
    // A missing object becomes a null flowchart, so the assertion reports the flowchart's name
    // instead of the test crashing.
    Flowchart* f = o ? o->GetComponent<Flowchart>() : nullptr;
    ASSERT_NE(f, nullptr) << def->name;
    ASSERT_NE(f->definition(), nullptr);
    EXPECT_EQ(f->definition()->file, def->file);
    EXPECT_EQ(f->definition()->blocks.size(), def->blocks.size()) << def->name;
    EXPECT_EQ(f->definition()->lines.size(), def->lines.size()) << def->name;
    // Has to be fatal: the loop below uses one index for both lists. Comparing by index also
    // checks that variables keep their declared order.
    ASSERT_EQ(f->variables().size(), def->variables.size()) << def->name;
    for (size_t i = 0; i < def->variables.size(); ++i)
      EXPECT_EQ(ValueText(f->variables()[i].value), ValueText(def->variables[i].value)) << def->variables[i].name;
  }
}

// Gives each test its own temporary folder with the content/story and content/strings layout that
// the tools read. Paths passed to Write and Read are relative to content.
class ContentToolsTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    tmp_.emplace("pouty-story");
    dir_ = tmp_->path;
    fs::create_directories(dir_ / "content" / "story");
    fs::create_directories(dir_ / "content" / "strings");
  }
  void TearDown() override {
    // Destroyed before the base fixture is torn down, the reverse of the order in SetUp. Being
    // optional is what lets the folder end here rather than with the fixture object.
    tmp_.reset();
    StoryTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) {
    // A fatal failure returns from this helper alone, and the calling test runs on. The ASSERT
    // macros also need a function that returns void.
    ASSERT_TRUE(WriteFileDurable(dir_ / "content" / rel, text));
  }
  // A file that can't be read gives an empty string, which then shows up as a failed comparison in
  // the test.
  std::string Read(const std::string& rel) { return ReadWholeFile(dir_ / "content" / rel).value_or(""); }
  fs::path content() const { return dir_ / "content"; }

  std::optional<TempFolder> tmp_;
  fs::path dir_;
};

TEST_F(ContentToolsTest, TagLinesAddsMissingIdsInPlaceAndKeepsExistingOnes) {
  Write("story/talk.yaml",
        "# a comment that stays\n"
        "blocks:\n"
        "  Start:\n"
        "    - say: {who: nika, text: \"Привет\"}   # trailing comment\n"
        "    - say: {id: talk.start.1, text: \"Уже есть\"}\n"
        "    - say:\n"
        "        who: nika\n"
        "        text: \"Блоком\"\n"
        "    - menu:\n"
        "        - {text: \"Да\", to: Start}\n"
        "        - text: \"Нет\"\n");
  std::ostringstream report;
  Diagnostics diag;
  // New ids are the file name, the block name in lower case and a number. Since talk.start.1 is
  // taken, the four new ones run from 2 to 5 in file order, and menu choices share the numbering
  // with say lines.
  EXPECT_EQ(TagLines(content(), report, diag), 4);
  // Flow entries get the id right after the brace. Block entries get it on a line of its own at
  // the indentation of their keys; where the first key follows a dash, the id takes its place and
  // that key moves down.
  EXPECT_EQ(Read("story/talk.yaml"),
            "# a comment that stays\n"
            "blocks:\n"
            "  Start:\n"
            "    - say: {id: talk.start.2, who: nika, text: \"Привет\"}   # trailing comment\n"
            "    - say: {id: talk.start.1, text: \"Уже есть\"}\n"
            "    - say:\n"
            "        id: talk.start.3\n"
            "        who: nika\n"
            "        text: \"Блоком\"\n"
            "    - menu:\n"
            "        - {id: talk.start.4, text: \"Да\", to: Start}\n"
            "        - id: talk.start.5\n"
            "          text: \"Нет\"\n");
  EXPECT_EQ(TagLines(content(), report, diag), 0);  // nothing left to do
  Diagnostics check;
  EXPECT_TRUE(CheckStoryContent(content(), check)) << check.Format();
}

TEST_F(ContentToolsTest, TheCheckFindsMissingDuplicateAndUntranslatedLines) {
  Write("story/a.yaml", "blocks:\n  S:\n    - say: {id: x.1, text: \"Раз\"}\n    - say: {text: \"Без id\"}\n");
  Write("story/b.yaml", "blocks:\n  S:\n    - say: {id: x.1, text: \"Два\"}\n    - say: {id: x.2, text: \"Новый текст\"}\n");
  // The hash for x.1 comes from the text in a.yaml, so the translation is current for the first
  // use of the id. The hash for x.2 comes from an older text, which makes it stale.
  Write("strings/EN.yaml", Cat("language: EN\nlines:\n  x.1: {hash: ", SourceHash("Раз"),
                               ", text: One}\n  x.2: {hash: ", SourceHash("Старый текст"), ", text: Old}\n  gone: {hash: 0, text: x}\n"));
  Diagnostics diag;
  EXPECT_FALSE(CheckStoryContent(content(), diag));
  std::string out = diag.Format();
  EXPECT_NE(out.find("a.yaml:4:12: error: this line has no id"), std::string::npos) << out;
  EXPECT_NE(out.find("b.yaml:3:12: error: line id 'x.1' is already used at"), std::string::npos) << out;
  EXPECT_NE(out.find(Cat("EN.yaml:4:3: error: the EN translation of line 'x.2' is stale: its source text changed (new hash ",
                         SourceHash("Новый текст"), ")")),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("warning: translation of a line no flowchart has: 'gone'"), std::string::npos) << out;
  // The three are the missing id, the duplicate id and the stale x.2. The translation nobody uses
  // is a warning and isn't counted.
  EXPECT_EQ(diag.errorCount(), 3u) << out;  // the duplicate x.1 is translated once, not reported missing
}

TEST_F(ContentToolsTest, TheCheckNamesLinesTooLongForTheWindowInEitherLanguage) {
  // Characters, not bytes: 120 Cyrillic letters are 240 bytes and still fit.
  std::string ok, longRu, longEn;
  for (int i = 0; i < 120; ++i) ok += "ж";
  longRu = ok + "ж";
  longEn = std::string(121, 'e');
  // The limit is 120, so a.ok sits exactly on it and a.ru is one over. The hashes in the table
  // below all match, so no stale error mixes with the length errors.
  Write("story/a.yaml", Cat("blocks:\n  S:\n    - say: {id: a.ok, text: \"", ok, "\"}\n    - say: {id: a.ru, text: \"",
                            longRu, "\"}\n    - say: {id: a.en, text: \"Коротко\"}\n"));
  Write("strings/EN.yaml", Cat("language: EN\nlines:\n  a.ok: {hash: ", SourceHash(ok), ", text: fine}\n  a.ru: {hash: ",
                               SourceHash(longRu), ", text: short}\n  a.en: {hash: ", SourceHash("Коротко"), ", text: ",
                               longEn, "}\n"));
  Diagnostics diag;
  EXPECT_FALSE(CheckStoryContent(content(), diag));
  std::string out = diag.Format();
  EXPECT_NE(out.find("a.yaml:4:12: error: line 'a.ru' is 121 characters long"), std::string::npos) << out;
  EXPECT_NE(out.find("EN.yaml:5:3: error: the EN translation of line 'a.en' is 121 characters long"), std::string::npos)
      << out;
  EXPECT_EQ(diag.errorCount(), 2u) << out;
}

TEST_F(ContentToolsTest, ExportListsMissingAndStaleLinesInStoryOrderUntilTheyAreUpdated) {
  Write("story/a.yaml",
        "blocks:\n  S:\n    - say: {who: nika, id: a.1, text: \"Раз\"}\n    - say: {id: a.2, text: \"Два \\\"в кавычках\\\"\"}\n"
        "    - menu: [{id: a.3, text: \"Три\"}]\n");
  // a.1 is current and must stay out of the export, a.2 has no entry, and a.3 was translated from
  // an earlier text.
  Write("strings/EN.yaml", Cat("language: EN\nlines:\n  a.1: {hash: ", SourceHash("Раз"), ", text: One}\n  a.3: {hash: ",
                               SourceHash("Было"), ", text: Three}\n"));
  std::ostringstream out;
  Diagnostics diag;
  EXPECT_EQ(ExportStrings(content(), "EN", out, diag), 2);
  std::string text = out.str();
  // The escaped quotes of the YAML text are decoded before it is shown and hashed. A missing line
  // is exported with an empty text to fill in.
  EXPECT_NE(text.find("  # content/story/a.yaml:4 (missing)\n  # Standard: Два \"в кавычках\"\n  a.2: {hash: " +
                      SourceHash("Два \"в кавычках\"") + ", text: \"\"}\n"),
            std::string::npos)
      << text;
  // A stale line keeps its old translation as a starting point but already carries the hash of the
  // new text.
  EXPECT_NE(text.find("  # content/story/a.yaml:5 (stale)\n  # Standard: Три\n  a.3: {hash: " + SourceHash("Три") +
                      ", text: \"Three\"}\n"),
            std::string::npos)
      << text;
  EXPECT_LT(text.find("a.2:"), text.find("a.3:"));

  // The export is itself a string table: once merged, nothing is left.
  Diagnostics parsed;
  // This replaces the table instead of merging into it, so the entry for a.1 is lost.
  Write("strings/EN.yaml", text);
  ASSERT_TRUE(LoadStringTable(content() / "strings" / "EN.yaml", parsed)) << parsed.Format();
  std::ostringstream again;
  EXPECT_EQ(ExportStrings(content(), "EN", again, diag), 1);  // a.1 was not in the export: now missing
}

}  // namespace
}  // namespace pouty::test
