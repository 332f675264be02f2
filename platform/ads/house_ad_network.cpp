/*
 * Runs one full-screen ad at a time, with its state in screen_. A load sets the ad's ready flag,
 * ShowFullScreen uses that flag up and Open fills screen_, Advance counts the time, and Close
 * clears the screen for the next ad. Opening, reward and closing are posted to the queue, not
 * called directly, so listeners hear them from a later Deliver.
 */
#include "platform/ads/house_ad_network.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/ui/modal_window.h"

namespace pouty {

class HouseAdNetwork::Banner : public BannerView {
 public:
  explicit Banner(HouseAdNetwork& n) : net_(n) {}
  void LoadAd(const AdRequest&) override {
    net_.Post(alive_, [this] { OnAdFailedToLoad.Invoke("no network banners on desktop"); });
  }
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}
  float GetHeightInPixels() const override { return 0; }

 private:
  HouseAdNetwork& net_;
  // Only the token's lifetime matters, not its value: it dies with the banner, which expires the
  // weak copy in the queue, so the posted lambda never follows a dead `this`.
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

class HouseAdNetwork::Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(HouseAdNetwork& n) : net_(n) {}
  void LoadAd(const AdRequest&) override { net_.LoadFullScreen(alive_, &loaded_, OnAdLoaded, OnAdFailedToLoad); }
  bool IsLoaded() const override { return loaded_; }
  // An interstitial shows once.
  void Show() override { net_.ShowFullScreen(Showing::Interstitial, this, alive_, &loaded_); }
  std::shared_ptr<int> alive_ = std::make_shared<int>();

 private:
  HouseAdNetwork& net_;
  bool loaded_ = false;
};

class HouseAdNetwork::Rewarded : public RewardBasedVideoAd {
 public:
  explicit Rewarded(HouseAdNetwork& n) : net_(n) {}
  void LoadAd(const AdRequest&, const std::string&) override {
    net_.LoadFullScreen(alive_, &loaded_, OnAdLoaded, OnAdFailedToLoad);
  }
  bool IsLoaded() const override { return loaded_; }
  // The null pointer tells Open to announce the network's own rewarded ad.
  void Show() override { net_.ShowFullScreen(Showing::Rewarded, nullptr, alive_, &loaded_); }
  std::shared_ptr<int> alive_ = std::make_shared<int>();

 private:
  HouseAdNetwork& net_;
  bool loaded_ = false;
};

// Any full-screen ad loads (next frame) while there is a creative to show.
void HouseAdNetwork::LoadFullScreen(const std::shared_ptr<int>& alive, bool* loaded, UiEvent<>& onLoaded,
                                    UiEvent<const std::string&>& onFailed) {
  // The captured flag and listener lists are members of the ad that owns `alive`, so they are
  // valid whenever the token is.
  Post(alive, [this, loaded, &onLoaded, &onFailed] {
    if (creatives_ > 0) {
      *loaded = true;
      onLoaded.Invoke();
    } else {
      onFailed.Invoke("no house ads to show");
    }
  });
}

void HouseAdNetwork::ShowFullScreen(Showing kind, InterstitialAd* interstitial, const std::shared_ptr<int>& alive,
                                    bool* loaded) {
  // A refused show raises no event. When another ad is on screen the flag stays set, so this one
  // can still be shown later.
  if (!*loaded || screen_.kind != Showing::None) return;
  *loaded = false;
  Open(kind, interstitial);
  shownAlive_ = alive;
}

HouseAdNetwork::HouseAdNetwork(int creatives)
    : creatives_(std::max(0, creatives)), rewarded_(std::make_unique<Rewarded>(*this)) {}
// Defined here because destroying rewarded_ needs the full Rewarded type, which the header only
// declares.
HouseAdNetwork::~HouseAdNetwork() = default;

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string&, AdPosition) {
  return std::make_unique<Banner>(*this);
}

std::unique_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_unique<Interstitial>(*this);
}

RewardBasedVideoAd& HouseAdNetwork::RewardedVideo() { return *rewarded_; }

void HouseAdNetwork::Open(Showing kind, InterstitialAd* interstitial) {
  // Both kinds of ad share the counter: with 3 creatives, successive shows use 0, 1, 2, 0. The
  // test for zero avoids a division by zero.
  screen_ = Screen{kind, creatives_ ? nextCreative_++ % creatives_ : 0, 0, false};
  shownInterstitial_ = interstitial;
  if (interstitial) {
    // The cast holds because the only non-null pointer that reaches here is the one
    // Interstitial::Show passes.
    auto* i = static_cast<Interstitial*>(interstitial);
    Post(i->alive_, [i] { i->OnAdOpening.Invoke(); });
  } else {
    Rewarded* r = rewarded_.get();
    Post(r->alive_, [r] { r->OnAdOpening.Invoke(); });
  }
}

bool HouseAdNetwork::CanClose() const {
  switch (screen_.kind) {
    case Showing::None: return false;
    case Showing::Interstitial: return screen_.elapsed >= kInterstitialLock;
    case Showing::Rewarded: return true;  // early: no reward
  }
  return false;
}

double HouseAdNetwork::RewardSecondsLeft() const {
  if (screen_.kind != Showing::Rewarded || screen_.rewarded) return 0;
  return std::max(0.0, kRewardSeconds - screen_.elapsed);
}

bool HouseAdNetwork::Close() {
  if (!CanClose()) return false;
  if (screen_.kind == Showing::Interstitial) {
    // The game may have replaced (and freed) the shown interstitial already:
    // the pointer is only followed once its alive token says it still is.
    InterstitialAd* shown = shownInterstitial_;
    // The lambda captures the local copy because the member is cleared below, before delivery. If
    // the ad is already gone, the screen still closes, without an event.
    if (!shownAlive_.expired()) Post(shownAlive_, [shown] { shown->OnAdClosed.Invoke(); });
  } else {
    Rewarded* r = rewarded_.get();
    Post(r->alive_, [r] { r->OnAdClosed.Invoke(); });
  }
  screen_ = Screen{};
  shownInterstitial_ = nullptr;
  return true;
}

void HouseAdNetwork::Advance(double dt) {
  if (screen_.kind == Showing::None) return;
  // A negative step counts as zero, so the countdown cannot run backwards.
  screen_.elapsed += std::max(0.0, dt);
  // The rewarded flag limits the payment to one per showing. The ad then stays up until Close, and
  // since the queue keeps order, the reward is heard before the closing.
  if (screen_.kind == Showing::Rewarded && !screen_.rewarded && screen_.elapsed >= kRewardSeconds) {
    screen_.rewarded = true;
    Rewarded* r = rewarded_.get();
    Post(r->alive_, [r] { r->OnAdRewarded.Invoke("coins", 1); });
  }
}

void HouseAdNetwork::PollInput() {
  // Delivery comes first, so events posted by the two steps below wait for the next frame. Time
  // moves before the key is read, so an interstitial that reaches 2.0 seconds in this frame can be
  // closed by a press in it.
  Deliver();
  Advance(Time::unscaledDeltaTime());
  // Runs before every window's Update: the press is the ad's, not the window's
  // under it (nor the settings' hotkey's).
  if (screen_.kind != Showing::None && Input::GetKeyDown(KeyCode::Escape)) {
    // The press is taken even when Close refuses, so Esc during the interstitial's lock does not
    // reach a window underneath.
    ModalWindow::TakeEscape();
    Close();
  }
}

}  // namespace pouty
