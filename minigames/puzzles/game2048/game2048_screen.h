// The 2048 screen prefab: an inactive object "Game2048" under `parent` (a
// canvas) with the board, its sixteen pooled tiles, the countdown, score and
// best score, the give-up button, and the swiper. Opening the screen (the
// activity menu's set-active) starts a round; the outcome blocks of
// `flowchart` ("Win", "Lose", "Surrendered") pay the reward.
#pragma once

namespace pouty {

class Flowchart;
class Game2048Controller;
class GameObject;
class RelationLevelController;

Game2048Controller* BuildGame2048Screen(GameObject* parent, Flowchart* flowchart,
                                        RelationLevelController* relations = nullptr);

}  // namespace pouty
