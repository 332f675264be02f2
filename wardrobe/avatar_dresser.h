// AvatarDresser: puts the wardrobe on the character. Bind hands each slot's
// items the character's scene objects that draw them:
//   Costume     the costume's layers under each of the twelve pieces (its
//               head layers follow the costume number and take the colours
//               of its other layers);
//   Hair        the hairstyle's back and front (the front wears the back's
//               colour: it may be hidden when the colour is given);
//   Accessories the accessory over its piece;
//   Eyes        the iris;
//   Background  a backdrop in the room's place (the room itself for "room").
// From then on the wardrobe's own show, hide and tint reach her, and the
// costume and hair managers follow what is worn, so a shop preview shows at
// once. An item whose pictures are not there yet draws nothing of its own
// (she wears her base clothes, the room stays); that is logged once.
#pragma once

#include <set>
#include <string>

#include "platform/engine/component.h"

namespace pouty {

class CharacterView;
class ClothesController;
class ClothesType;
class RoomView;

class AvatarDresser : public Component {
 public:
  ClothesController* Wardrobe = nullptr;
  CharacterView* Character = nullptr;
  RoomView* Room = nullptr;

  // Call once both exist and before the wardrobe's Init reads the save file.
  void Bind();
  // The numbers the managers show: the worn costume's (0, no variant, when
  // none is worn or it has no pictures) and the worn hairstyle's (-1: none).
  int CostumeNumber() const;
  int HairNumber() const;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void BindCostumes(ClothesType& slot);
  void BindHair(ClothesType& slot);
  void BindAccessories(ClothesType& slot);
  void BindEyes(ClothesType& slot);
  void BindBackgrounds(ClothesType& slot);
  void Missing(const std::string& what);
  ClothesType* Slot(const char* id) const;
  std::set<std::string> missing_;
};

}  // namespace pouty
