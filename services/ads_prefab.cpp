/*
 * Builds the advertising part of a scene in one pass: two YAML tables become banners and house
 * ads, then the ad host, the offline banner and the full-screen view are hung under one parent
 * object. Content errors are gathered in one Diagnostics and logged, and building goes on with
 * what did load. Objects whose components need their settings on waking are created inactive,
 * filled in and only then switched on.
 */
#include "services/ads_prefab.h"

#include "platform/ads/ad_network_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/social_controller.h"

namespace pouty {

std::vector<OfflineAds::Banner> LoadShippedBanners(const std::filesystem::path& contentDir, Diagnostics& diag) {
  std::vector<OfflineAds::Banner> out;
  // Carries the picture's path and its place in the YAML past the parse, since Banner has no field
  // for either and the error below needs both.
  struct Row {
    OfflineAds::Banner banner;
    std::string picture;
    SourceLocation where;
  };
  auto rows = LoadDataTable<Row>(contentDir / "data" / "banners.yaml", "banner", diag, [](DataReader& r, Row& row) {
    row.where = r.map().where;
    row.banner.id = r.Int("id", 0, true);
    row.picture = r.Text("picture", "", true);
    row.banner.pcUrl = r.Text("pc_url");
    row.banner.pcBundle = r.Text("pc_bundle");
    row.banner.androidUrl = r.Text("android_url");
    row.banner.androidBundle = r.Text("android_bundle");
    row.banner.iosUrl = r.Text("ios_url");
    row.banner.iosBundle = r.Text("ios_bundle");
  });
  for (Row& row : rows) {
    // An empty path is passed over without an error of its own here, unlike a path that does not
    // load.
    if (row.picture.empty()) continue;
    row.banner.cashedBanner = Picture::Load(row.picture);
    if (!row.banner.cashedBanner) {
      diag.Error(row.where, Cat("banner ", row.banner.id, ": its picture '", row.picture, "' does not load"));
      continue;
    }
    out.push_back(std::move(row.banner));
  }
  return out;
}

// Only the picture's name is kept at this point; unlike the shipped banners, no picture is loaded
// here.
std::vector<HouseAd> LoadHouseAds(const std::filesystem::path& contentDir, Diagnostics& diag) {
  return LoadDataTable<HouseAd>(contentDir / "data" / "house_ads.yaml", "house ad", diag, [](DataReader& r, HouseAd& a) {
    a.picture = r.Text("picture", "", true);
    a.title = r.Text("title", "", true);
    a.title_en = r.Text("title_en", "", true);
    a.text = r.Text("text", "", true);
    a.text_en = r.Text("text_en", "", true);
  });
}

AdsScene BuildAds(GameObject* main, SocialController* social, const std::vector<RectTransform*>& sayDialogs) {
  AdsScene out;
  Diagnostics diag;
  std::vector<HouseAd> houseAds = LoadHouseAds(Paths::ContentDir(), diag);
  std::vector<OfflineAds::Banner> banners = LoadShippedBanners(Paths::ContentDir(), diag);
  if (!diag.ok()) Log::Error(Cat("Ads content has errors:\n", diag.Format()));

  GameObject* hostObject = main->CreateChild("Ads", false);
  out.host = hostObject->AddComponent<AdNetworkHost>();
  // Set while the object is still inactive, so the host already has the count when it wakes.
  out.host->houseCreatives = static_cast<int>(houseAds.size());
  hostObject->SetActive(true);

  // The banner sits on its own canvas above the interface, along the bottom.
  GameObject* canvasObject = main->CreateChild("BannerCanvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortingOrder = 20;
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 1;
  canvasObject->AddComponent<RectTransform>();

  // Configured before it wakes, so it reads the list it was given.
  GameObject* adsObject = main->CreateChild("OfflineAds", false);
  out.offlineAds = adsObject->AddComponent<OfflineAds>();
  out.offlineAds->container = canvasObject;
  // Awake copies defBanners into currentBanners and hangs the view under container, so both must
  // be set before SetActive. The move leaves the local list unusable from here on.
  out.offlineAds->defBanners = std::move(banners);
  adsObject->SetActive(true);

  // Full-screen house ads cover everything, the banner included.
  GameObject* cover = main->CreateChild("HouseAdCanvas");
  cover->AddComponent<Canvas>()->sortingOrder = 30;
  auto* coverScaler = cover->AddComponent<CanvasScaler>();
  coverScaler->referenceResolution = {1080, 1920};
  coverScaler->matchWidthOrHeight = 1;
  cover->AddComponent<RectTransform>();
  out.view = BuildHouseAdView(cover, houseAds);

  // The dialogue boxes are handed on only here, so without a services controller sayDialogs goes
  // unused.
  if (social) {
    social->mainCanvas = canvas;
    social->offlineAds = out.offlineAds;
    social->SayDialogs = sayDialogs;
  }
  return out;
}

}  // namespace pouty
