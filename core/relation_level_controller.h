// RelationLevelController: the relationship level, worked out from the total
// coins ever earned against the relationship table. It publishes the level
// to the main story flowchart as "relationLevel", tells the HUD when the
// level changes during play (drops too), and gives the ranges the HUD bar
// and the money cap read. One per scene (static Instance, set in Awake).
#pragma once

#include <filesystem>
#include <vector>

#include "core/relation_level.h"
#include "platform/engine/component.h"

namespace pouty {

class Flowchart;
class GameController;
class GUIController;

class RelationLevelController : public Component {
 public:
  static RelationLevelController* Instance;

  // Scene references; null ones fall back to the scene's instances.
  GameController* gameController = nullptr;
  GUIController* guiController = nullptr;
  Flowchart* MainFlowchart = nullptr;
  // The table, ascending. Left empty, Awake loads the shipped one.
  std::vector<pouty::RelationLevel> RelationLevels;
  // Index into the table; -1 below the first row and before StartGame.
  int RelationLevel = -1;

  int MaxRelationLevel() const { return static_cast<int>(RelationLevels.size()) - 1; }
  int CurrentRelationsRange() const;
  int NextRelationsRange() const;
  // The highest total can reach. Without a table there is no cap.
  int MaxRelationsRange() const;

  // Replaces the table from a file; false (errors logged) keeps the old one.
  bool LoadTable(const std::filesystem::path& path);

  // After the game state has loaded the balances: the level the player
  // already has, announced to nobody.
  void StartGame();
  // Works the level out from the current total; announces a change when
  // `canShow`.
  void TestNewContent(bool canShow);

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  int Total() const;
  GameController* Game() const;

  int lastCash = 0;
};

}  // namespace pouty
