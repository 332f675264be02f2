// The "Social" story commands against the desktop services backend on
// temporary folders: each one's effect, that every block goes on past it,
// the reports that need a signed-in player, and the content check that keeps
// reported ids inside the catalogue.
#include "story/social_commands.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/ads/scripted_ad_network.h"
#include "platform/engine/settings.h"
#include "platform/story/localization.h"
#include "platform/story/story_tools.h"
#include "story/game_commands.h"
#include "story/service_ids_check.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

using testing::Device;
using testing::GameRun;
using testing::TempFolder;

// Runs each social command from a flowchart against a local services backend and reads the result
// from its rows, views, toasts and log. Every block ends by setting `after`, and the fixture's Run
// checks it with no frame in between, so a command that waited for its answer would fail. Answers
// that come later, such as a sign-in, are let through by stepping the run. Ads go to a scripted
// network that loads only when the test says so. The last two tests check reported ids against the
// catalogue, first with faulty content and then with the shipped content.
constexpr const char* kFlowchart = R"(
flowchart: social
variables:
  points: {type: int, default: 42}
  after: int
blocks:
  SignIn:
    - AuthenticateInGP
    - set: {var: after, value: 1}
  Achievement:
    - ReportAchievement: {Achievement_ID: first_win}
    - set: {var: after, value: 1}
  EmptyAchievement:
    - ReportAchievement: {Achievement_ID: ""}
    - set: {var: after, value: 1}
  NoAchievement:
    - ReportAchievement
    - set: {var: after, value: 1}
  Score:
    - ReportScore: {LEADERBOARD_ID: math, score: $points}
    - set: {var: after, value: 1}
  ScoreWithoutVariable:
    - ReportScore: {LEADERBOARD_ID: math}
    - set: {var: after, value: 1}
  Achievements:
    - ShowAchievements
    - set: {var: after, value: 1}
  Leaderboards:
    - ShowLeaderships
    - set: {var: after, value: 1}
  Link:
    - OpenLink: {AndroidLink: "https://example.org/android", iOSLink: "https://example.org/ios"}
    - set: {var: after, value: 1}
  Interstitial:
    - ShowInterstetial
    - ShowInterstetial
    - set: {var: after, value: 1}
  Banners:
    - ShowBanner
    - HideBanner
    - set: {var: after, value: 1}
)";

class SocialCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    main = run.engine->scene().Find("Main");
    f = testing::AddFlowchart(main, kFlowchart, "social");
  }
  // The platform is a global setting that the link test changes, so it is put back for the tests
  // that follow.
  void TearDown() override { Settings::Get().platform_kind = "desktop"; }

  // Runs a block and checks it went past its commands in the same frame.
  void Run(const char* block) {
    // An earlier run may have left `after` at 1, which would make the check below pass without the
    // block doing anything.
    f->SetIntegerVariable("after", 0);
    ASSERT_TRUE(f->ExecuteBlock(block)) << block;
    EXPECT_EQ(f->GetIntegerVariable("after"), 1) << block << " did not go on at once";
  }
  // The answer arrives during the step, not inside Authenticate. The log is cleared at the end so
  // that later checks see only what their own commands wrote.
  void SignIn() {
    run.social->Authenticate();
    run.Step(0.05);
    ASSERT_TRUE(run.services().IsAuthenticated());
    log.Clear();
  }

  TempFolder dir;
  Device device{dir.path / "a", dir.path / "cloud"};
  // Declared before the run, so it is already listening while the game starts.
  LogCapture log;
  ScriptedAdNetwork net;  // outlives the scene's ads, which point at it
  GameRun run{device, false};
  GameObject* main = nullptr;
  Flowchart* f = nullptr;
};

TEST_F(SocialCommandsTest, AllNineAreSocialCommandsWithTheirEditorNames) {
  const std::vector<std::pair<const char*, const char*>> names = {
      {"AuthenticateInGP", "Authenticate"},      {"HideBanner", "HideBanner"},
      {"OpenLink", "OpenLink"},                  {"ReportAchievement", "Report Achievement"},
      {"ReportScore", "Report Score"},           {"ShowAchievements", "Show Achievements"},
      {"ShowBanner", "ShowBanner"},              {"ShowInterstetial", "Show Interstetial"},
      {"ShowLeaderships", "Show Leaderships"}};
  // The display name is set apart from the type name: AuthenticateInGP shows as "Authenticate",
  // while HideBanner keeps its name.
  for (auto [type, display] : names) {
    const CommandInfo* info = CommandRegistry::Global().Find(type);
    ASSERT_TRUE(info) << type;
    EXPECT_EQ(info->category, "Social") << type;
    EXPECT_EQ(info->displayName, display) << type;
  }
  EXPECT_EQ(CommandRegistry::Global().Find("ReportScore")->helpText, "Report score to LEADERBOARD");
}

