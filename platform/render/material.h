// Material: what a sprite is drawn with beyond its picture, today a colour
// its own colour is multiplied by. One material may be shared by a group of
// sprites (a set of pieces recoloured as one: change the shared material
// and every sprite that holds it changes); SpriteRenderer::material() gives
// a sprite a copy of its own first, as the engine's editor does.
#pragma once

#include "platform/engine/math.h"

namespace pouty {

struct Material {
  Color color = Color::White();
};

}  // namespace pouty
