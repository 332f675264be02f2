// The desktop services backend: sign-in and its failure switches, reports
// kept and written at most once a second, views and toasts as models, links,
// and the device locale.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/social/device_locale.h"
#include "platform/social/local_services.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

class LocalServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.dataFolder = tmp.path;
    options.cloudFolder = options.dataFolder / "cloud";
  }
  TempFolder tmp{"pouty-social"};
  LocalServices::Options options;
};

TEST_F(LocalServicesTest, SignInAnswersOnceFromThePollForEverySwitch) {
  // Being disabled and the "error" switch both answer through the callback with a failure; only
  // "exception" throws from the request itself.
  struct Case {
    bool enabled;
    const char* failure;
    bool throws, success;
  } cases[] = {
      {true, "", false, true},
      {false, "", false, false},
      {true, "error", false, false},
      {true, "exception", true, false},
  };
  for (const auto& c : cases) {
    options.enabled = c.enabled;
    options.signInFailure = c.failure;
    LocalServices s(options);
    int answers = 0;
    bool ok = false;
    std::string error;
    if (c.throws) {
      EXPECT_THROW(s.Authenticate([&](bool, const std::string&) { ++answers; }), std::exception);
    } else {
      s.Authenticate([&](bool success, const std::string& e) { ++answers, ok = success, error = e; });
      EXPECT_EQ(answers, 0) << "answers later, not inside the request";
    }
    s.Poll(0.1);
    // The second poll would reveal an answer that is delivered more than once.
    s.Poll(0.2);
    EXPECT_EQ(answers, c.throws ? 0 : 1) << c.failure;
    EXPECT_EQ(ok, c.success) << c.failure;
    // A failure must carry a message. In the throwing case the callback never runs, so the string
    // keeps its initial empty state.
    EXPECT_EQ(error.empty(), c.success || c.throws) << c.failure;
    EXPECT_EQ(s.GameServicesAvailable(), c.success);
  }
}

TEST_F(LocalServicesTest, ReportsAreKeptAndWrittenAtMostOnceASecondAndAtFlush) {
  fs::path records = options.dataFolder / "services.json";
  {
    LocalServices s(options);
    // Starting from true means that a false afterwards proves the callback ran, and ran inside the
    // call, as there has been no poll yet.
    bool ok = true;
    s.ReportScore("score", 5, [&](bool success, const std::string&) { ok = success; });
    EXPECT_FALSE(ok) << "nothing is reported before sign-in";
    s.Authenticate([](bool, const std::string&) {});
    s.Poll(0);
    s.ReportScore("score", 30, nullptr);
    s.ReportScore("score", -7, nullptr);
    s.ReportAchievementProgress("first-win", 100, nullptr);
    // Nothing has been written so far, so this poll may write at once. The one at 0.9 comes only
    // 0.4 seconds later and has to hold back.
    s.Poll(0.5);
    EXPECT_TRUE(fs::exists(records));
    auto written = fs::last_write_time(records);
    s.ReportScore("2048", 2048, nullptr);
    s.Poll(0.9);
    EXPECT_EQ(fs::last_write_time(records), written) << "a second write waits for the next second";
    auto rows = s.LeaderboardRows();
    ASSERT_EQ(rows.size(), 2u);
    // "2048" sorts before "score", so the older board is now the second row.
    EXPECT_EQ(rows[1].id, "score");
    // The later, lower score of -7 replaces the last value but leaves the best at 30.
    EXPECT_EQ(rows[1].best, 30);
    EXPECT_EQ(rows[1].last, -7);
    std::string closed = "not yet";
    s.ShowLeaderboardView("", LeaderboardTimeScope::Week, [&](const std::string& e) { closed = e; });
    EXPECT_EQ(s.view(), LocalServices::View::Leaderboards);
    s.CloseView("gone");
    EXPECT_EQ(closed, "gone");
    EXPECT_EQ(s.view(), LocalServices::View::None);
  }  // destruction flushes
  LocalServices again(options);
  auto rows = again.LeaderboardRows();
  ASSERT_EQ(rows.size(), 2u);
  // The 2048 was reported after the only write seen above, so it can have reached the file only
  // through the flush at destruction.
  EXPECT_EQ(rows[0].best, 2048);
  ASSERT_EQ(again.AchievementRows().size(), 1u);
  EXPECT_EQ(again.AchievementRows()[0].percent, 100);
}

