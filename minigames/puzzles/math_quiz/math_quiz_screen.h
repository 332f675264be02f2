// The arithmetic quiz screen prefab: an inactive object "MathQuiz" under
// `parent` (a canvas) with the countdown, score and best score, the task,
// four answer buttons (keys 1-4), the give-up button and the screen's
// sounds. Opening it starts a round; the outcome blocks of `flowchart`
// ("Win", "Lose", "Surrendered") pay the reward.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class MathGameController;
class RelationLevelController;

MathGameController* BuildMathQuizScreen(GameObject* parent, Flowchart* flowchart,
                                        RelationLevelController* relations = nullptr);

}  // namespace pouty
