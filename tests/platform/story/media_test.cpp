// Music, language and data-table commands and loaders.
#include "platform/audio/music_player.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "story_fixture.h"
#include "tests/support/temp_folder.h"

namespace pouty::test {
namespace {

// The five commands finish inside the single ExecuteBlock call, without a frame being stepped. The
// null player logs each one, so the order of the log is the order of the YAML list.
TEST_F(StoryTest, MusicCommandsReachThePlayerWithTheirFades) {
  NullMusicPlayer player;
  MusicPlayer::Install(&player);
  Flowchart* f = Load(R"(
variables: {loud: {type: float, default: 0.8}}
blocks:
  Start:
    - play-music: music/room.ogg
    - set-music-volume: {volume: $loud, fade: 0.5}
    - play-music: {clip: music/house.ogg, fade: 2}
    - stop-music: {fade: 0.25}
    - stop-music
)");
  f->ExecuteBlock("Start");
  // Uninstalled before the checks, because a failed ASSERT_EQ returns at once and would leave the
  // global pointing at a destroyed local.
  MusicPlayer::Install(nullptr);
  const auto& calls = player.calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].what, "play");
  EXPECT_EQ(calls[0].clip, "music/room.ogg");
  EXPECT_FLOAT_EQ(calls[0].fade, 1.0f);  // a clip fades in over a second unless told otherwise
  EXPECT_EQ(calls[1].what, "volume");
  // `$loud` is looked up in the flowchart's variables, so the default 0.8 arrives as a number.
  EXPECT_FLOAT_EQ(calls[1].value, 0.8f);
  EXPECT_FLOAT_EQ(calls[1].fade, 0.5f);
  EXPECT_EQ(calls[2].clip, "music/house.ogg");
  EXPECT_FLOAT_EQ(calls[2].fade, 2.0f);
  EXPECT_FLOAT_EQ(calls[3].fade, 0.25f);
  // A bare stop-music cuts at once, unlike play-music with its one-second default.
  EXPECT_FLOAT_EQ(calls[4].fade, 0.0f);
}

TEST_F(StoryTest, SetLanguageRefreshesListenersOnlyWhenAsked) {
  int refreshed = 0;
  int id = Localization::AddListener([&] { ++refreshed; });
  Flowchart* f = Load(R"(
blocks:
  Quiet: [set-language: EN]
  Loud: [set-language: {code: Standard, refresh: true}]
)");
  f->ExecuteBlock("Quiet");
  EXPECT_EQ(Localization::ActiveLanguage(), "EN");
  EXPECT_EQ(refreshed, 0);
  f->ExecuteBlock("Loud");
  EXPECT_EQ(Localization::ActiveLanguage(), "Standard");
  EXPECT_EQ(refreshed, 1);
  // The listener holds a reference to the local `refreshed`, so it has to go before the test
  // returns.
  Localization::RemoveListener(id);
}

struct Level {
  int threshold = 0;
  std::string name;
  float boost = 1;
};

TEST_F(StoryTest, DataTablesReadIntoPlainStructsWithLocatedErrors) {
  TempFolder tmp("pouty-levels");
  const auto path = tmp.path / "levels.yaml";
  ASSERT_TRUE(WriteFileDurable(path,
                               "- {threshold: 0, name: Незнакомка}\n"
                               "- {threshold: 100, name: Подруга, boost: 1.5}\n"
                               "- {threshold: many, name: Broken, colour: red}\n"
                               "- {name: NoThreshold}\n"));
  Diagnostics diag;
  auto rows = LoadDataTable<Level>(path, "relationship level", diag, [](DataReader& r, Level& l) {
    // The last argument marks a key as required: row 4 without a threshold is an error, while row
    // 1 without a boost quietly gets 1.
    l.threshold = r.Int("threshold", 0, true);
    l.name = r.Text("name", {}, true);
    l.boost = r.Float("boost", 1);
  });
  // Rows with errors are kept, so the two bad ones still count towards the four.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].threshold, 100);
  EXPECT_EQ(rows[1].name, "Подруга");
  EXPECT_FLOAT_EQ(rows[1].boost, 1.5f);
  std::vector<std::string> errors;
  for (auto& e : diag.errors()) errors.push_back(Cat(e.where.line, ":", e.where.column, ": ", e.message));
  // Positions are 1-based and point at the offending token: in row 3 the value `many` starts at
  // column 15 and the key `colour` at 35. A missing key has no token, so the row's opening brace
  // at column 3 stands in.
  EXPECT_THAT(errors, ::testing::ElementsAre("3:15: expected a whole number for 'threshold', found 'many'",
                                             "3:35: unknown key 'colour' in relationship level",
                                             "4:3: relationship level needs 'threshold' (a whole number)"));
}

}  // namespace
}  // namespace pouty::test
