// SocialController's ads half on the scripted network: the interstitial
// cadence, the rewarded video's pay and lock, the banner hand-over on a
// phone and the banner height rule, on the manual clock.
#include <gtest/gtest.h>

#include "platform/ads/scripted_ad_network.h"
#include "platform/engine/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/social_controller.h"
#include "tests/core/game_world.h"

namespace pouty {
namespace {

using Kind = ScriptedAdNetwork::Kind;

// Plays an ad session by hand: a test makes net report that an ad has loaded, failed or closed,
// runs a step so that SocialController can react, and then looks at the button, the balance or the
// requests net has recorded. SetUp installs net before the game world starts and hands the
// controller a locked reward button of its own. Time moves only by Step, by w.Seconds or by a jump
// of the Unix clock, so pauses and locks can be checked on both sides of their limit. The platform
// kind and the current network are global, and TearDown puts them back for the next test. The
// reward and banner height tables need none of this and call static functions directly.
class SocialAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdNetwork::SetCurrent(&net);
    w.run.engine->AddSystem(&net);
    social = w.run.social;
    button = w.main->CreateChild("Reward")->AddComponent<Button>();
    social->RewardedButton = button;
    social->LockButton();
    ASSERT_TRUE(w.Start());
    Step();  // the first physics step notes the screen size, as many have before ads start in the game
  }
  void TearDown() override {
    // The fixture's members are destroyed only after TearDown, so the global pointer is cleared
    // while net still exists.
    AdNetwork::SetCurrent(nullptr);
    Settings::Get().platform_kind = "desktop";
  }
  int Balance() const { return w.game->CurrentBalance(); }
  int Count(Kind k) const {
    int n = 0;
    // Adds 1 for each request of the wanted kind in the recorded list, so tests compare totals and
    // not just the latest request.
    for (auto& r : net.requests()) n += r.kind == k;
    return n;
  }
  // One fixed step and the frame around it.
  void Step() { w.run.engine->Step(0.02); }
  // Reports a loaded video and gives the controller two steps to take it up. Afterwards the button
  // is open, unless the five-minute lock still runs.
  void LoadVideo() {
    net.RewardedLoaded();
    Step();
    Step();
  }

  // Members are destroyed in reverse order, so w goes before net. The engine holds a plain pointer
  // to net as one of its systems, which is why net must be declared first.
  ScriptedAdNetwork net;
  testing::GameWorld w;
  SocialController* social = nullptr;
  Button* button = nullptr;
};

TEST_F(SocialAdsTest, CountedInterstitialsShowAtOneFourSevenAndUncountedOnesAlways) {
  social->StartLoadAds();
  std::vector<int> shownAt;
  for (int call = 1; call <= 7; ++call) {
    ASSERT_FALSE(net.interstitials().empty());
    // The newest request is reported as loaded before every call, so a call that shows nothing was
    // held back by the count and not by a missing ad. The assertion above keeps back() off an
    // empty list.
    net.InterstitialLoaded(net.interstitials().back());
    Step();
    const int before = net.interstitialShows;
    social->ShowInterstitial(false);
    if (net.interstitialShows > before) shownAt.push_back(call);
    // The uncounted call is slipped in between the shows at 1 and 4. If it moved the count, the
    // comparison here would fail and the later shows would come a call early.
    if (call == 2) {
      const int count = social->interstetialCount;
      net.InterstitialLoaded(net.interstitials().back());
      Step();
      social->ShowInterstitial(true);
      EXPECT_EQ(social->interstetialCount, count) << "an uncounted call leaves the count";
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 7}));
  // Not loaded when due: not shown, no new request, the count still moves.
  const int requests = Count(Kind::Interstitial);
  // Setting the count by hand fixes the starting point, so the step from 2 to 3 can be checked
  // without an ad being ready.
  social->interstetialCount = 2;
  social->ShowInterstitial(false);
  EXPECT_EQ(Count(Kind::Interstitial), requests);
  EXPECT_EQ(social->interstetialCount, 3);
}

TEST(SocialAds, TheRewardDependsOnTheRelationshipLevel) {
  // The pairs fit 50 plus one and a half times the level, with the product cut towards zero: level
  // 3 gives 4.5, cut to 4, so 54. Level -1 gives -1.5, cut to -1, so 49, where rounding down would
  // give 48.
  const std::pair<int, int> table[] = {{-1, 49}, {0, 50}, {1, 51}, {3, 54}, {5, 57}, {10, 65}};
  for (auto [level, pays] : table) EXPECT_EQ(SocialController::RewardFor(level), pays) << level;
}

TEST_F(SocialAdsTest, AVideoPaysOnceAndLocksTheButtonForFiveMinutes) {
  social->StartLoadAds();
  // Starting twice must not leave two listeners on the same video, or the single "rewarded" event
  // below could pay twice.
  social->StartLoadAds();  // a cloud reload starts ads again
  LoadVideo();
  EXPECT_TRUE(button->interactable);
  const int before = Balance();
  social->OnRewardClick();
  EXPECT_EQ(net.rewarded().shows, 1);
  net.RewardedEvent("opening");
  net.RewardedEvent("rewarded");
  net.RewardedEvent("closed");
  Step();
  EXPECT_EQ(Balance(), before + SocialController::RewardFor(w.relations->RelationLevel)) << "paid once";
  EXPECT_FALSE(button->interactable);
  // The moment of the reward is stored in Unix seconds, and the checks below measure the lock
  // against that clock.
  EXPECT_EQ(Prefs::GetInt("LastRewardedTime"), static_cast<int>(Time::UnixTime()));
  // The next video is made ready first, so from here on only the lock can keep the button closed.
  // It opens when more than 300 s have passed: 300 is still locked, 301 is open.
  LoadVideo();
  Time::AdvanceUnixTime(300);
  Step();
  EXPECT_FALSE(button->interactable) << "locked at exactly 300 s";
  Time::AdvanceUnixTime(1);
  Step();
  EXPECT_TRUE(button->interactable);
}

