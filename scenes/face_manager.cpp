/*
 * Sets the mouth picture by index, reads that index back by comparing pictures, and switches the
 * blush overlay.
 */
#include "scenes/face_manager.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace pouty {

void FaceManager::ShyOnOff() {
  if (shy) shy->SetActive(shyFlag);
  shyFlag = !shyFlag;
}

void FaceManager::ChangeMouse(int i) {
  if (!mouse || i < 0 || i >= static_cast<int>(mouseImages.size())) return;
  mouse->sprite = mouseImages[static_cast<size_t>(i)];
}

int FaceManager::mouth() const {
  if (!mouse) return -1;
  // Skipping null entries keeps an empty mouth from matching an empty slot; among duplicates the
  // lowest index wins.
  for (size_t i = 0; i < mouseImages.size(); ++i)
    if (mouseImages[i] && mouseImages[i] == mouse->sprite) return static_cast<int>(i);
  return -1;
}

}  // namespace pouty
