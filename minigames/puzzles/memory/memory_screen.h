// The memory screen prefab: an inactive object "Memory" under `parent` (a
// canvas) with twelve cards in four columns, the countdown, the give-up
// button and the screen's sounds. Opening it (the activity menu's
// set-active) starts a round; the outcome blocks of `flowchart` ("Win",
// "Lose", "Surrendered") pay the reward.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class MemoryGameController;
class RelationLevelController;

MemoryGameController* BuildMemoryScreen(GameObject* parent, Flowchart* flowchart,
                                        RelationLevelController* relations = nullptr);

}  // namespace pouty
