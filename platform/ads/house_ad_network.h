// HouseAdNetwork: the desktop advertising network. There is no network
// banner on desktop (a banner's load fails, so the game's offline banners
// stand in); interstitials and the rewarded video are the game's own
// full-screen house ads, drawn by a view of the game from showing():
// - an interstitial can be closed after kInterstitialLock seconds;
// - the rewarded video counts down kRewardSeconds and pays (OnAdRewarded)
//   only when the countdown ends; closed early, it pays nothing;
// - Esc closes the ad on screen when it may be closed.
// Any ad loads at once (answered next frame) while there are creatives.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/ad_network.h"

namespace pouty {

class HouseAdNetwork : public AdNetwork {
 public:
  static constexpr double kInterstitialLock = 2.0;
  static constexpr double kRewardSeconds = 8.0;

  enum class Showing { None, Interstitial, Rewarded };
  struct Screen {
    Showing kind = Showing::None;
    int creative = 0;      // which house ad, 0..creatives-1
    double elapsed = 0;    // seconds on screen
    bool rewarded = false;  // the countdown ended and paid
  };

  // `creatives`: how many full-screen house ads there are to rotate.
  explicit HouseAdNetwork(int creatives);
  ~HouseAdNetwork() override;

  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  RewardBasedVideoAd& RewardedVideo() override;

  const Screen& showing() const { return screen_; }
  bool CanClose() const;
  // Seconds left on the rewarded countdown (0 once paid or when none shows).
  double RewardSecondsLeft() const;
  // Closes the ad on screen if it may be closed.
  bool Close();
  // Moves the ad on screen on by `dt` real seconds.
  void Advance(double dt);

  void PollInput() override;

 private:
  class Banner;
  class Interstitial;
  class Rewarded;
  void Open(Showing kind, InterstitialAd* interstitial);
  void LoadFullScreen(const std::shared_ptr<int>& alive, bool* loaded, UiEvent<>& onLoaded,
                      UiEvent<const std::string&>& onFailed);
  void ShowFullScreen(Showing kind, InterstitialAd* interstitial, const std::shared_ptr<int>& alive, bool* loaded);

  int creatives_;
  int nextCreative_ = 0;
  Screen screen_;
  InterstitialAd* shownInterstitial_ = nullptr;
  std::weak_ptr<void> shownAlive_;
  std::unique_ptr<Rewarded> rewarded_;
};

}  // namespace pouty
