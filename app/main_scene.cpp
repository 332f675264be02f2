#include "app/main_scene.h"

#include "app/dialog_prefab.h"
#include "app/placeholder_scene.h"
#include "core/main_controller.h"
#include "core/startup_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/engine/paths.h"
#include "platform/engine/scene.h"
#include "platform/story/debug_log_command.h"
#include "platform/story/story_prefab.h"
#include "story/game_commands.h"

namespace pouty {

void RegisterGameCommands() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterDebugLogCommand();
  RegisterStartupCommands();
  RegisterGameStoryCommands();
}

void BuildMainScene(Scene& scene) {
  // The subsystems' prefabs join here as they are built.
  GameObject* main = scene.Create("Main");
  BuildPlaceholderScene(scene, main);
  // The story last: every flowchart command must be registered before the
  // flowcharts are read (Main/Story/<flowchart>).
  RegisterGameCommands();
  BuildStory(*main, Paths::ContentDir());
  BuildDialogViews(scene, main);  // draws Main/Story's say and menu dialogs
  // After the story, so the start-up sequencer finds Main/Story/main.
  BuildStartup(*main);
}

}  // namespace pouty
