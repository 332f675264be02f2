// The minesweeper screen prefab: an inactive object "Sapper" under `parent`
// (the games canvas) with the clock, the flag count, the 9 x 9 cells (each
// with its press-and-hold control bound to Click and LongClick) and the
// give-up button. Opening it starts a round; the blocks of `flowchart`
// ("Win", "Lose", "Surrendered") pay and let Nika react.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class RelationLevelController;
class SapperController;

SapperController* BuildSapperScreen(GameObject* parent, Flowchart* flowchart,
                                    RelationLevelController* relations = nullptr);

}  // namespace pouty
