/*
 * Shows the listed costume objects that carry the current number and hides the rest, refreshing
 * stateNum from followNumber first when that is set.
 */
#include "scenes/clothes_manager.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "scenes/clothes.h"

namespace pouty {

void ClothesManager::GetClothes(GameObject* clothes, int num) {
  if (clothes) clothesList.push_back({clothes, num});
}

void ClothesManager::Forget(GameObject* clothes) {
  std::erase_if(clothesList, [clothes](const ClothesClass& c) { return c.clothes == clothes; });
}

void ClothesManager::ChangeClothes(int num) {
  for (const ClothesClass& c : clothesList)
    if (c.clothes->activeSelf() != (c.num == num)) c.clothes->SetActive(c.num == num);
}

void ClothesManager::OnDestroy() {
  // A variant outliving this manager would otherwise call Forget through a dangling cm.
  for (const ClothesClass& c : clothesList)
    for (Clothes* clothes : c.clothes->GetComponents<Clothes>())
      if (clothes->cm == this) clothes->cm = nullptr;
  clothesList.clear();
}

void ClothesManager::Update() {
  if (followNumber) stateNum = followNumber();
  ChangeClothes(stateNum);
  // Equal values mean the hair is in the wrong state: costume 6 hides it, so active hair is
  // switched off.
  if (topHair && topHair->activeSelf() == HidesTopHair(stateNum)) topHair->SetActive(!HidesTopHair(stateNum));
}

}  // namespace pouty
