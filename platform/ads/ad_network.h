// The advertising SDK as the game sees it: a banner, interstitials and one
// rewarded video, each loaded with a request (which may carry extra
// key-value pairs) and answering through events.
//
// Events never fire from inside Load or Show: the network queues them and
// delivers them at the start of the next frame (AdNetwork is an engine
// system; PollInput delivers), the way phone SDKs post back to the main
// loop. Events are listener lists: attaching twice means hearing twice, so
// callers attach once.
//
// Two networks implement it: HouseAdNetwork (desktop: no network banner;
// interstitials and rewarded videos are the game's own full-screen house
// ads) and ScriptedAdNetwork (tests fire the events and read the requests).
// One network serves the process at a time (Current).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/ui_event.h"

namespace pouty {

enum class AdPosition { Top, Bottom };

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  AdRequest& AddExtra(std::string key, std::string value) {
    extras.emplace_back(std::move(key), std::move(value));
    return *this;
  }
};

class AdNetwork;

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float GetHeightInPixels() const = 0;

  UiEvent<> OnAdLoaded;
  UiEvent<const std::string&> OnAdFailedToLoad;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  UiEvent<> OnAdLoaded;
  UiEvent<const std::string&> OnAdFailedToLoad;
  UiEvent<> OnAdOpening;
  UiEvent<> OnAdClosed;
};

class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  UiEvent<> OnAdLoaded;
  UiEvent<const std::string&> OnAdFailedToLoad;
  UiEvent<> OnAdOpening;
  UiEvent<const std::string& /*type*/, double /*amount*/> OnAdRewarded;
  UiEvent<> OnAdClosed;
  UiEvent<> OnAdLeavingApplication;
};

class AdNetwork : public EngineSystem {
 public:
  ~AdNetwork() override;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  // The network's single rewarded-video object.
  virtual RewardBasedVideoAd& RewardedVideo() = 0;

  // Queues `event` for the start of the next frame. `alive` guards the ad
  // the event belongs to: a destroyed ad hears nothing.
  void Post(std::weak_ptr<void> alive, std::function<void()> event);
  // Delivers what was queued before this call (events posted by handlers
  // wait for the next frame).
  void Deliver();
  size_t queued() const { return queue_.size(); }

  void PollInput() override { Deliver(); }

  static AdNetwork* Current();
  static void SetCurrent(AdNetwork* network);

 private:
  std::deque<std::pair<std::weak_ptr<void>, std::function<void()>>> queue_;
};

}  // namespace pouty
