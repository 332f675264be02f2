#include "startup/startup_prefab.h"

#include "core/tsundere_timer.h"
#include "persistence/save_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/social/native_services_host.h"
#include "platform/story/flowchart.h"
#include "services/screenshoter.h"
#include "services/social_controller.h"
#include "startup/main_controller.h"
#include "wardrobe/clothes_controller.h"

namespace pouty {

MainController* BuildStartup(GameObject& main) {
  // Creation order is wake order: the services backend must be current
  // before the save store subscribes to its cloud store.
  GameObject* services = main.CreateChild("Services");
  services->AddComponent<NativeServicesHost>();
  services->AddComponent<SocialController>();
  services->AddComponent<Screenshoter>();
  main.CreateChild("SaveController")->AddComponent<SaveController>();
  main.CreateChild("ClothesController")->AddComponent<ClothesController>();
  GameObject* loading = main.CreateChild("LoadingScreen");
  auto* timer = loading->AddComponent<TsundereTimer>();
  GameObject* sequencer = main.CreateChild("MainController", false);
  auto* mc = sequencer->AddComponent<MainController>();
  mc->LoadingScreen = loading;
  mc->Timer = timer;
  if (Scene* scene = main.scene()) mc->MainFlowchart = Flowchart::Find(*scene, "main");
  sequencer->SetActive(true);
  return mc;
}

}  // namespace pouty
