// The magic square screen prefab: an inactive object "MagicSquare" under
// `parent` (a canvas) with a line of instructions, the 99 cards in nine
// columns, and the Done and Back buttons. Opening it deals the table and
// writes "focus" into `flowchart`, whose Reveal and Back blocks follow.
#pragma once

namespace pouty {

class Flowchart;
class GameObject;
class MagicSquareController;

MagicSquareController* BuildMagicSquareScreen(GameObject* parent, Flowchart* flowchart);

}  // namespace pouty
