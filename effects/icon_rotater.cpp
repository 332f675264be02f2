/*
 * Turns the object a fixed step per Update, so a full circle takes 1800 frames.
 */
#include "effects/icon_rotater.h"

#include "platform/engine/game_object.h"

namespace pouty {

void IconRotater::Update() { gameObject()->transform.Rotate(DEGREES_PER_FRAME); }

}  // namespace pouty
