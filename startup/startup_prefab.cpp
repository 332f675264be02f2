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
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {

MainController* BuildStartup(GameObject& main) {
  // Creation order is wake order: the services backend must be current
  // before the save store subscribes to its cloud store.
  GameObject* services = main.CreateChild("Services");
  services->AddComponent<NativeServicesHost>();
  services->AddComponent<SocialController>();
  services->AddComponent<Screenshoter>();
  main.CreateChild("SaveController")->AddComponent<SaveController>();
  GameObject* wardrobe = main.CreateChild("ClothesController");
  auto* clothes = wardrobe->AddComponent<ClothesController>();
  // The slots exist before the sequencer's Init reads the save file into them.
  Diagnostics diag;
  WardrobeCatalogue catalogue = LoadWardrobeCatalogue(WardrobeCataloguePath(), diag);
  if (!diag.ok()) Log::Error(Cat("Wardrobe catalogue has errors:\n", diag.Format()));
  BuildWardrobe(catalogue, *wardrobe, *clothes);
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
