// ClothesManager: shows the costume variant of one number. Variants (each a
// Clothes component, on the object named "ClothesChangeManager"'s side of
// the scene) register themselves when they start; every frame the manager
// shows exactly the registered objects whose number is stateNum, so setting
// the number with ChangeNum is enough. The top hair (the fringe, drawn over
// every costume) is hidden for the costumes that cover the head: numbers
// 4, 6 and 13.
//
// A variant that is destroyed leaves the list at once (its Clothes tells
// the manager), so the manager never touches a freed object; a manager that
// goes first unhooks its variants. Objects are registered through their
// Clothes component, which is what keeps that promise.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;

class ClothesManager : public Component {
 public:
  static constexpr const char* kObjectName = "ClothesChangeManager";

  struct ClothesClass {
    GameObject* clothes = nullptr;
    int num = 0;
  };
  std::vector<ClothesClass> clothesList;
  int stateNum = 0;
  GameObject* topHair = nullptr;

  // True for the costume numbers under which the top hair is hidden.
  static bool HidesTopHair(int num) { return num == 4 || num == 6 || num == 13; }

  void GetClothes(GameObject* clothes, int num);
  // Shows the variants of `num` now and hides every other one.
  void ChangeClothes(int num);
  void ChangeNum(int i) { stateNum = i; }
  // When set, asked for stateNum at the start of every frame's step (the
  // wardrobe keeps it on what is worn, previews included).
  std::function<int()> followNumber;
  // Takes every entry of `clothes` off the list (it is being destroyed).
  void Forget(GameObject* clothes);

  void Update() override;
  void OnDestroy() override;
};

}  // namespace pouty
