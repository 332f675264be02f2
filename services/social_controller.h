// SocialController: the game's door to ads and game services. This half
// signs the player in at start-up (answering the caller's completion
// exactly once per request), reports achievements and leaderboard scores,
// opens the services' views and links, and holds the values it registers as
// the save file's main variables: the consent answer GDPR, the ads switch
// ShowAds, the achievement list and its "new" flag. Ads come later;
// StartLoadAds only says so for now.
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

  // `answered` gets true once signed in, false on any failure.
  void Authenticate(std::function<void(bool)> answered = {});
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
