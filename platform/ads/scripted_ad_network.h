// ScriptedAdNetwork: the advertising network of tests. It records every
// request (kind, unit id, extras) and every show, and a test makes each ad
// answer (loaded, failed, opening, rewarded, closed, leaving) through the
// same queue as a real network, so the answers arrive a frame later.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_network.h"

namespace pouty {

class ScriptedAdNetwork : public AdNetwork {
 public:
  enum class Kind { Banner, Interstitial, Rewarded };
  struct Request {
    Kind kind;
    std::string unitId;
    AdRequest request;
  };

  class Banner;
  class Interstitial;
  class Rewarded;

  ScriptedAdNetwork();
  ~ScriptedAdNetwork() override;

  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  RewardBasedVideoAd& RewardedVideo() override;

  const std::vector<Request>& requests() const { return requests_; }
  // Live ads, oldest first.
  const std::vector<Banner*>& banners() const { return banners_; }
  const std::vector<Interstitial*>& interstitials() const { return interstitials_; }
  Rewarded& rewarded() { return *rewarded_; }
  int bannersCreated = 0;
  int interstitialShows = 0;

  // The test's side: answers queued for the next frame.
  void BannerLoaded(Banner* b);
  void BannerFailed(Banner* b, const std::string& error = "no fill");
  void InterstitialLoaded(Interstitial* i);
  void RewardedLoaded();
  void RewardedFailed(const std::string& error = "no fill");
  void RewardedEvent(const std::string& which);  // "opening", "rewarded", "closed", "leaving"

 private:
  friend class Banner;
  friend class Interstitial;
  std::vector<Request> requests_;
  std::vector<Banner*> banners_;
  std::vector<Interstitial*> interstitials_;
  std::unique_ptr<Rewarded> rewarded_;
};

class ScriptedAdNetwork::Banner : public BannerView {
 public:
  Banner(ScriptedAdNetwork& n, std::string unitId, AdPosition position);
  ~Banner() override;
  void LoadAd(const AdRequest& request) override;
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Destroy() override { destroyed = true; }
  float GetHeightInPixels() const override { return height; }

  std::string unitId;
  AdPosition position;
  bool shown = false;
  bool destroyed = false;
  float height = 150;
  std::shared_ptr<int> alive = std::make_shared<int>();

 private:
  ScriptedAdNetwork& net_;
};

class ScriptedAdNetwork::Interstitial : public InterstitialAd {
 public:
  Interstitial(ScriptedAdNetwork& n, std::string unitId);
  ~Interstitial() override;
  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  std::string unitId;
  bool loaded = false;
  int shows = 0;
  std::shared_ptr<int> alive = std::make_shared<int>();

 private:
  ScriptedAdNetwork& net_;
};

class ScriptedAdNetwork::Rewarded : public RewardBasedVideoAd {
 public:
  explicit Rewarded(ScriptedAdNetwork& n) : net_(n) {}
  void LoadAd(const AdRequest& request, const std::string& unitId) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override { ++shows; }

  bool loaded = false;
  int shows = 0;
  std::shared_ptr<int> alive = std::make_shared<int>();

 private:
  ScriptedAdNetwork& net_;
};

}  // namespace pouty
