// SocialController's ads half: banner hand-over, interstitial cadence,
// rewarded video and its button, and the dialogue margin.
#include <cmath>
#include <limits>

#include "core/game_controller.h"
#include "core/relation_level_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/offline_ads.h"
#include "services/social_controller.h"

namespace pouty {
namespace {

// The pauses between tries run 2, 4, 8, 16, 32 and then 60 seconds, since 64 is cut to the cap; a
// video that loads starts the row again at 2.
constexpr double kFirstRetry = 2;
constexpr double kLongestRetry = 60;

float Now() { return static_cast<float>(Time::time()); }

// Pixels per canvas unit; 0 when unknown (no canvas, a minimised window).
float CanvasScale(const Canvas* c) {
  // Callers divide by this scale, so they must stop on 0 and leave sizes as they are.
  if (!c) return 0;
  const float s = c->scaleFactor();
  return std::isfinite(s) && s > 0 ? s : 0;
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference would
// dangle once the caller returned during the wait.
Routine After(double seconds, std::function<void()> then) {
  co_await Wait::Seconds(seconds);
  then();
}

}  // namespace

bool SocialController::Mobile() const {
  const std::string& k = Settings::Get().platform_kind;
  return k == "android" || k == "ios";
}

GameController* SocialController::Game() const { return gameController ? gameController : GameController::Instance; }

int SocialController::CalculateBannerHeight(int screenHeight, float dpi) {
  if (!(dpi > 0) || !std::isfinite(dpi)) dpi = 160;  // unknown: a phone's medium density
  // Rounding to even takes 240 dpi (1.5) and 400 dpi (2.5) both to 2. A screen 1920 pixels high at
  // 480 dpi gives d = 3; 1920 lies between 1200 and 2160, so the base is 50 and the result 50 * 3
  // * 1.1 = 165 pixels.
  const float d = std::nearbyint(dpi / 160.f);         // halves to even, as the engine rounds
  const float h = static_cast<float>(screenHeight);
  const int base = h <= d * 400 ? 32 : h <= d * 720 ? 50 : 90;
  return static_cast<int>(static_cast<float>(base) * d * 1.1f);
}

// The fraction is cut before the 50 is added: level 0 pays 50, level 3 pays 4 + 50 = 54.
int SocialController::RewardFor(int relationLevel) { return static_cast<int>(relationLevel * 1.5) + 50; }

void SocialController::StartLoadAds() {
  if (!ShowAds) {
    // With ads off no video will load to ask for the unlock, so it is asked for here;
    // OnRewardClick then pays without a video.
    startUnlockTimer = true;
    return;
  }
  // Set before RequestBanner, which reads it to put up the house banner at once, while the network
  // banner is still loading.
  useOfflineAds = true;
  startAds = true;
  RequestBanner(AdPosition::Bottom);
  RequestInterstitial();
  AdNetwork* net = AdNetwork::Current();
  if (!net) {
    Log::Warning("No advertising network is running: only the house banners show");
    return;
  }
  rewarded_ = &net->RewardedVideo();
  // A reload of the save file starts ads again: the handlers stay attached
  // once, or one video would pay once per reload.
  AttachRewardHandlers();
  RequestRewarded();
}

void SocialController::RequestBanner(AdPosition position) {
  if (useOfflineAds) ShowOfflineBanner();
  if (!Mobile() || !ShowAds) return;
  AdNetwork* net = AdNetwork::Current();
  if (!net) return;
  // The view is made once and loaded again on later calls, so its listeners are added once per
  // view. `position` counts only when a view is made.
  if (!banner_) {
    banner_ = net->CreateBanner(BannerAndroid, position);
    banner_->OnAdLoaded.AddListener([this] { OnBannerLoaded(); });
    banner_->OnAdFailedToLoad.AddListener([this](const std::string& error) {
      Log::Info(Cat("Banner failed to load: ", error));
      OnBannerFailed();
    });
  }
  AdRequest request;
  // Only a stored 1 adds the extra; an unset key reads as -1 and sends a plain request.
  if (Prefs::GetInt("NPA", -1) == 1) request.AddExtra("npa", "1");
  banner_->LoadAd(request);
}

void SocialController::ShowOfflineBanner() {
  if (!showBanner || !ShowAds || !offlineAds) return;
  const float s = CanvasScale(mainCanvas);
  if (s <= 0) return;  // nothing sensible to size against (a minimised window)
  // Screen pixels become canvas units here: 165 pixels at a scale of 0.5 are 330 units.
  const int height = static_cast<int>(static_cast<float>(CalculateBannerHeight(Screen::height(), Screen::dpi())) / s);
  offlineAds->ShowBanner(height, OfflineAds::AdPosition::Bottom);
}

void SocialController::OnBannerLoaded() {
  useOfflineAds = false;
  if (offlineAds) offlineAds->HideBanner();
  // kNever means that no hand-over has begun. The first load at time 10 sets the two steps that
  // FixedUpdate carries out: the house banner is hidden at 13.2 and the network banner shown at
  // 14. A load after 13.2 finds the time past and does not hide the running banner again.
  if (hideOfflineAdsTime > Now()) {
    offlineHided = false;
    onlineShowed = false;
    hideOfflineAdsTime = Now() + 3.2f;
    startShowAdsTime = Now() + 4.0f;
    banner_->Hide();
  }
  // Needs useOfflineAds already cleared, or the margin would be worked out from the estimated
  // height and not from the loaded banner.
  SetOffsetMin();
  if (!showBanner || !ShowAds) HideBanner();
}

void SocialController::OnBannerFailed() {
  if (banner_) banner_->Hide();
  // From here ShowBanner brings up the house banner and SetOffsetMin uses the estimated height,
  // until a later load succeeds.
  useOfflineAds = true;
  ShowOfflineBanner();
}

void SocialController::FixedUpdate() {
  const int64_t now = Time::UnixTime();
  // A last reward "in the future" means the clock was set back: it counts
  // as expired, or the button would stay locked as long as the clock was off.
  const bool cooled = lastRewardedTime + kRewardLockSeconds < now || lastRewardedTime > now;
  GameController* game = Game();
  // The flag is a standing request, answered once: it waits until the lock has run out and the
  // game has started, because OnRewardClick refuses clicks before that. A reward at second 1000
  // keeps the button locked through 1300 and frees it at 1301.
  if (startUnlockTimer && cooled && game && game->Started()) {
    UnlockButton();
    startUnlockTimer = false;
  }
  if (startAds) {
    if (Now() >= hideOfflineAdsTime && !offlineHided) {
      offlineHided = true;
      if (offlineAds) offlineAds->HideBanner();
    }
    if (Now() >= startShowAdsTime && !onlineShowed && banner_) {
      // Marked as done even if the banner must stay hidden; a later ShowBanner then shows it
      // directly.
      onlineShowed = true;
      // The shop or a switched-off switch may have asked for no banner since.
      if (showBanner && ShowAds) banner_->Show();
    }
  }
  const int w = Screen::width(), h = Screen::height();
  // oldResolution starts at 0 x 0, so the first pass with a real window also goes on and sets the
  // dialogue margins. Everything below runs only on a change of size.
  if (w == static_cast<int>(oldResolution.x) && h == static_cast<int>(oldResolution.y)) return;
  oldResolution = {static_cast<float>(w), static_cast<float>(h)};
  if (startAds) {
    if (banner_) {
      banner_->Hide();
      banner_->Destroy();
      banner_.reset();
    }
    // The old view is gone, so the house banner stands in again, and both times go back to kNever
    // so that the new view's first load starts a fresh hand-over.
    useOfflineAds = true;
    hideOfflineAdsTime = kNever;
    startShowAdsTime = kNever;
    RequestBanner(AdPosition::Bottom);
  }
  SetOffsetMin();
}

void SocialController::SetOffsetMin() {
  const float s = CanvasScale(mainCanvas);
  if (s <= 0) return;
  // Until a network banner is loaded the estimate keeps the room free, which also covers the house
  // banner, as it is sized by the same formula.
  const float h = banner_ && !useOfflineAds ? banner_->GetHeightInPixels()
                                            : static_cast<float>(CalculateBannerHeight(Screen::height(), Screen::dpi()));
  for (RectTransform* r : SayDialogs) {
    if (!r) continue;
    r->SetOffsets({r->offsetMin().x, h / s}, r->offsetMax());
  }
}

void SocialController::ShowBanner() {
  if (!ShowAds) return;
  // Stored first, because ShowOfflineBanner returns at once while showBanner is false.
  showBanner = true;
  if (useOfflineAds) ShowOfflineBanner();
  else if (Mobile() && banner_) banner_->Show();
}

void SocialController::HideBanner() {
  if (!ShowAds) return;
  // The wish outlasts this call: a banner that loads later, a due hand-over and a change of window
  // size all check it before showing anything.
  showBanner = false;
  if (banner_) banner_->Hide();
  if (offlineAds) offlineAds->HideBanner();
}

void SocialController::RequestInterstitial() {
  AdNetwork* net = AdNetwork::Current();
  if (!net) return;
  interstitial_ = net->CreateInterstitial(InterstitialAndroid);
  interstitial_->LoadAd({});
}

void SocialController::ShowInterstitial(bool ignoreCounter) {
  if (!ShowAds) return;
  bool due = true;
  // The count starts at 2, so the first counted call makes 3 and is due, then the fourth and the
  // seventh. It also moves on when no ad is loaded: a missed turn is not made up at the next call.
  // Calls made with ads off are not counted.
  if (!ignoreCounter) due = ++interstetialCount % 3 == 0;
  if (due && interstitial_ && interstitial_->IsLoaded()) {
    interstitial_->Show();
    RequestInterstitial();
  }
}

void SocialController::RequestRewarded() {
  if (ShowAds && rewarded_) rewarded_->LoadAd({}, RewardedAndroid);
}

void SocialController::RetryRewarded() {
  // A failing network is asked again after a pause that doubles up to a
  // minute, never at once (that could recurse or ask every frame).
  rewardedRetryWait_ = rewardedRetryWait_ <= 0 ? kFirstRetry : std::min(rewardedRetryWait_ * 2, kLongestRetry);
  StartRoutine(After(rewardedRetryWait_, [this] { RequestRewarded(); }));
}

void SocialController::AttachRewardHandlers() {
  if (rewardHandlersAttached_ || !rewarded_) return;
  rewardHandlersAttached_ = true;
  std::weak_ptr<bool> alive = alive_;
  // The video object comes from the network and can outlive this component. Each handler checks
  // `alive` first, so a late event does nothing instead of using a dangling `this`.
  auto guard = [alive](auto fn) {
    return [alive, fn](auto&&... args) {
      if (!alive.expired() && *alive.lock()) fn(args...);
    };
  };
  rewarded_->OnAdLoaded.AddListener(guard([this] {
    rewardedRetryWait_ = 0;
    // Loading only asks for the unlock; FixedUpdate still holds it back until the five minutes are
    // over.
    startUnlockTimer = true;
  }));
  rewarded_->OnAdFailedToLoad.AddListener(guard([this](const std::string& error) {
    Log::Info(Cat("Rewarded video failed to load: ", error));
    LockButton();
    RetryRewarded();
  }));
  // After opening, the button comes back only once the request made on closing has loaded a new
  // video. If the reward was paid, the new lock time must pass as well.
  rewarded_->OnAdOpening.AddListener(guard([this] { LockButton(); }));
  rewarded_->OnAdRewarded.AddListener(guard([this](const std::string&, double) { PayReward(); }));
  rewarded_->OnAdClosed.AddListener(guard([this] { RequestRewarded(); }));
  rewarded_->OnAdLeavingApplication.AddListener(guard([this] { RequestRewarded(); }));
}

void SocialController::OnRewardClick() {
  GameController* game = Game();
  if (!game || !game->Started()) return;  // the balances are not loaded yet
  if (!ShowAds) {
    PayReward();
    // No load event follows here, so the next unlock has to be requested by hand.
    startUnlockTimer = true;
  } else if (rewarded_ && rewarded_->IsLoaded()) {
    rewarded_->Show();
  }
}

void SocialController::PayReward() {
  LockButton();
  RelationLevelController* rel = relationController ? relationController : RelationLevelController::Instance;
  // Without a relation controller the level counts as 0, which still pays 50.
  const int amount = RewardFor(rel ? rel->RelationLevel : 0);
  if (GameController* game = Game()) game->ChangeBalance(amount);
  lastRewardedTime = Time::UnixTime();
  // The preference holds an int, so a time past its range is stored as 2147483647 rather than
  // wrapping to a negative number.
  Prefs::SetInt("LastRewardedTime", static_cast<int>(std::clamp<int64_t>(lastRewardedTime, 0, std::numeric_limits<int>::max())));
}

void SocialController::UnlockButton() {
  if (RewardedButton) RewardedButton->interactable = true;
}

void SocialController::LockButton() {
  if (RewardedButton) RewardedButton->interactable = false;
}

}  // namespace pouty
