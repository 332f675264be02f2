/*
 * Hides the whole group first, then lets a single draw decide whether all of it comes back.
 */
#include "effects/random_active.h"

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"

namespace pouty {

void RandomActive::OnEnable() {
  for (GameObject* o : Objects)
    if (o) o->SetActive(false);
  if (Random::value() < Probability)
    for (GameObject* o : Objects)
      if (o) o->SetActive(true);
}

}  // namespace pouty
