#include "story/game_commands.h"

#include "platform/story/flowchart.h"
#include "story/change_balance.h"
#include "story/load_game_variable.h"
#include "story/open_menu_page.h"
#include "story/save_game_variable.h"
#include "story/set_camera_size.h"
#include "story/set_menu_page_size.h"
#include "story/today.h"

namespace pouty {

namespace {
constexpr Color32 kVariableCommandColor{195, 157, 181, 255};
}

void RegisterGameStoryCommands() {
  Flowchart::RegisterCommand<ChangeBalance>({"ChangeBalance", "Scripting", "Change Balance", "Change balance", {}, {}});
  Flowchart::RegisterCommand<LoadGameVariable>(
      {"LoadGameVariable", "Variable", "Load Game Variable",
       "Loads a value saved with Save Game Variable into a bool, integer, float or string variable. The key may "
       "contain variable references, substituted when the command runs, and is looked up in the current save "
       "profile. A key that is not found (or was saved as another type) leaves the variable unchanged.",
       kVariableCommandColor, {}});
  Flowchart::RegisterCommand<SaveGameVariable>(
      {"SaveGameVariable", "Variable", "Save Game Variable",
       "Saves a bool, integer, float or string variable under a string key, to be loaded later with Load Game "
       "Variable. The key may contain variable references, substituted when the command runs. Values are kept "
       "per save profile, so separate save profiles are possible.",
       kVariableCommandColor, {}});
  Flowchart::RegisterCommand<OpenMenuPage>({"OpenMenuPage", "Scripting", "OpenMenuPage", "Open Menu Stalker Page", {}, {}});
  Flowchart::RegisterCommand<SetMenuPageSize>(
      {"SetMenuPageSize", "Scripting", "SetMenuPageSize", "Set Menu Stalker Page Size", {}, {}});
  Flowchart::RegisterCommand<SetCameraSize>(
      {"SetCameraSize", "Camera", "Set Camera Size", "Set camera orthographic size", {}, {}});
  Flowchart::RegisterCommand<Today>(
      {"Today", "Variable", "Today",
       "Sets an integer variable to the device's local date as days since 1970-01-01 (the story's own clock "
       "for days away and daily streaks).",
       kVariableCommandColor, {}});
}

}  // namespace pouty
