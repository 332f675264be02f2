// SocialController: the game's door to ads and game services. This half
// signs the player in at start-up (answering the caller's completion
// exactly once per request), reports achievements and leaderboard scores,
// opens the services' views and links, and holds the values it registers as
// the save file's main variables: the consent answer GDPR, the ads switch
// ShowAds, the achievement list and its "new" flag.
//
// The ads half (social_controller_ads.cpp) runs the banner (a network banner
// on phones, the house banners of OfflineAds standing in while none is
// loaded, and on desktop always), interstitials at a fixed cadence, and the
// rewarded video that pays coins and locks its button for five minutes; it
// keeps the dialogue boxes clear of the banner. It talks to whatever
// AdNetwork is current (the house network on desktop).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class Button;
class Canvas;
class GameController;
class NativeServices;
class OfflineAds;
class RectTransform;
class RelationLevelController;

class SocialController : public Component {
 public:
  // Fixed to int: a save file may hold any number, and the start-up chain
  // must see what it holds.
  enum GDPRenum : int { noTested = -1, NO = 0, YES = 1 };

  static SocialController* i;

  bool ShowAds = true;
  GDPRenum GDPR = noTested;
  bool HasNewAchievement = false;
  std::vector<std::string> Achievements;

  // ---- Ads
  static constexpr float kNever = 3.4028235e38f;
  static constexpr int64_t kRewardLockSeconds = 300;

  GameController* gameController = nullptr;            // null: the scene's instance
  RelationLevelController* relationController = nullptr;  // null: the scene's instance
  Button* RewardedButton = nullptr;
  std::string BannerAndroid = "house-banner", BannerIOS = "house-banner";
  std::string InterstitialAndroid = "house-interstitial", InterstitialIOS = "house-interstitial";
  std::string RewardedAndroid = "house-rewarded", RewardedIOS = "house-rewarded";
  bool showBanner = true;
  int interstetialCount = 2;
  int64_t lastRewardedTime = 0;
  bool startUnlockTimer = false;
  bool startAds = false;
  Vector2 oldResolution{0, 0};
  bool useOfflineAds = false;
  float hideOfflineAdsTime = kNever;
  float startShowAdsTime = kNever;
  bool offlineHided = false;
  bool onlineShowed = false;
  Canvas* mainCanvas = nullptr;
  OfflineAds* offlineAds = nullptr;
  std::vector<RectTransform*> SayDialogs;

  SocialController();
  ~SocialController() override;

  void StartLoadAds();
  void ShowBanner();
  void HideBanner();
  // `ignoreCounter`: show one now, whatever the cadence counter says, and
  // leave the counter as it is.
  void ShowInterstitial(bool ignoreCounter);
  void OnRewardClick();
  void UnlockButton();
  void LockButton();
  void RequestBanner(AdPosition position);
  void SetOffsetMin();
  // In screen pixels, from the screen's height and dots per inch.
  static int CalculateBannerHeight(int screenHeight, float dpi);
  static int RewardFor(int relationLevel);
  BannerView* banner() const { return banner_.get(); }
  InterstitialAd* interstitial() const { return interstitial_.get(); }
  void FixedUpdate() override;

  // Start-up's sign-in: `answered` (optional) gets true once signed in,
  // false on any failure, exactly once.
  void Authenticate(std::function<void(bool)> answered = {});
  // A sign-in with the same toasts and log line; `answer` (optional) hears
  // the outcome once.
  void SignIn(std::function<void(bool)> answer);
  void ShowAchievements();
  void ShowLeaderboards();
  void AddAchievement(std::string_view AchievementId);
  void SendAchievement(std::string_view GLOBAL_ACHIEVEMENT_ID);
  void SendScore(std::string_view GLOBAL_LEADERBOARD_ID, int64_t SCORE_TO_REPORT);
  void OpenURL(std::string_view url);

  void Awake() override;
  void OnDestroy() override;

 private:
  static void Toast(const std::string& text);
  bool Mobile() const;
  void ShowOfflineBanner();
  void RequestInterstitial();
  void RequestRewarded();
  void RetryRewarded();
  void AttachRewardHandlers();
  void PayReward();
  void OnBannerLoaded();
  void OnBannerFailed();
  GameController* Game() const;

  std::unique_ptr<BannerView> banner_;
  std::unique_ptr<InterstitialAd> interstitial_;
  RewardBasedVideoAd* rewarded_ = nullptr;
  bool rewardHandlersAttached_ = false;
  double rewardedRetryWait_ = 0;
  // Completions may arrive after this component is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pouty
