// FaceManager: the mouth picture and the shy-face overlay. ChangeMouse(i)
// shows picture i of mouseImages on the mouth (an index outside the list
// changes nothing); ShyOnOff toggles the blush, starting from "the next
// toggle hides it", so the first call after creation hides the overlay.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class GameObject;
class Image;

class FaceManager : public Component {
 public:
  Image* mouse = nullptr;
  std::vector<PictureRef> mouseImages;
  GameObject* shy = nullptr;
  bool shyFlag = false;  // true: the next ShyOnOff shows the overlay

  void ShyOnOff();
  void ChangeMouse(int i);
  // The picture shown now, or -1 when it is none of mouseImages.
  int mouth() const;
};

}  // namespace pouty
