/*
 * Loads the opened ids from the preference store on construction, keeps them in memory and writes
 * the whole list back when a new one is added. One shared instance is registered by Awake or
 * created by GetInstance. Reporting runs over the full list, and its results are only logged, so
 * the stored list does not depend on the services answering.
 */
#include "services/achievements_controller.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"
#include "platform/social/native_services.h"

namespace pouty {

AchievementsController* AchievementsController::achievementsController = nullptr;

AchievementsController::AchievementsController() {
  for (auto& piece : Split(Prefs::GetString("Achievements", ""), '|'))
    if (!piece.empty()) openedAchievements.push_back(piece);
}

AchievementsController::~AchievementsController() {
  if (achievementsController == this) achievementsController = nullptr;
}

void AchievementsController::Awake() {
  // The first instance to wake keeps the role; a later one does not replace it.
  if (!achievementsController) achievementsController = this;
}

void AchievementsController::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a duplicate leaves the shared
  // one reachable. The destructor repeats the check for an instance deleted without this call.
  if (achievementsController == this) achievementsController = nullptr;
}

AchievementsController* AchievementsController::GetInstance() {
  if (achievementsController) return achievementsController;
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  GameObject* holder = engine->scene().Create("AchievementsController");
  // Assigning the result here makes the pointer valid on return whether or not Awake has already
  // run.
  achievementsController = holder->AddComponent<AchievementsController>();
  return achievementsController;
}

bool AchievementsController::AchievementOpened(std::string_view a) const {
  return std::find(openedAchievements.begin(), openedAchievements.end(), a) != openedAchievements.end();
}

void AchievementsController::AddAchievement(std::string_view a) {
  if (!AchievementOpened(a)) {
    openedAchievements.emplace_back(a);
    // Ids "a" and "b" are stored as "a|b", so an id must not contain "|" or it would load as two.
    Prefs::SetString("Achievements", Join(openedAchievements, "|"));
  }
  // This runs for an id already opened too, which makes a repeated call a way to retry the
  // reports.
  UpdateAchievements();
}

void AchievementsController::UpdateAchievements() {
  for (const std::string& id : openedAchievements) {
    NativeServices* s = NativeServices::Current();
    if (!s || !s->GameServicesAvailable()) continue;
    // The callback holds its own copy of the id, because it may run after the list has changed.
    s->ReportAchievementProgress(id, 100, [id](bool success, const std::string&) {
      Log::Info(Cat("Request to report progress of achievement with GID= ", id,
                    success ? " finished successfully." : " failed."));
    });
  }
}

}  // namespace pouty
