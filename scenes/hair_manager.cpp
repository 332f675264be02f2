/*
 * Shows the listed hairstyles with the current number, hides the others, and lets the matching
 * entry's bind value choose between the two front hair objects.
 */
#include "scenes/hair_manager.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "scenes/hair.h"

namespace pouty {
namespace {

// Accepts null, so either front hair object may be left unset.
void Show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void HairManager::GetHair(GameObject* hair, int num, int bind) {
  if (hair) hairList.push_back({hair, num, bind});
}

void HairManager::Forget(GameObject* hair) {
  std::erase_if(hairList, [hair](const HairClass& h) { return h.hair == hair; });
}

void HairManager::BindCheck(int i) {
  if (i < 0 || i >= static_cast<int>(hairList.size())) return;
  switch (hairList[static_cast<size_t>(i)].bind) {
    case 0:
      Show(frontHair, true);
      Show(bindFrontHair, false);
      break;
    case 1:
      Show(frontHair, false);
      Show(bindFrontHair, true);
      break;
    default: break;
  }
}

void HairManager::ChangeHair(int num) {
  for (int i = 0; i < static_cast<int>(hairList.size()); ++i) {
    const HairClass& h = hairList[static_cast<size_t>(i)];
    Show(h.hair, h.num == num);
    // Runs for each match in list order, so if entries with bind 0 and then 1 share the number,
    // the tied-back front stays. With no match the front hair keeps its state.
    if (h.num == num) BindCheck(i);
  }
}

void HairManager::Update() {
  if (followNumber) stateNum = followNumber();
  ChangeHair(stateNum);
}

void HairManager::OnDestroy() {
  // Unhooks hairs that outlive the manager, whose OnDestroy would otherwise call into it.
  for (const HairClass& h : hairList)
    for (Hair* hair : h.hair->GetComponents<Hair>())
      if (hair->cm == this) hair->cm = nullptr;
  hairList.clear();
}

}  // namespace pouty
