// GameController: the player's money and the game clock. It holds the three
// balances as masked numbers (spendable, total ever earned, and the unboosted
// score for the leaderboard), loads them at start, is the one door every
// change of money goes through (ChangeBalance), and saves them on a short
// delay, at once for large changes, and on pause and quit. At start it
// settles the daily flag from the network time check and starts the story;
// every frame it pushes money and clock into the main story flowchart.
//
// StartGame is a routine: the network check may wait up to its timeout
// (20 s by default), and the window keeps drawing meanwhile. The start-up
// hand-over awaits it and only then starts the relationship levels:
//   co_await GameController::Instance->StartGame();
// A second StartGame (after a cloud reload) that arrives while one is still
// waiting runs after it, never beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/saved_int.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace pouty {

class Flowchart;
class GameObject;
class GUIController;
class NtpExchange;
class RelationLevelController;

class GameController : public Component {
 public:
  static GameController* Instance;
  // Seconds the HUD counter waits (and a pop-up flies) after a change.
  static constexpr float CHANGE_BALANCE_COOLDOWN = 1.25f;
  // A change at least this large (after the boost) is saved at once.
  static constexpr int64_t IMMEDIATE_SAVE_DELTA = 50;
  // Ticks of the 1 s autosave before a scheduled save.
  static constexpr float SAVE_DELAY = 5.f;
  static constexpr int64_t DAY_SECONDS = 86400;

  GameController();
  ~GameController() override;

  bool Boost = false;  // positive changes count four times
  // Scene references; null ones fall back to the scene's instances where
  // they have one ("main" and "start" flowcharts are found by name).
  Flowchart* mainFlowchart = nullptr;
  Flowchart* startFlowchart = nullptr;
  GUIController* controllerGUI = nullptr;
  RelationLevelController* RelationController = nullptr;
  // Set from above: where the unboosted score goes (the leaderboard) and
  // where StartGame's progress goes (the loading screen). Unset, nothing is
  // reported.
  std::function<void(int64_t score)> ReportScore;
  std::function<void(float progress)> ReportProgress;

  // 0 while the balances have not been loaded.
  int CurrentBalance() const;
  int TotalBalance() const;
  int ScoreBalance() const;
  bool Started() const { return started; }
  // The daily flag of the last start: 0 a new day, 1 the same day, 2 no
  // network time; -1 before the first start.
  int dailyFlag() const { return dailyFlag_; }
  float saveDelay() const { return saveDelay_; }

  [[nodiscard]] Routine StartGame();
  // Before the balances are loaded (a consent block, the developer panel)
  // this logs an error and changes nothing.
  void ChangeBalance(int delta);
  // Schedules a balance save as a small change does.
  void Save();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Routine Autosave();
  void UpdateVars();
  void RealSave();
  static int SecondsToHour(float s);
  void FindFlowcharts();
  GUIController* Gui() const;
  RelationLevelController* Relations() const;

  std::unique_ptr<SavedInt> currentBalance, totalBalance, scoreBalance;
  std::unique_ptr<NtpExchange> exchange_;
  float saveDelay_ = 0;
  bool started = false;
  bool starting_ = false;
  int dailyFlag_ = -1;
};

// The game state's objects under `main`: "GameController" and
// "RelationLevelController" (the shipped relationship table). The start-up
// hand-over finds them through their instances; the HUD is BuildHud's.
GameController* BuildGameState(GameObject* main);

// The device's local hour, 0..23, of a Unix time.
int LocalHour(int64_t unixTime);

}  // namespace pouty
