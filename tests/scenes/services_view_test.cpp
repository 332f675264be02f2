// The desktop services' views as the game draws them: a row per leaderboard
// (or per achievement), in the active language, and the time scope of a
// leaderboard view.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/story/localization.h"
#include "platform/ui/text.h"
#include "scenes/services_view.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;

class ServicesViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / Cat("pouty-services-view-", ::getpid());
    fs::remove_all(dir);
    Time::PinClock("2026-03-12T20:00:00+03:00");  // a Thursday evening
    LocalServices::Options o;
    o.dataFolder = dir;
    o.cloudFolder = dir / "cloud";
    auto owned = std::make_unique<LocalServices>(o);
    services = owned.get();
    GameObject* root = engine.scene().Create("Main");
    host = root->CreateChild("Services")->AddComponent<NativeServicesHost>();
    host->Use(std::move(owned));
    view = BuildServicesView(root, host);
    services->Authenticate([](bool, const std::string&) {});
    engine.Step(1.0 / 60);
    ASSERT_TRUE(services->IsAuthenticated());
  }
  void TearDown() override {
    Time::PinClock("");
    Localization::SetActiveLanguage(Localization::kStandard);
    fs::remove_all(dir);
  }
  void Score(const char* id, int64_t score) { services->ReportScore(id, score, {}); }
  // The rows drawn with a score ("title: value" each), after one frame.
  std::string Rows() {
    engine.Step(1.0 / 60);
    std::string out;
    for (const ServicesView::Row& r : view->rows)
      if (r.root->activeSelf() && r.value->text != "—") out += Cat(r.title->text, ": ", r.value->text, "\n");
    return out;
  }
  Engine engine;
  fs::path dir;
  LocalServices* services = nullptr;
  NativeServicesHost* host = nullptr;
  ServicesView* view = nullptr;
};

// Catalogue boards under their titles in the language shown, in catalogue order.
TEST_F(ServicesViewTest, TheLeaderboardsWindowDrawsARowPerBoardInTheActiveLanguage) {
  Score("2048", 50);
  Score("2048", 20);
  Score("score", 128);
  services->ShowLeaderboardView("", LeaderboardTimeScope::AllTime, {});
  Localization::SetActiveLanguage("EN");
  EXPECT_EQ(Rows(), "All coins: best 128 · last 128\n2048: best score: best 50 · last 20\n");
  EXPECT_EQ(view->Title->text, "Leaderboards");
  Localization::SetActiveLanguage(Localization::kStandard);
  EXPECT_EQ(Rows(), "Все монеты: лучший 128 · последний 128\n2048: лучший счёт: лучший 50 · последний 20\n");
}

TEST_F(ServicesViewTest, TheWeeklyViewShowsOnlyThisWeeksScores) {
  Time::PinClock("2026-03-06T12:00:00+03:00");  // the Friday before
  Score("score", 90);
  Score("2048", 70);
  Time::PinClock("2026-03-09T00:10:00+03:00");  // just into Monday, local time
  Score("score", 60);
  Time::PinClock("2026-03-12T20:00:00+03:00");
  Score("score", 40);
  Localization::SetActiveLanguage("EN");
  struct Case {
    LeaderboardTimeScope scope;
    const char* title;
    const char* rows;
  };
  for (const Case& c :
       {Case{LeaderboardTimeScope::AllTime, "Leaderboards", "All coins: best 90 · last 40\n2048: best score: best 70 · last 70\n"},
        Case{LeaderboardTimeScope::Week, "Leaderboards: this week", "All coins: best 60 · last 40\n"},
        Case{LeaderboardTimeScope::Today, "Leaderboards: today", "All coins: best 40 · last 40\n"}}) {
    SCOPED_TRACE(c.title);
    services->ShowLeaderboardView("", c.scope, {});
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(view->Title->text, c.title);
  }
  // The scores keep their times across a restart of the backend.
  services->Flush();
  LocalServices::Options o;
  o.dataFolder = dir;
  o.cloudFolder = dir / "cloud";
  LocalServices again(o);
  again.ShowLeaderboardView("", LeaderboardTimeScope::Week, {});
  auto rows = again.LeaderboardRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, "score");
  EXPECT_EQ(rows[0].best, 60);
}

}  // namespace
}  // namespace pouty
