/*
 * Turns the player's total balance into a row index of an ascending threshold table. StartGame
 * records the total and sets the level silently; after that FixedUpdate compares the total with
 * lastCash and reruns TestNewContent only when it has moved. The range getters read the stored
 * level, so they are only as fresh as the last of those runs.
 */
#include "core/relation_level_controller.h"

#include <algorithm>
#include <limits>

#include "core/game_controller.h"
#include "core/gui_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

RelationLevelController* RelationLevelController::Instance = nullptr;

void RelationLevelController::Awake() {
  Instance = this;
  if (RelationLevels.empty()) LoadTable(RelationLevelsPath());
}

void RelationLevelController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool RelationLevelController::LoadTable(const std::filesystem::path& path) {
  Diagnostics diag;
  auto table = LoadRelationLevels(path, diag);
  if (!diag.ok()) {
    Log::Error(Cat("The relationship table was refused:\n", diag.Format()));
    return false;
  }
  // Reached only when the diagnostics are clear, so a refused file never disturbs the table in
  // use.
  RelationLevels = std::move(table);
  return true;
}

int RelationLevelController::CurrentRelationsRange() const {
  if (RelationLevel < 0 || RelationLevels.empty()) return 0;
  size_t row = std::min(static_cast<size_t>(RelationLevel), RelationLevels.size() - 1);
  return RelationLevels[row].Range;
}

int RelationLevelController::NextRelationsRange() const {
  if (RelationLevels.empty()) return 0;
  size_t last = RelationLevels.size() - 1;
  // Below the first row the next goal is row 0; on the last row the index stays there instead of
  // running past the end.
  size_t row = RelationLevel < 0 ? 0 : std::min(static_cast<size_t>(RelationLevel) + 1, last);
  return RelationLevels[row].Range;
}

int RelationLevelController::MaxRelationsRange() const {
  if (RelationLevels.empty()) return std::numeric_limits<int>::max();
  return RelationLevels.back().Range;
}

GameController* RelationLevelController::Game() const {
  return gameController ? gameController : GameController::Instance;
}

int RelationLevelController::Total() const {
  GameController* g = Game();
  return g ? g->TotalBalance() : 0;
}

void RelationLevelController::StartGame() {
  if (!MainFlowchart && gameObject()->scene()) MainFlowchart = Flowchart::Find(*gameObject()->scene(), "main");
  // Recorded here so that the first FixedUpdate does not take the loaded balance for a change and
  // announce it.
  lastCash = Total();
  TestNewContent(false);
}

void RelationLevelController::TestNewContent(bool canShow) {
  if (RelationLevels.empty()) {
    Log::Error("The relationship table has no rows: no level can be worked out");
    return;
  }
  int total = Total();
  int level = static_cast<int>(RelationLevels.size()) - 1;
  // The level is the row before the first one whose Range exceeds the total. With ranges 0, 100
  // and 300, a total of 150 gives 1, exactly 300 gives 2 and a negative total gives -1.
  for (size_t i = 0; i < RelationLevels.size(); ++i) {
    if (RelationLevels[i].Range > total) {
      level = static_cast<int>(i) - 1;
      break;
    }
  }
  // Must run before RelationLevel is overwritten below, since the old level is what shows a
  // change.
  if (canShow && level != RelationLevel) {
    GUIController* gui = guiController ? guiController : GUIController::Instance;
    if (gui) gui->UpdateRelationLevel(level);
  }
  RelationLevel = level;
  if (MainFlowchart) MainFlowchart->SetIntegerVariable("relationLevel", level);
}

void RelationLevelController::FixedUpdate() {
  GameController* g = Game();
  if (!g || !g->Started()) return;
  int total = g->TotalBalance();
  if (total != lastCash) {
    lastCash = total;
    TestNewContent(true);
  }
}

}  // namespace pouty
