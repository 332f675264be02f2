/*
 * Fills the story runtime's command table in one call. Each registration pairs a command class
 * with the name that flowcharts use for it and with the texts and colour an editor shows. The
 * social commands come from a function of their own, and two content checks are added along the
 * way. All of it sits behind one guard, and it has to run before flowcharts are loaded, since
 * command names are resolved at load.
 */
#include "story/game_commands.h"

#include "platform/story/flowchart.h"
#include "platform/story/story_tools.h"
#include "story/change_balance.h"
#include "story/consent_command.h"
#include "story/copy_variable.h"
#include "story/debug_log_command.h"
#include "story/face_command.h"
#include "story/load_game_variable.h"
#include "story/open_menu_page.h"
#include "story/pose_command.h"
#include "story/play_sound.h"
#include "story/quit_game.h"
#include "story/run_block.h"
#include "story/save_game_variable.h"
#include "story/service_ids_check.h"
#include "story/set_camera_size.h"
#include "story/set_image.h"
#include "story/set_line_text.h"
#include "story/set_localization.h"
#include "story/set_menu_page_size.h"
#include "story/set_resource_image.h"
#include "story/set_sprite.h"
#include "story/social_commands.h"
#include "story/today.h"
#include "story/wardrobe_check.h"

namespace pouty {

namespace {
// Shared by the load, save and day commands, fully opaque. CopyVariable is in the same category
// but passes an empty colour.
constexpr Color32 kVariableCommandColor{195, 157, 181, 255};
}

void RegisterGameStoryCommands() {
  // Lasts as long as the process, so building the story a second time adds neither commands nor
  // checks again. It is set before the first registration, so a nested call would return at once
  // too.
  static bool done = false;
  if (done) return;
  done = true;
  // The fields run: command name, category, display name, help text, colour; empty braces leave a
  // field at its default. The command name is what story content depends on and need not match the
  // class: FaceCommand is "Face", DebugLogCommand is "Log". Renaming one breaks the flowcharts
  // that use it.
  Flowchart::RegisterCommand<ChangeBalance>({"ChangeBalance", "Scripting", "Change Balance", "Change balance", {}, {}});
  Flowchart::RegisterCommand<LoadGameVariable>(
      {"LoadGameVariable", "Variable", "Load Game Variable",
       "Loads a value saved with Save Game Variable into a bool, integer, float or string variable. The key may "
       "contain variable references, substituted when the command runs, and is looked up in the current save "
       "profile. A key that is not found (or was saved as another type) leaves the variable unchanged.",
       kVariableCommandColor, {}});
  // Saving and loading meet through GameVariableKey. With profile "p1", key "day_{$n}" and n at 3,
  // both use "p1_day_3"; a key built differently on one side would never be found by the other.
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
  Flowchart::RegisterCommand<RunBlock>(
      {"RunBlock", "Flow", "Run Block", "Starts a block of another flowchart and goes on at once", {}, {}});
  Flowchart::RegisterCommand<FaceCommand>({"Face", "Narrative", "Face", "Sets Nika's mood and blush", {}, {}});
  Flowchart::RegisterCommand<PoseCommand>({"Pose", "Narrative", "Pose", "Sets Nika's pose", {}, {}});
  Flowchart::RegisterCommand<SetLineText>(
      {"SetLineText", "UI", "Set Line Text", "Writes a translated line into a text widget", {}, {}});
  Flowchart::RegisterCommand<CopyVariable>(
      {"CopyVariable", "Variable", "Copy Variable", "Copies a variable of another flowchart into this one", {}, {}});
  Flowchart::RegisterCommand<QuitGame>({"QuitGame", "Scripting", "Quit Game", "Ends the app", {}, {}});
  Flowchart::RegisterCommand<SetLocalization>(
      {"SetLocalization", "Narrative", "Auto set localization", "Set localization automatically", {}, {}});
  // The member pointer is a template argument, so each of the three consent names gets a distinct
  // class without any state. Yes and No record the answer and let the start-up go on; Tested only
  // picks which wording to run.
  Flowchart::RegisterCommand<ConsentCommand<&MainController::GDPRYes>>(
      {"GDPRYes", "Game", "GDPR Yes", "The player accepts personalised ads; the game starts", {}, {}});
  Flowchart::RegisterCommand<ConsentCommand<&MainController::GDPRNo>>(
      {"GDPRNo", "Game", "GDPR No", "The player refuses personalised ads; the game starts", {}, {}});
  Flowchart::RegisterCommand<ConsentCommand<&MainController::GDPRTested>>(
      {"GDPRTested", "Game", "GDPR Tested", "Runs the consent wording of the device's region", {}, {}});
  Flowchart::RegisterCommand<DebugLogCommand>({"Log", "Scripting", "Log", "Writes a line to the game log", {}, {}});
  RegisterSocialCommands();
  // Checks are handed over as functions under a label, not called here.
  AddContentCheck("services catalogue", CheckServiceIdsIn);
  AddContentCheck("wardrobe catalogue", CheckWardrobeIn);
  Flowchart::RegisterCommand<PlaySound>(
      {"PlaySound", "Audio", "Play Sound", "Plays a sound once and continues at once", {}, {}});
  // By this count 1970-01-01 is 0 and 1970-02-01 is 31, so yesterday is today minus one across
  // month and year ends, which is what a streak can compare.
  Flowchart::RegisterCommand<Today>(
      {"Today", "Variable", "Today",
       "Sets an integer variable to the device's local date as days since 1970-01-01 (the story's own clock "
       "for days away and daily streaks).",
       kVariableCommandColor, {}});
  Flowchart::RegisterCommand<SetResourceImage>(
      {"SetResourceImage", "Sprite", "Set Resource Image",
       "Gives a resource image a new picture path under content/art; images of one path share its picture", {},
       {}});
  Flowchart::RegisterCommand<SetImage>({"SetImage", "Sprite", "Set Image", "Shows a picture in a UI image", {}, {}});
  Flowchart::RegisterCommand<SetSprite>(
      {"SetSprite", "Sprite", "Set Sprite", "Shows a picture on a scene sprite", {}, {}});
}

}  // namespace pouty
