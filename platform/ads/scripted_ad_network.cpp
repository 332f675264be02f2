/*
 * Stands in for a network that never answers by itself: LoadAd only records the request, and the
 * test then calls a method that posts the answer. Ready flags change inside the posted lambda, so
 * IsLoaded changes during delivery, not when the test calls. Banners and interstitials list
 * themselves when built and leave the list when destroyed, so the network must outlive them.
 */
#include "platform/ads/scripted_ad_network.h"

#include <algorithm>

namespace pouty {

template <typename T>
static void Drop(std::vector<T*>& list, T* item) {
  // Removal keeps the order of the remaining ads, which the oldest-first lists rely on.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

ScriptedAdNetwork::ScriptedAdNetwork() : rewarded_(std::make_unique<Rewarded>(*this)) {}
ScriptedAdNetwork::~ScriptedAdNetwork() = default;

std::unique_ptr<BannerView> ScriptedAdNetwork::CreateBanner(const std::string& unitId, AdPosition position) {
  // This count never goes down, unlike the live list: after two creations and one destruction it
  // is 2 while banners() holds one.
  ++bannersCreated;
  return std::make_unique<Banner>(*this, unitId, position);
}

std::unique_ptr<InterstitialAd> ScriptedAdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<Interstitial>(*this, unitId);
}

RewardBasedVideoAd& ScriptedAdNetwork::RewardedVideo() { return *rewarded_; }

ScriptedAdNetwork::Banner::Banner(ScriptedAdNetwork& n, std::string id, AdPosition p)
    : unitId(std::move(id)), position(p), net_(n) {
  net_.banners_.push_back(this);
}
ScriptedAdNetwork::Banner::~Banner() { Drop(net_.banners_, this); }
void ScriptedAdNetwork::Banner::LoadAd(const AdRequest& request) {
  net_.requests_.push_back({Kind::Banner, unitId, request});
}

ScriptedAdNetwork::Interstitial::Interstitial(ScriptedAdNetwork& n, std::string id) : unitId(std::move(id)), net_(n) {
  net_.interstitials_.push_back(this);
}
ScriptedAdNetwork::Interstitial::~Interstitial() { Drop(net_.interstitials_, this); }
void ScriptedAdNetwork::Interstitial::LoadAd(const AdRequest& request) {
  net_.requests_.push_back({Kind::Interstitial, unitId, request});
}
// No event is posted and `loaded` stays set. The network's total outlives the ad, while the ad's
// own count goes with it.
void ScriptedAdNetwork::Interstitial::Show() {
  ++shows;
  ++net_.interstitialShows;
}

void ScriptedAdNetwork::Rewarded::LoadAd(const AdRequest& request, const std::string& unitId) {
  net_.requests_.push_back({Kind::Rewarded, unitId, request});
}

void ScriptedAdNetwork::BannerLoaded(Banner* b) {
  Post(b->alive, [b] { b->OnAdLoaded.Invoke(); });
}
void ScriptedAdNetwork::BannerFailed(Banner* b, const std::string& error) {
  // The error text is captured by copy, because the caller's string may be gone by the time of
  // delivery.
  Post(b->alive, [b, error] { b->OnAdFailedToLoad.Invoke(error); });
}
void ScriptedAdNetwork::InterstitialLoaded(Interstitial* i) {
  Post(i->alive, [i] {
    // The flag is set before the listeners run, so a handler that checks IsLoaded sees true.
    i->loaded = true;
    i->OnAdLoaded.Invoke();
  });
}
void ScriptedAdNetwork::RewardedLoaded() {
  Rewarded* r = rewarded_.get();
  Post(r->alive, [r] {
    r->loaded = true;
    r->OnAdLoaded.Invoke();
  });
}
void ScriptedAdNetwork::RewardedFailed(const std::string& error) {
  Rewarded* r = rewarded_.get();
  Post(r->alive, [r, error] {
    // A failure also withdraws a video that had loaded earlier.
    r->loaded = false;
    r->OnAdFailedToLoad.Invoke(error);
  });
}
void ScriptedAdNetwork::RewardedEvent(const std::string& which) {
  Rewarded* r = rewarded_.get();
  // The name is compared at delivery, and one that matches no branch does nothing. For "closed"
  // the flag drops before the listeners run, so a handler that requests the next video already
  // sees this one as used.
  Post(r->alive, [r, which] {
    if (which == "opening") r->OnAdOpening.Invoke();
    else if (which == "rewarded") r->OnAdRewarded.Invoke("coins", 1);
    else if (which == "closed") {
      r->loaded = false;
      r->OnAdClosed.Invoke();
    } else if (which == "leaving") r->OnAdLeavingApplication.Invoke();
  });
}

}  // namespace pouty
