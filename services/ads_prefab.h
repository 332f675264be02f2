// The ads of the main scene: the advertising network's host, the house
// banners (shipped list in content/data/banners.yaml) on a canvas of their
// own above the interface, the full-screen house ads (content/data/
// house_ads.yaml) on one above that, and the services controller's ads half
// wired to them and to the dialogue boxes the banner must stay clear of.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/story/data_node.h"
#include "scenes/house_ad_view.h"
#include "services/offline_ads.h"

namespace pouty {

class AdNetworkHost;
class GameObject;
class RectTransform;
class SocialController;

std::vector<OfflineAds::Banner> LoadShippedBanners(const std::filesystem::path& contentDir, Diagnostics& diag);
std::vector<HouseAd> LoadHouseAds(const std::filesystem::path& contentDir, Diagnostics& diag);

struct AdsScene {
  AdNetworkHost* host = nullptr;
  OfflineAds* offlineAds = nullptr;
  HouseAdView* view = nullptr;
};

// `social` may be null (no services in this scene): then only the network
// and the banners are built.
AdsScene BuildAds(GameObject* main, SocialController* social, const std::vector<RectTransform*>& sayDialogs);

}  // namespace pouty
