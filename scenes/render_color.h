// RenderColor: one colour property over the sprite of its own object. With
// useSharedMaterial (the default) it reads and writes the material the
// sprite shares with others, so one write recolours the whole group; off,
// it works on the sprite's own copy. An object without a sprite reads white
// and ignores writes; a write to a sprite that shares no material gives it
// its own.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class SpriteRenderer;

class RenderColor : public Component {
 public:
  bool useSharedMaterial = true;

  Color color() const;
  void SetColor(Color c);


 private:
  SpriteRenderer* renderer() const;
};

}  // namespace pouty
