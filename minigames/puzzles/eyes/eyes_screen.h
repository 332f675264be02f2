// The eyes game screen prefab: an inactive object "EyesGame" under `parent`
// (a canvas) with sixteen tiles in four columns, the countdown, hits and
// best, the give-up button and the screen's sounds. Opening it starts a
// round; the outcome blocks of `flowchart` ("Win", "Lose", "Surrendered")
// pay the reward.
#pragma once

namespace pouty {

class EyesGameController;
class Flowchart;
class GameObject;
class RelationLevelController;

EyesGameController* BuildEyesScreen(GameObject* parent, Flowchart* flowchart,
                                    RelationLevelController* relations = nullptr);

}  // namespace pouty
