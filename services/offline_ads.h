// OfflineAds: the house banners that stand in for a network banner: pictures
// of our other apps that open their store page when tapped. The list starts
// as the shipped banners, is replaced by the configuration kept in the data
// folder ("bannersConfig.json"), and is refreshed once a start from the
// banner address (setting ads_banner_config_url; empty: no download). While
// shown, the banner changes to a random one every `delay` seconds. It sits
// on its own canvas above the interface, out of reach of a pop-up's dim, so
// it steps aside while any modal window is open and comes back after.
//
// Files in the data folder: "bannersConfig.json" (the configuration in
// force), "newBannersConfig.json" (the last one downloaded), and one picture
// per banner, "banner<id>.banner" (the downloaded PNG or JPEG, unchanged).
// Nothing is written before it is checked: a configuration only once it
// parses, a picture only once it decodes, each through a temporary file and
// a rename. A dead picture address is retried with a doubling wait (2 s up
// to 5 minutes); after 30 minutes that banner is dropped and the rest of the
// configuration applied without it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/banner_config.h"
#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class GameObject;
class HttpDownloads;
class Image;
struct DownloadRequest;
struct DownloadResult;

class OfflineAds : public Component {
 public:
  enum class AdPosition { BottomLeft, Bottom, BottomRight, Right, TopRight, Top, TopLeft, Left, Center };

  struct Banner {
    int id = 0;
    float rate = 0;
    std::string androidBundle, iosBundle, pcBundle;
    std::string androidUrl, iosUrl, pcUrl;
    PictureRef cashedBanner;  // shipped banners have theirs; others load from the cache

    // The picture: cashedBanner, else the cached file for `id` (a missing or
    // bad file gives none, tried again next time).
    PictureRef banner();
  };

  static constexpr double kFirstRetry = 2;
  static constexpr double kLongestRetry = 300;
  static constexpr double kGiveUpAfter = 30 * 60;

  GameObject* container = nullptr;  // the canvas object the banner lives under
  Image* bannerView = nullptr;      // created under the container when left empty
  std::string configLink;           // from the settings unless set before Awake
  std::vector<Banner> defBanners;
  int delay = 60;
  int currentVersion = 0;
  std::vector<Banner> currentBanners;
  std::optional<Banner> currentBanner;
  std::filesystem::path currentConfigFile;
  AdPosition bannerPosition = AdPosition::BottomLeft;
  int bannerHeight = 0;
  double LastUpdateBanner = -100;

  OfflineAds();
  ~OfflineAds() override;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void ShowBanner(int height, AdPosition adPosition);
  void HideBanner();
  void UpdateBanner(bool updateImage);
  // The banner's tap: opens the current banner's link for this platform.
  void OnTap();

  bool downloading() const { return downloading_; }
  static std::filesystem::path PictureFile(int id);

 private:
  void Apply(const BannerConfig& config);
  Routine DownloadRoutine();
  Routine DownloadPicture(HouseBanner element, bool* ok);
  Routine Fetch(DownloadRequest request, DownloadResult* out);
  // Asked to show, has a picture, and no modal window is over the screen.
  bool Visible() const;

  std::unique_ptr<HttpDownloads> downloads_;
  bool downloading_ = false;
  bool shown_ = false;
};

}  // namespace pouty
