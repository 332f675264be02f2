// The advertising layer: events arrive a frame after what caused them and
// never reach a destroyed ad; the desktop house network's full-screen ads
// (close lock, rewarded countdown, Esc); the scripted network's records.
#include <gtest/gtest.h>

#include "platform/ads/house_ad_network.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/engine/input.h"

namespace pouty {
namespace {

// Deliver() plays the part of the next frame: it hands over what earlier calls queued, so a test
// decides exactly when listeners run. Both ads share one counter, which lets the second half show
// that a dropped event leaves it at 1.
TEST(AdNetwork, EventsWaitForTheNextFrameAndSkipDestroyedAds) {
  HouseAdNetwork net(2);
  int loaded = 0;
  auto first = net.CreateInterstitial("house-interstitial");
  first->OnAdLoaded.AddListener([&] { ++loaded; });
  first->LoadAd({});
  EXPECT_EQ(loaded, 0) << "nothing fires inside LoadAd";
  // The loaded state changes with the event and not before it, so code that polls and code that
  // listens learn of the ad at the same moment.
  EXPECT_FALSE(first->IsLoaded());
  net.Deliver();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(first->IsLoaded());

  auto second = net.CreateInterstitial("house-interstitial");
  second->OnAdLoaded.AddListener([&] { ++loaded; });
  second->LoadAd({});
  // Destroys the ad while its load event is still waiting, the one moment at which delivery could
  // reach a dead object.
  second.reset();
  net.Deliver();
  EXPECT_EQ(loaded, 1) << "a destroyed ad hears nothing";
}

// The network still returns a banner object and reports the refusal through the usual failure
// event. It is given one creative, so the refusal cannot come from having nothing to show.
TEST(HouseAdNetwork, HasNoBannerOnDesktop) {
  HouseAdNetwork net(1);
  auto banner = net.CreateBanner("house-banner", AdPosition::Bottom);
  std::string error;
  banner->OnAdFailedToLoad.AddListener([&](const std::string& e) { error = e; });
  banner->LoadAd({});
  net.Deliver();
  EXPECT_EQ(error, "no network banners on desktop");
}

TEST(HouseAdNetwork, AnInterstitialClosesOnlyAfterItsLock) {
  HouseAdNetwork net(3);
  std::vector<std::string> events;
  auto ad = net.CreateInterstitial("house-interstitial");
  ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
  ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
  ad->LoadAd({});
  net.Deliver();
  ad->Show();
  ASSERT_EQ(net.showing().kind, HouseAdNetwork::Showing::Interstitial);
  // Time passes for the ad only through Advance here. At 1.9 seconds it is still locked, and the
  // further 0.1 brings it to exactly 2.0, where closing is already allowed.
  net.Advance(1.9);
  EXPECT_FALSE(net.Close()) << "locked for the first two seconds";
  net.Advance(0.1);
  EXPECT_TRUE(net.Close());
  net.Deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
  EXPECT_FALSE(ad->IsLoaded()) << "an interstitial shows once";
  // Showing a spent ad must do nothing; a new one has to be loaded first.
  ad->Show();
  EXPECT_EQ(net.showing().kind, HouseAdNetwork::Showing::None);
}

// The game loads the next interstitial as soon as one shows, freeing the
// shown one: closing it must not follow the freed pointer (the sanitizer
// build catches a cast through it).
TEST(HouseAdNetwork, AnInterstitialFreedWhileShownStillCloses) {
  HouseAdNetwork net(1);
  auto ad = net.CreateInterstitial("house-interstitial");
  ad->LoadAd({});
  net.Deliver();
  ad->Show();
  // The new ad is created before the assignment destroys the old one, so the old one dies while
  // the network has it on screen.
  ad = net.CreateInterstitial("house-interstitial");
  net.Advance(HouseAdNetwork::kInterstitialLock);
  EXPECT_TRUE(net.Close());
  // Also runs whatever the close queued for the freed ad, which must be dropped without touching
  // it.
  net.Deliver();
  EXPECT_EQ(net.showing().kind, HouseAdNetwork::Showing::None);
}

TEST(HouseAdNetwork, TheRewardedVideoPaysOnlyWhenItsCountdownEnds) {
  struct Case {
    const char* name;
    double watched;
    int rewards;
  };
  for (const Case& c : {Case{"closed early", 7.9, 0}, Case{"watched to the end", 8.0, 1}, Case{"and beyond", 30, 1}}) {
    SCOPED_TRACE(c.name);
    // The video belongs to its network, so each case takes a new network to start without the
    // listeners and progress of the case before.
    HouseAdNetwork net(1);
    RewardBasedVideoAd& video = net.RewardedVideo();
    int rewards = 0, closed = 0;
    video.OnAdRewarded.AddListener([&](const std::string&, double) { ++rewards; });
    video.OnAdClosed.AddListener([&] { ++closed; });
    video.LoadAd({}, "house-rewarded");
    net.Deliver();
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    // Two steps show that watched time adds up: 3.95 + 3.95 stays short of the 8 second countdown,
    // while 4 + 4 just reaches it. With 15 + 15 the first step already passes the end, and the
    // second must not pay again.
    net.Advance(c.watched / 2);
    net.Advance(c.watched / 2);
    EXPECT_TRUE(net.Close()) << "a rewarded video may always be closed";
    net.Deliver();
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(closed, 1);
  }
}

TEST(HouseAdNetwork, EscClosesWhatMayBeClosedAndCreativesTakeTurns) {
  HouseAdNetwork net(2);
  InputSystem input;
  std::vector<int> creatives;
  for (int round = 0; round < 3; ++round) {
    auto ad = net.CreateInterstitial("house-interstitial");
    ad->LoadAd({});
    net.Deliver();
    ad->Show();
    creatives.push_back(net.showing().creative);
    // The lock has to run out first, so that Esc is tried when closing is allowed.
    net.Advance(HouseAdNetwork::kInterstitialLock);
    Input::QueueKey(KeyCode::Escape, true);
    // The order matters: the input system first turns the queued key into this frame's state, and
    // only then can the network see the press.
    input.PollInput();
    net.PollInput();
    EXPECT_EQ(net.showing().kind, HouseAdNetwork::Showing::None) << "round " << round;
    // Without the release, Escape would still be held in the next round and its press would not be
    // a new one.
    Input::QueueKey(KeyCode::Escape, false);
    input.PollInput();
  }
  EXPECT_EQ(creatives, (std::vector<int>{0, 1, 0}));
  // Key state is shared by the whole process, so it is cleared for the tests that follow.
  Input::Reset();
}

TEST(HouseAdNetwork, WithoutCreativesNothingLoads) {
  HouseAdNetwork net(0);
  std::string error;
  net.RewardedVideo().OnAdFailedToLoad.AddListener([&](const std::string& e) { error = e; });
  net.RewardedVideo().LoadAd({}, "house-rewarded");
  net.Deliver();
  EXPECT_FALSE(net.RewardedVideo().IsLoaded());
  EXPECT_EQ(error, "no house ads to show");
}

// Requests are recorded inside LoadAd, but an answer comes only when the test gives one. That is
// why a listener added after LoadAd still hears the load.
TEST(ScriptedAdNetwork, RecordsRequestsWithTheirExtrasAndAnswersAFrameLater) {
  ScriptedAdNetwork net;
  auto banner = net.CreateBanner("unit-banner", AdPosition::Bottom);
  banner->LoadAd(AdRequest{}.AddExtra("npa", "1"));
  net.RewardedVideo().LoadAd({}, "unit-rewarded");
  ASSERT_EQ(net.requests().size(), 2u);
  EXPECT_EQ(net.requests()[0].kind, ScriptedAdNetwork::Kind::Banner);
  EXPECT_EQ(net.requests()[0].request.extras,
            (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}}));
  EXPECT_EQ(net.requests()[1].unitId, "unit-rewarded");
  EXPECT_TRUE(net.requests()[1].request.extras.empty());
  int loaded = 0;
  banner->OnAdLoaded.AddListener([&] { ++loaded; });
  ASSERT_EQ(net.banners().size(), 1u);
  net.BannerLoaded(net.banners()[0]);
  EXPECT_EQ(loaded, 0);
  net.Deliver();
  EXPECT_EQ(loaded, 1);
  // Destroying a banner takes it off the network's list, so the list holds no dangling pointers.
  banner.reset();
  EXPECT_TRUE(net.banners().empty());
}

}  // namespace
}  // namespace pouty
