// The advertising SDK as the game sees it: a banner, interstitials and one
// rewarded video, each loaded with a request (which may carry extra
// key-value pairs) and answering through events.
//
// Events never fire from inside Load or Show: the network queues them and
// delivers them at the start of the next frame (AdNetwork is an engine
// system; PollInput delivers), the way phone SDKs post back to the main
// loop. Handlers are lists: attaching twice means hearing twice, so callers
// attach once.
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

namespace pouty {

enum class AdPosition { Top, Bottom };

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  AdRequest& AddExtra(std::string key, std::string value) {
    extras.emplace_back(std::move(key), std::move(value));
    return *this;
  }
};

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void operator+=(Handler h) { handlers_.push_back(std::move(h)); }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  void Fire(Args... args) const {
    auto copy = handlers_;  // a handler may attach more
    for (auto& h : copy) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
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

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
};

class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<const std::string& /*type*/, double /*amount*/> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;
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
