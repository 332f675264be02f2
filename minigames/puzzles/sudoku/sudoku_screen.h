// The sudoku screen prefab: an inactive object "Sudoku" under `parent` (the
// games canvas) with the clock, the 81 cells in boxes of nine with wider
// gaps between the boxes, the nine number buttons and the give-up button.
// Opening it starts a round; the blocks of `flowchart` ("Win", "Lose",
// "Surrendered") pay and let Nika react.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class RelationLevelController;
class SudokuController;

SudokuController* BuildSudokuScreen(GameObject* parent, Flowchart* flowchart,
                                    RelationLevelController* relations = nullptr);

}  // namespace pouty
