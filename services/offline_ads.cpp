/*
 * Keeps a list of house banners, shows one at a time and replaces the list when a newer
 * configuration arrives. Awake fills the list from defBanners or the stored file and starts
 * DownloadRoutine, which fetches the configuration, then its pictures one after another, and hands
 * the result to Apply. Meanwhile Update picks another banner whenever the delay has passed, and
 * LateUpdate keeps the view in step with Visible(). The routine and the frame methods share
 * currentBanners and currentBanner, so Apply has to come before the UpdateBanner that picks from
 * the new list.
 */
#include "services/offline_ads.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/io/durable_file.h"
#include "platform/net/http_download.h"
#include "platform/social/device_locale.h"
#include "platform/social/native_services.h"
#include "platform/story/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"

namespace pouty {
namespace {

std::filesystem::path DataFile(const std::string& name) { return Paths::DataDir() / name; }

const std::string& PlatformKind() { return Settings::Get().platform_kind; }

// The link and bundle of a banner for the platform the game runs on.
const std::string& UrlFor(const OfflineAds::Banner& b) {
  const std::string& k = PlatformKind();
  // Any kind other than "android" and "ios" falls through to the pc link, and BundleFor must
  // choose the same way for link and bundle to match.
  return k == "android" ? b.androidUrl : k == "ios" ? b.iosUrl : b.pcUrl;
}
const std::string& BundleFor(const OfflineAds::Banner& b) {
  const std::string& k = PlatformKind();
  return k == "android" ? b.androidBundle : k == "ios" ? b.iosBundle : b.pcBundle;
}

// No value means either that the file could not be read within the size cap or that its text did
// not parse; `error` tells which. Warnings are logged but do not stop the configuration from being
// used.
std::optional<BannerConfig> ReadConfig(const std::filesystem::path& file, std::string* error) {
  auto text = ReadPlainFileCapped(file, kBannerConfigMaxBytes, error);
  if (!text) return std::nullopt;
  std::vector<std::string> warnings;
  auto c = ParseBannerConfig(*text, error, &warnings);
  for (auto& w : warnings) Log::Warning(Cat("Banner config ", file.filename().string(), ": ", w));
  return c;
}

}  // namespace

// Loads on first need and keeps the result in cashedBanner. A failure leaves cashedBanner null, so
// a later call looks at the file again.
PictureRef OfflineAds::Banner::banner() {
  if (cashedBanner) return cashedBanner;
  // With an error_code a failed lookup counts as a missing file instead of throwing.
  std::error_code ec;
  const auto file = PictureFile(id);
  if (!std::filesystem::exists(file, ec)) return nullptr;
  std::string error;
  auto bytes = ReadPlainFileCapped(file, HttpDownloads::kPictureCap, &error);
  if (!bytes) return nullptr;
  cashedBanner = Picture::FromOutsideBytes(std::vector<uint8_t>(bytes->begin(), bytes->end()),
                                           file.filename().string(), &error);
  if (!cashedBanner) Log::Warning(Cat("Banner picture ", file.string(), " is not shown: ", error));
  else cashedBanner->pixelsPerUnit = 40;
  return cashedBanner;
}

std::filesystem::path OfflineAds::PictureFile(int id) { return DataFile(Cat("banner", id, ".banner")); }

OfflineAds::OfflineAds() = default;
OfflineAds::~OfflineAds() = default;

void OfflineAds::Awake() {
  currentBanners = defBanners;
  currentConfigFile = DataFile("bannersConfig.json");
  if (configLink.empty()) configLink = Settings::Get().ads_banner_config_url;
  std::error_code ec;
  if (std::filesystem::exists(currentConfigFile, ec)) {
    std::string error;
    // If this fails, currentBanners stays the shipped list and currentVersion keeps its value, 0
    // by default, so a download of version 1 is then new enough to replace them.
    if (auto c = ReadConfig(currentConfigFile, &error)) {
      Apply(*c);
    } else {
      // Kept for a look and out of the way; the shipped banners serve meanwhile.
      auto aside = KeepAside(currentConfigFile);
      Log::Warning(Cat("The stored banner config is not used (", error, "); ",
                       aside ? Cat("kept as ", aside->string()) : std::string("it could not be moved aside"),
                       ", the shipped banners stand in"));
    }
  }
  // A view assigned beforehand is used as it is. With neither view nor container bannerView stays
  // null, which is why the other methods test it.
  if (!bannerView && container) {
    GameObject* o = container->CreateChild("Offline banner");
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {0, 0};
    bannerView = o->AddComponent<Image>();
    bannerView->preserveAspect = true;
  }
  if (bannerView) {
    Button* b = bannerView->gameObject()->GetComponent<Button>();
    if (!b) b = bannerView->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([this] { OnTap(); });
    // Only the view's object is switched off, until ShowBanner asks for it and a picture has been
    // picked.
    bannerView->gameObject()->SetActive(false);
  }
  // Started after the stored configuration is applied, because the routine compares the downloaded
  // version with currentVersion.
  if (!configLink.empty()) StartRoutine(DownloadRoutine());
}

void OfflineAds::Apply(const BannerConfig& config) {
  currentVersion = config.version;
  std::vector<Banner> list;
  for (const HouseBanner& h : config.banners)
    list.push_back({h.id, h.rate, h.androidBundle, h.iosBundle, h.pcBundle, h.androidUrl, h.iosUrl, h.pcUrl, {}});
  // An app never advertises itself, and a banner needs somewhere to lead.
  const std::string& self = Settings::Get().app_store_id;
  // Link and bundle are tested for the running platform only: a banner with just an androidUrl and
  // androidBundle stays on android and is removed on ios.
  std::erase_if(list, [&](const Banner& b) { return UrlFor(b).empty() || BundleFor(b).empty() || BundleFor(b) == self; });
  currentBanners = std::move(list);
  // The old pick may not be in the new list; while this is empty OnTap does nothing and
  // UpdateBanner is bound to pick again.
  currentBanner.reset();
}

void OfflineAds::Update() {
  if (downloads_) downloads_->Poll();
  // LastUpdateBanner starts at -100 and delay at 60, so the sum is -40 and the very first Update
  // already picks a banner.
  if (Time::time() > LastUpdateBanner + delay) UpdateBanner(true);
}

bool OfflineAds::Visible() const {
  return shown_ && bannerView && bannerView->sprite && !ModalWindow::AnyOpen();
}

// After every Update, so a window opened or closed this frame is seen.
void OfflineAds::LateUpdate() {
  // The state is compared first, so the object is switched only when visibility really changes.
  if (bannerView && bannerView->gameObject()->activeSelf() != Visible()) bannerView->gameObject()->SetActive(Visible());
}

// Picks a banner if asked to or if none is current, then refits the view to its picture. An empty
// list returns before LastUpdateBanner moves, so Update tries again on the next frame.
void OfflineAds::UpdateBanner(bool updateImage) {
  if (!bannerView || currentBanners.empty()) return;
  if (!currentBanner || updateImage) {
    LastUpdateBanner = Time::time();
    // This is a copy, so a picture that banner() loads from disk stays with the copy and not with
    // the list: picking the same entry later reads the file again. Every entry is drawn from the
    // same range, whatever its rate.
    currentBanner = currentBanners[static_cast<size_t>(Random::Range(0, static_cast<int>(currentBanners.size())))];
    bannerView->sprite = currentBanner->banner();
  }
  PictureRef picture = bannerView->sprite;
  // A banner without a picture is not shown and takes no taps.
  bannerView->gameObject()->SetActive(Visible());
  auto* rt = bannerView->gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  rt->pivot = bannerPosition == AdPosition::BottomLeft ? Vector2{0, 0}
              : bannerPosition == AdPosition::Center   ? Vector2{0.5f, 0.5f}
                                                       : Vector2{0.5f, 0};
  if (!container || !picture || picture->height() <= 0) return;
  auto* crt = container->GetComponent<RectTransform>();
  if (!crt) return;
  // Scales the width by the same factor as the height: a 400x200 picture at bannerHeight 100 gives
  // w = 200. A height of zero was turned away above, so the division holds.
  const float w = static_cast<float>(bannerHeight) / static_cast<float>(picture->height()) *
                  static_cast<float>(picture->width());
  const float cw = crt->rect().w;
  // With anchors stretched along the bottom edge the width is an offset from the container's: for
  // cw = 1080 and w = 200 it is -880, leaving 200. A picture as wide as the container or wider
  // gets 0, the full width.
  rt->sizeDelta = {w >= cw ? 0.f : -(cw - w), static_cast<float>(bannerHeight)};
}

void OfflineAds::ShowBanner(int height, AdPosition adPosition) {
  bannerPosition = adPosition;
  bannerHeight = height;
  shown_ = true;
  if (!bannerView) return;
  auto* rt = bannerView->gameObject()->GetComponent<RectTransform>();
  if (rt) {
    // The centre hangs on a single point; every other position is stretched along the bottom edge,
    // and the pivot set in UpdateBanner tells left from middle.
    if (adPosition == AdPosition::Center) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    else rt->SetAnchors({0, 0}, {1, 0});
    rt->SetAnchoredPosition({0, 0});
  }
  bannerView->gameObject()->SetActive(Visible());
  // Makes the timer overdue: with delay 60 this is -61, the sum in Update is -1, and the next
  // Update picks a banner and fits it to the new height.
  LastUpdateBanner = -(delay + 1);
}

void OfflineAds::HideBanner() {
  // The flag has to go too, or LateUpdate would switch the view back on. The timer keeps running,
  // so banners go on changing while hidden.
  shown_ = false;
  if (bannerView) bannerView->gameObject()->SetActive(false);
}

void OfflineAds::OnTap() {
  if (!currentBanner || !bannerView || !bannerView->sprite) return;  // nothing picked or shown yet
  const std::string& url = UrlFor(*currentBanner);
  NativeServices* s = NativeServices::Current();
  if (!s) {
    Log::Warning(Cat("Banner ", currentBanner->id, " tapped, but no services backend opens links"));
    return;
  }
  if (!s->OpenURL(url))
    s->ShowToast(Localization::Pick("Не получилось открыть ссылку", "The link could not be opened"), ToastLength::Long);
}

// Starts one download and suspends until its callback has run. `out` must outlive the wait; both
// callers pass a local of their own frame, which stays suspended meanwhile.
Routine OfflineAds::Fetch(DownloadRequest request, DownloadResult* out) {
  if (!downloads_) downloads_ = std::make_unique<HttpDownloads>();
  bool done = false;
  const int id = downloads_->Start(std::move(request), [&done, out](const DownloadResult& r) {
    *out = r;
    done = true;
  });
  // A routine stopped while waiting (its object switched off) takes its
  // download with it, so the answer never lands in a freed frame.
  struct CancelUnlessDone {
    HttpDownloads* downloads;
    int id;
    const bool* done;
    ~CancelUnlessDone() {
      if (!*done) downloads->Cancel(id);
    }
  } guard{downloads_.get(), id, &done};
  co_await Wait::Until([&done] { return done; });
}

Routine OfflineAds::DownloadRoutine() {
  downloading_ = true;
  DownloadResult answer;
  // Named, not a temporary inside co_await: GCC 12 destroys such temporaries
  // twice.
  DownloadRequest request{Cat(configLink, "?i=", Time::UnixTime()), HttpDownloads::kConfigurationCap};
  co_await Fetch(std::move(request), &answer);
  if (!answer.ok) {
    Log::Warning(Cat("Banner config download failed: ", answer.error));
    downloading_ = false;
    co_return;
  }
  std::string error;
  std::vector<std::string> warnings;
  auto fresh = ParseBannerConfig(answer.body, &error, &warnings);
  for (auto& w : warnings) Log::Warning(Cat("Downloaded banner config: ", w));
  if (!fresh) {
    Log::Warning(Cat("The downloaded banner config is not used: ", error));
    downloading_ = false;
    co_return;
  }
  const auto newFile = DataFile("newBannersConfig.json");
  // Kept even if its version turns out not to be newer. A failed write is only logged, and the
  // routine goes on with the parsed copy in memory.
  if (!WriteFileDurable(newFile, answer.body, &error)) Log::Warning(Cat("Banner config not kept: ", error));
  // With version 7 in force, a downloaded 7 or 6 ends here and only 8 or higher goes on to fetch
  // pictures.
  if (fresh->version <= currentVersion) {
    downloading_ = false;
    co_return;
  }
  // Keeps the version but starts with no banners; only those whose picture reached the disk are
  // put back, so one dead address does not hold up the rest for good.
  BannerConfig applied = *fresh;
  applied.banners.clear();
  for (const HouseBanner& element : fresh->banners) {
    bool ok = false;
    co_await DownloadPicture(element, &ok);
    if (ok) applied.banners.push_back(element);
  }
  Apply(applied);
  std::error_code ec;
  // Renamed only after the pictures are done: if the game closes earlier, the older configuration
  // is still the stored one and the next start goes through the download again.
  std::filesystem::rename(newFile, currentConfigFile, ec);  // one atomic replace
  if (ec) Log::Warning(Cat("Banner config could not replace ", currentConfigFile.string(), ": ", ec.message()));
  Log::Info(Cat("Banner config version ", applied.version, " applied with ", currentBanners.size(), " banners"));
  UpdateBanner(true);
  downloading_ = false;
}

// `element` is taken by value so that it lives in this routine's own frame across the waits. `ok`
// is written only on success, so the caller must set it to false beforehand.
Routine OfflineAds::DownloadPicture(HouseBanner element, bool* ok) {
  const std::string address = element.PictureFor(DeviceLocale::SystemLanguage());
  const double start = Time::time();
  double wait = kFirstRetry;
  for (;;) {
    DownloadResult answer;
    DownloadRequest request{address, HttpDownloads::kPictureCap};
    co_await Fetch(std::move(request), &answer);
    // Starts as the network error and is overwritten if decoding or writing fails; those failures
    // are retried just like a failed download.
    std::string error = answer.error;
    if (answer.ok) {
      std::vector<uint8_t> bytes(answer.body.begin(), answer.body.end());
      // The decoded picture is thrown away: this is only a check before the bytes are written, and
      // banner() decodes the file again when it is shown.
      if (Picture::FromOutsideBytes(bytes, address, &error) &&
          WriteFileDurable(PictureFile(element.id), answer.body, &error)) {
        *ok = true;
        co_await Wait::EndOfFrame();
        co_return;
      }
    }
    // The coming wait is counted in. If every try fails at once, the waits 2, 4 ... 256 add up to
    // 510 s and four of 300 s bring 1710; another 300 would pass 1800, so it gives up after the
    // 13th try.
    if (Time::time() - start + wait > kGiveUpAfter) {
      Log::Warning(Cat("Banner ", element.id, " dropped: its picture did not arrive in 30 minutes (", error, ")"));
      co_return;
    }
    Log::Info(Cat("Banner ", element.id, " picture failed (", error, "); retrying in ", wait, " s"));
    co_await Wait::Seconds(wait);
    wait = std::min(wait * 2, kLongestRetry);
  }
}

}  // namespace pouty
