// TintGroup: a colour every graphic in its subtree is multiplied by (nested
// groups multiply), so a whole puppet can take the room's evening light
// while each of its parts keeps its own colour (a costume's channel tint).
//
// TintTagged is the other way round: it gives one colour to every active
// graphic and sprite in a subtree whose object carries a tag (the pieces of
// a costume that one colour channel recolours), however deep they sit.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pouty {

class GameObject;

class TintGroup : public Component {
 public:
  Color color = Color::White();
};

// The product of the enabled TintGroups on `o` and above it.
Color GroupTint(const GameObject* o);

// Sets `color` of every active Graphic and SpriteRenderer in `root` and below
// whose object's tag is `tag`; returns how many it reached.
int TintTagged(GameObject& root, std::string_view tag, Color color);

}  // namespace pouty
