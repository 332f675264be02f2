// HairManager: shows the hairstyle of one number and picks the front hair
// that goes with it. Hairstyles (each a Hair component) register when they
// start; every frame the manager shows exactly the registered objects whose
// number is stateNum, and each shown entry's bind chooses the front piece:
// 0 the normal fringe (frontHair), 1 the fringe tied back (bindFrontHair),
// anything else leaves both as they are. When several entries share the
// number, the last one decides.
//
// Destroyed hairstyles leave the list at once, as with ClothesManager.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class HairManager : public Component {
 public:
  static constexpr const char* kObjectName = "HairChangeManager";

  struct HairClass {
    GameObject* hair = nullptr;
    int num = 0;
    int bind = 0;
  };
  std::vector<HairClass> hairList;
  int stateNum = 0;
  GameObject* frontHair = nullptr;
  GameObject* bindFrontHair = nullptr;

  void GetHair(GameObject* hair, int num, int bind);
  void ChangeHair(int num);
  // Applies entry i's front-hair choice (an index outside the list does nothing).
  void BindCheck(int i);
  void ChangeNum(int i) { stateNum = i; }
  // When set, asked for stateNum at the start of every frame's step (the
  // wardrobe keeps it on what is worn, previews included).
  std::function<int()> followNumber;
  void Forget(GameObject* hair);

  void Update() override;
  void OnDestroy() override;
};

}  // namespace pouty
