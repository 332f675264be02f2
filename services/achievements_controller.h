// AchievementsController: a self-contained keeper of opened achievements in
// the preference store ("Achievements", ids joined with "|"). Each addition
// reports every opened achievement to the game services again, so one that
// failed to reach them before gets another chance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class AchievementsController : public Component {
 public:
  static AchievementsController* achievementsController;

  std::vector<std::string> openedAchievements;

  AchievementsController();
  ~AchievementsController() override;

  // The shared instance; created on first use on an object of its own.
  static AchievementsController* GetInstance();

  bool AchievementOpened(std::string_view achievement) const;
  void AddAchievement(std::string_view achievement);
  void UpdateAchievements();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pouty
