// The tic-tac-toe screen prefab: an inactive object "TicTacToe" under
// `parent` (the games canvas) with the three tallies, the whose-move line,
// nine cell buttons (cell i calls OnHumanTurn(i)) and the give-up button.
// Opening it starts a round; the blocks of `flowchart` ("Win", "Lose",
// "Standoff", "Surrendered", "Error") pay and let Nika react.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class RelationLevelController;
class TicTacToeController;

TicTacToeController* BuildTicTacToeScreen(GameObject* parent, Flowchart* flowchart,
                                          RelationLevelController* relations = nullptr);

}  // namespace pouty
