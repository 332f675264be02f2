// The drench screen prefab: an inactive object "Drench" under `parent` (the
// games canvas) with both territory sizes, the whose-move line, the 15 x 15
// cells, six colour buttons (a colour-blind-safe palette, each colour with
// its own symbol, keys 1-6) and the give-up button. Opening it starts a
// round; the blocks of `flowchart` ("Win", "Lose", "Surrendered") pay and
// let Nika react.
#pragma once

namespace pouty {

class DrenchController;
class Flowchart;
class GameObject;
class RelationLevelController;

DrenchController* BuildDrenchScreen(GameObject* parent, Flowchart* flowchart,
                                    RelationLevelController* relations = nullptr);

}  // namespace pouty
