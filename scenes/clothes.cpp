/*
 * cm marks a costume object as registered: Start does nothing when it is set, and OnDestroy goes
 * through it to leave the list, then clears it.
 */
#include "scenes/clothes.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "scenes/clothes_manager.h"

namespace pouty {

void Clothes::Start() {
  if (cm) return;  // registered by whoever built it
  Scene* scene = gameObject()->scene();
  GameObject* holder = scene ? scene->FindByName(ClothesManager::kObjectName) : nullptr;
  cm = holder ? holder->GetComponent<ClothesManager>() : nullptr;
  if (cm) cm->GetClothes(gameObject(), clothesNum);
}

void Clothes::OnDestroy() {
  if (cm) cm->Forget(gameObject());
  cm = nullptr;
}

}  // namespace pouty
