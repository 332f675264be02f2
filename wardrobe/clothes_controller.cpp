/*
 * Publishes the controller that woke last through a static pointer, and clears it on destruction
 * only if it still points to that same object.
 */
#include "wardrobe/clothes_controller.h"

#include "platform/engine/log.h"

namespace pouty {

ClothesController* ClothesController::Instance = nullptr;

ClothesController::~ClothesController() {
  if (Instance == this) Instance = nullptr;
}

void ClothesController::Awake() { Instance = this; }

void ClothesController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ClothesController::Init() { Log::Info("ClothesController Init (no wardrobe slots yet)"); }

}  // namespace pouty