TEST_F(LocalServicesTest, DamagedRecordsAreKeptAside) {
  std::ofstream(options.dataFolder / "services.json") << "{broken";
  LogCapture log;
  LocalServices s(options);
  EXPECT_TRUE(s.LeaderboardRows().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
}

TEST(ToastQueue, ToastsFollowEachOtherForTheirDurations) {
  ToastQueue q;
  q.Push("one", ToastLength::Long);
  q.Push("two", ToastLength::Short);
  // A long toast lasts 3.5 seconds and a short one 2. At 3.4 the first is still up; the next 0.2
  // overruns it by 0.1, which is taken from the second and leaves 1.9.
  q.Update(3.4f);
  ASSERT_TRUE(q.current());
  EXPECT_EQ(q.current()->text, "one");
  q.Update(0.2f);
  ASSERT_TRUE(q.current());
  EXPECT_EQ(q.current()->text, "two");
  EXPECT_NEAR(q.current()->seconds, 1.9f, 1e-4);
  q.Update(5);
  EXPECT_FALSE(q.current());
}

TEST(Links, OnlyWebLinksOpen) {
  // The scheme is compared without regard to case.
  for (const char* ok : {"http://example.org", "HTTPS://example.org/a?b=c"}) EXPECT_TRUE(IsWebLink(ok)) << ok;
  // Besides other schemes, the list holds a link with no host, a space, and control characters.
  // 0x7F lies above the printable range, so a test for bytes below a space would miss it.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x", "http://a b",
                          "mailto:x@y", "", "; rm -rf /", "https://a.org/\x1b[2J", "https://a.org/\x7f",
                          "https://a.org/\vx", "https://a.org/\x01"})
    EXPECT_FALSE(IsWebLink(bad)) << bad;
  EXPECT_TRUE(IsWebLink("https://a.org/" + std::string(kMaxLinkBytes - 14, 'x')));
  EXPECT_FALSE(IsWebLink("https://a.org/" + std::string(kMaxLinkBytes - 13, 'x')));
  LocalServices::Options o;
  LocalServices s(o);
  LogCapture log;
  EXPECT_FALSE(s.OpenURL("file:///etc/passwd"));
  // A refused link ends up in the log, so its newline must not start a line that looks like a real
  // entry, and its 5000 bytes must be cut short.
  EXPECT_FALSE(s.OpenURL("https://a.org/\n[error] forged line" + std::string(5000, 'x')));
  for (const auto& t : log.Texts()) {
    EXPECT_EQ(t.find('\n'), std::string::npos) << t;
    EXPECT_LT(t.size(), 300u);
  }
}

TEST(DeviceLocale, LanguageAndRegionFromLocaleNamesAndOverrides) {
  struct Case {
    const char* locale;
    const char* language;
    const char* region;
  } cases[] = {
      {"ru_RU.UTF-8", "Russian", "RU"}, {"en_GB.UTF-8@euro", "English", "GB"}, {"de_CH", "German", "CH"},
      {"C", "Unknown", ""},             {"POSIX", "Unknown", ""},             {"C.UTF-8", "Unknown", ""},
      {"en", "English", ""},            {"ru_RU1", "Russian", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceLocale::LanguageOf(c.locale), c.language) << c.locale;
    EXPECT_EQ(DeviceLocale::RegionOf(c.locale), c.region) << c.locale;
  }
  // An override left in the settings would win over the environment, so it is cleared before the
  // variables are tried.
  Settings::Reset();
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_TRUE(DeviceLocale::IsRussian()) << "LC_MESSAGES comes before LANG";
  EXPECT_EQ(DeviceLocale::RegionCode(), "RU");
  Settings::Get().system_language = "en";
  // Given in lower case to show that the override is brought to upper case like a region from a
  // locale name.
  Settings::Get().region_code = "gb";
  EXPECT_EQ(DeviceLocale::SystemLanguage(), "English");
  EXPECT_EQ(DeviceLocale::RegionCode(), "GB");
  // The settings are shared by the whole process, so the overrides are taken back for the tests
  // that follow.
  Settings::Reset();
}

}  // namespace
}  // namespace pouty