TEST_F(SocialAdsTest, WithAdsOffTheButtonPaysAtOnceAndNothingIsRequested) {
  social->ShowAds = false;
  social->StartLoadAds();
  EXPECT_TRUE(net.requests().empty());
  Step();
  EXPECT_TRUE(button->interactable);
  const int before = Balance();
  // No event is sent from the network here, so the payment has to come from the click itself. The
  // same lock follows as after a video.
  social->OnRewardClick();
  EXPECT_EQ(Balance(), before + SocialController::RewardFor(w.relations->RelationLevel));
  EXPECT_FALSE(button->interactable);
  // The clock set back during the run: the lock counts as expired.
  Time::AdvanceUnixTime(-3600);
  // The stored reward time now lies an hour ahead, so the elapsed time is -3600 s. Taken as "not
  // yet 300", that would keep the button locked for more than an hour.
  Step();
  EXPECT_TRUE(button->interactable);
}

TEST_F(SocialAdsTest, AFailingVideoIsAskedAgainAfterADoublingPause) {
  social->StartLoadAds();
  ASSERT_EQ(Count(Kind::Rewarded), 1);
  net.RewardedFailed();
  Step();
  EXPECT_EQ(Count(Kind::Rewarded), 1) << "never at once";
  // The waits are a little longer than 2 s. After the first failure one wait is enough for a new
  // request; after the second, 2.1 s is too short for the 4 s pause and 4.2 s is enough.
  w.Seconds(2.1);
  EXPECT_EQ(Count(Kind::Rewarded), 2);
  net.RewardedFailed();
  Step();
  w.Seconds(2.1);
  EXPECT_EQ(Count(Kind::Rewarded), 2) << "the second pause is 4 s";
  w.Seconds(2.1);
  EXPECT_EQ(Count(Kind::Rewarded), 3);
}

TEST_F(SocialAdsTest, OnAPhoneTheNetworkBannerTakesOverAfterItsHandOver) {
  // The platform must be set before StartLoadAds, since the banner is requested there.
  Settings::Get().platform_kind = "android";
  Prefs::SetInt("NPA", 1);
  social->StartLoadAds();
  ASSERT_EQ(net.banners().size(), 1u);
  EXPECT_EQ(net.requests()[0].kind, Kind::Banner);
  EXPECT_EQ(net.requests()[0].request.extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}}));
  for (auto& r : net.requests()) {
    if (r.kind != Kind::Banner) {
      EXPECT_TRUE(r.request.extras.empty()) << "npa goes with banners only";
    }
  }
  social->HideBanner();  // the shop opens before the banner arrives
  // Loading hands the banner place to the network, so useOfflineAds goes off, but the banner
  // itself stays hidden because HideBanner came first.
  net.BannerLoaded(net.banners()[0]);
  Step();
  EXPECT_EQ(net.bannersCreated, 1);
  EXPECT_FALSE(social->useOfflineAds);
  EXPECT_FALSE(net.banners()[0]->shown);
  w.Seconds(4.1);
  EXPECT_FALSE(net.banners()[0]->shown) << "the scheduled show keeps the shop's wish";
  social->ShowBanner();
  EXPECT_TRUE(net.banners()[0]->shown);
  // A new screen size drops the banner and asks for a new one.
  Screen::Set(720, 1280);
  // The replacement has been created but not loaded, so the offline banner is back in charge until
  // the next hand-over.
  Step();
  EXPECT_EQ(net.bannersCreated, 2);
  EXPECT_TRUE(social->useOfflineAds);
  Screen::Set(1280, 720);
  Prefs::DeleteKey("NPA");
}

TEST_F(SocialAdsTest, OnDesktopNoNetworkBannerIsEverMade) {
  social->StartLoadAds();
  // The same kind of size change makes a new banner on a phone, so the count staying at 0 covers
  // this path as well as the start.
  Screen::Set(800, 600);
  Step();
  EXPECT_EQ(net.bannersCreated, 0);
  Screen::Set(1280, 720);
}

TEST(BannerHeight, FollowsTheScreenDensity) {
  struct Case {
    int height;
    float dpi;
    int pixels;
  };
  // The results fit a density of dpi / 160 rounded to a whole number, a banner of 50 units up to a
  // screen height of 720 units and 90 above it, and a tenth added. 2560 at 320 dpi has density 2
  // and 1280 units, so 90 * 2 * 1.1 = 198. A dpi of 79 rounds to density 0 and height 0, while a
  // dpi of 0 counts as density 1 and gives 55.
  const Case cases[] = {{1280, 320, 110}, {1920, 480, 165}, {2560, 320, 198}, {800, 120, 99},
                        {720, 96, 55},    {1080, 96, 99},   {600, 79, 0},     {720, 0, 55}};
  for (const Case& c : cases)
    EXPECT_EQ(SocialController::CalculateBannerHeight(c.height, c.dpi), c.pixels) << c.height << " at " << c.dpi;
  // 400 / 160 is 2.5, which goes to the even neighbour 2. Rounding the half up would give density
  // 3 and 165 pixels instead of 110.
  EXPECT_EQ(SocialController::CalculateBannerHeight(1280, 400), SocialController::CalculateBannerHeight(1280, 320))
      << "400 dpi rounds to the same density as 320";
}

}  // namespace
}  // namespace pouty