TEST_F(SocialCommandsTest, SignInAnswersWithAToastInThePlayersLanguageAndNotStartUp) {
  const std::pair<std::string_view, const char*> cases[] = {{Localization::kStandard, "Вход выполнен"},
                                                            {"EN", "Sign-In Successfully"}};
  for (auto [language, toast] : cases) {
    Localization::SetActiveLanguage(language);
    Run("SignIn");
    run.Step(0.05);
    ASSERT_TRUE(run.services().toasts().current());
    EXPECT_EQ(run.services().toasts().current()->text, toast);
    // Without this wait the first toast could still be the current one when the second language is
    // checked.
    run.Step(10);  // the long toast goes
  }
  // The active language is shared by the whole process, so the standard one is restored before the
  // test ends.
  Localization::SetActiveLanguage(Localization::kStandard);
  EXPECT_TRUE(log.Contains("Local User Details : "));
}

TEST(SocialCommands, SignInFailuresAreToldInAToast) {
  RegisterGameStoryCommands();
  for (const char* failure : {"error", "exception"}) {
    SCOPED_TRACE(failure);
    TempFolder dir;
    Device device{dir.path / "a", dir.path / "cloud"};
    // The failure is handed to the constructor so that it applies to the services of this run.
    // That is why this test builds its own run and does not use the fixture, whose run is already
    // up.
    GameRun failing(device, false, [&] { Settings::Get().services_sign_in_failure = failure; });
    Flowchart* g = testing::AddFlowchart(failing.engine->scene().Find("Main"), kFlowchart, "social");
    ASSERT_TRUE(g->ExecuteBlock("SignIn"));
    EXPECT_EQ(g->GetIntegerVariable("after"), 1);
    failing.Step(0.05);
    ASSERT_TRUE(failing.services().toasts().current());
    // A search that may only match at position 0 makes this a test of how the toast begins; what
    // follows those words is left open.
    EXPECT_EQ(failing.services().toasts().current()->text.rfind("Не удалось ", 0), 0u)
        << failing.services().toasts().current()->text;
  }
  // This setting is global as well and would make sign-in fail in later tests.
  Settings::Get().services_sign_in_failure = "";
}

TEST_F(SocialCommandsTest, AchievementsAreReportedWhenTheFieldIsWrittenEvenEmpty) {
  SignIn();
  // This block has to come first, because the log is not cleared between blocks and the next two
  // both write about achievements.
  Run("NoAchievement");
  EXPECT_FALSE(log.Contains("achievement")) << "an unwritten id reports nothing";
  Run("Achievement");
  EXPECT_TRUE(log.Contains("Request to report progress of achievement with GID= first_win finished successfully."));
  Run("EmptyAchievement");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused an achievement report without an id"));
  EXPECT_TRUE(log.Contains("Request to report progress of achievement with GID=  failed."));
  // The refused report adds no row, so only first_win is listed.
  ASSERT_EQ(run.services().AchievementRows().size(), 1u);
  EXPECT_EQ(run.services().AchievementRows()[0].id, "first_win");
}

TEST_F(SocialCommandsTest, ScoresNeedAVariableAndASignedInPlayer) {
  Run("Score");
  EXPECT_TRUE(run.services().LeaderboardRows().empty()) << "nobody is signed in yet";
  SignIn();
  Run("ScoreWithoutVariable");
  // Still no rows after signing in, so the score sent earlier was dropped and not kept for later.
  // The missing variable adds none either.
  EXPECT_TRUE(run.services().LeaderboardRows().empty());
  Run("Score");
  ASSERT_EQ(run.services().LeaderboardRows().size(), 1u);
  EXPECT_EQ(run.services().LeaderboardRows()[0].id, "math");
  EXPECT_EQ(run.services().LeaderboardRows()[0].best, 42);
}

TEST_F(SocialCommandsTest, ViewsOpenOnlyForASignedInPlayer) {
  Run("Achievements");
  EXPECT_EQ(run.services().view(), LocalServices::View::None);
  SignIn();
  Run("Achievements");
  EXPECT_EQ(run.services().view(), LocalServices::View::Achievements);
  // The first view is closed so that the leaderboards open from a state with no view.
  run.services().CloseView();
  Run("Leaderboards");
  EXPECT_EQ(run.services().view(), LocalServices::View::Leaderboards);
}

TEST_F(SocialCommandsTest, LinksOpenOnlyOnPhonesAndThenThePhonesOwn) {
  struct Case {
    const char* platform;
    const char* opened;  // nullptr: nothing
  };
  for (const Case& c : {Case{"desktop", nullptr}, Case{"android", "https://example.org/android"},
                        Case{"ios", "https://example.org/ios"}}) {
    SCOPED_TRACE(c.platform);
    Settings::Get().platform_kind = c.platform;
    // The log would otherwise still hold the link opened for the platform before.
    log.Clear();
    Run("Link");
    if (c.opened) EXPECT_TRUE(log.Contains(std::string("Open URL: ") + c.opened));
    else EXPECT_FALSE(log.Contains("Open URL"));
  }
}

