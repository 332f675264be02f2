/*
 * Links a hairstyle object to its manager through cm, which has to be null once the manager is
 * gone, because OnDestroy calls Forget through it.
 */
#include "scenes/hair.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "scenes/hair_manager.h"

namespace pouty {

void Hair::Start() {
  if (cm) return;  // registered by whoever built it
  Scene* scene = gameObject()->scene();
  GameObject* holder = scene ? scene->FindByName(HairManager::kObjectName) : nullptr;
  cm = holder ? holder->GetComponent<HairManager>() : nullptr;
  if (cm) cm->GetHair(gameObject(), hairNum, bind);
}

void Hair::OnDestroy() {
  if (cm) cm->Forget(gameObject());
  cm = nullptr;
}

}  // namespace pouty
