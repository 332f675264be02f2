// Prefab of the start-up objects of the main scene, under `main`:
//   Main/Services          native services backend (NativeServicesHost) and
//                          SocialController
//   Main/SaveController    the save store
//   Main/ClothesController the wardrobe model
//   Main/LoadingScreen     the loading screen's model: TsundereTimer (its
//                          fill); the caption is MainController.ProgressText
//   Main/MainController    the sequencer, wired to the above and to the
//                          flowchart "main" when the story is already built
// Build the story first (RegisterGameStoryCommands before it) so the
// sequencer finds Main/Story/main.
#pragma once

namespace pouty {

class GameObject;
class MainController;

MainController* BuildStartup(GameObject& main);

}  // namespace pouty