TEST_F(SocialCommandsTest, InterstitialsShowWhenLoadedAndLeaveTheCounterAlone) {
  // The scripted network has to be current before StartLoadAds, which asks it for an interstitial.
  // The next line takes the last request made, so there must be one.
  AdNetwork::SetCurrent(&net);
  run.engine->AddSystem(&net);
  run.social->StartLoadAds();
  net.InterstitialLoaded(net.interstitials().back());
  run.Step(0.05);
  const int count = run.social->interstetialCount;
  // The block asks for two interstitials in a row. The first uses up the loaded one and a new one
  // begins to load, so the second has nothing to show and the count is 1.
  Run("Interstitial");
  EXPECT_EQ(net.interstitialShows, 1) << "the second finds the next one still loading";
  // The last request is now the one made after the first show. Once it is loaded, the block again
  // shows exactly one, giving 2 in all.
  net.InterstitialLoaded(net.interstitials().back());
  run.Step(0.05);
  Run("Interstitial");
  EXPECT_EQ(net.interstitialShows, 2);
  EXPECT_EQ(run.social->interstetialCount, count);
  Run("Banners");
  EXPECT_FALSE(run.social->showBanner) << "shown, then hidden";
  // The current network is a global pointer to a fixture member, so it is cleared before the
  // fixture goes away.
  AdNetwork::SetCurrent(nullptr);
}

TEST(ServiceIdsCheck, FlagsIdsTheCatalogueLacksWithTheirPlace) {
  RegisterGameStoryCommands();
  TempFolder dir;
  auto write = [&](const std::filesystem::path& rel, const std::string& text) {
    std::filesystem::create_directories((dir.path / rel).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the check reads it.
    std::ofstream(dir.path / rel) << text;
  };
  write("art/badge.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  write("data/achievements.yaml",
        "- {id: first_win, title: П, title_en: W, picture: art/badge.svg}\n"
        "- {id: first_win, title: П, title_en: W, picture: art/badge.svg}\n"
        "- {id: outside, title: П, title_en: W, picture: ../badge.svg}\n");
  write("data/leaderboards.yaml", "- {id: math, title: М, title_en: M, picture: art/badge.svg}\n");
  Diagnostics loadDiag;
  StoryContent content;
  auto def = LoadFlowchartText(
      "flowchart: s\nvariables:\n  n: int\nblocks:\n  B:\n"
      "    - ReportAchievement: {Achievement_ID: first_win}\n"
      "    - ReportAchievement: {Achievement_ID: frist_win}\n"
      "    - ReportScore: {LEADERBOARD_ID: math, score: $n}\n"
      "    - ReportScore: {LEADERBOARD_ID: maths, score: $n}\n",
      "s.yaml", loadDiag);
  // The misspelt ids pass the loader, which does not know the catalogue; only the separate check
  // below finds them.
  ASSERT_TRUE(loadDiag.ok()) << loadDiag.Format();
  content.flowcharts.push_back(def);
  Diagnostics diag;
  CheckServiceIdsIn(content, dir.path, diag);
  const std::string report = diag.Format();
  // The four are the two misspelt ids in the flowchart, the second first_win row and the picture
  // path that leaves the content folder.
  EXPECT_EQ(diag.errorCount(), 4u) << report;
  EXPECT_NE(report.find("s.yaml:7:"), std::string::npos) << report;
  EXPECT_NE(report.find("achievement 'frist_win' is not in"), std::string::npos) << report;
  EXPECT_NE(report.find("leaderboard 'maths' is not in"), std::string::npos) << report;
  EXPECT_NE(report.find("'first_win' is used twice"), std::string::npos) << report;
  EXPECT_NE(report.find("'../badge.svg' of achievement 'outside' is not in the content folder"), std::string::npos)
      << report;
}

TEST(ServiceIdsCheck, TheShippedStoryReportsOnlyCataloguedIds) {
  RegisterGameStoryCommands();
  Diagnostics diag;
  StoryContent content = LoadStoryContent(Paths::ContentDir(), diag);
  // Loading must be free of errors first, so that an error after the check can only come from the
  // check.
  ASSERT_TRUE(diag.ok()) << diag.Format();
  CheckServiceIdsIn(content, Paths::ContentDir(), diag);
  EXPECT_TRUE(diag.ok()) << diag.Format();
  ServicesCatalogue c = ServicesCatalogue::Load(Paths::ContentDir(), diag);
  // These boards are looked up by id directly, whether or not a flowchart in the story reports to
  // them.
  for (const char* board : {"score", "2048", "TTTtotal", "TTTplayer", "TTTtsundere", "math", "colors"})
    EXPECT_TRUE(c.Leaderboard(board)) << board;
}

}  // namespace
}  // namespace pouty
