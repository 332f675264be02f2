// SocialController: the game's door to ads and game services. This half
// signs the player in at start-up (answering MainController.OnAuthenticated
// exactly once per request), reports achievements and leaderboard scores,
// opens the services' views and links, and holds the values the save store
// keeps for it: the consent answer GDPR, the ads switch ShowAds, the
// achievement list and its "new" flag. Ads come later; StartLoadAds only
// says so for now.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class NativeServices;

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

  SocialController();
  ~SocialController() override;

  void StartLoadAds();
  // The ads half's entry points the story reaches; house ads build on them.
  void ShowBanner();
  void HideBanner();
  // `ignoreCounter`: show one now, whatever the cadence counter says, and
  // leave the counter as it is. Until house ads exist each only logs.
  void ShowInterstitial(bool ignoreCounter);

  // Start-up's sign-in: answers MainController.OnAuthenticated once.
  void Authenticate();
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
  // Completions may arrive after this component is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pouty
