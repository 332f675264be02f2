// ClothesController: the wardrobe model of the main scene. Start-up calls
// Init after every load of the save file. For now it holds no slots: Init
// only says it ran, so the start-up chain can be followed in the log.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class ClothesController : public Component {
 public:
  static ClothesController* Instance;

  ~ClothesController() override;
  void Init();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pouty
