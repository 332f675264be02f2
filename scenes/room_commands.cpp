/*
 * Registers the scene's command classes with Flowchart, one call per class. The template argument
 * selects the class, and the first string is the command name that the header lists for story
 * data. Changing that string therefore breaks stories that use the old name, while a new command
 * needs both its include and its own call here.
 */
#include "scenes/room_commands.h"

#include "platform/story/flowchart.h"
#include "scenes/copy_variable.h"
#include "scenes/face_command.h"
#include "scenes/quit_game.h"
#include "scenes/run_block.h"
#include "scenes/set_line_text.h"
#include "scenes/set_localization.h"

namespace pouty {

void RegisterRoomCommands() {
  Flowchart::RegisterCommand<RunBlock>(
      {"RunBlock", "Flow", "Run Block", "Starts a block of another flowchart and goes on at once", {}, {}});
  Flowchart::RegisterCommand<FaceCommand>({"Face", "Narrative", "Face", "Sets Nika's mood and blush", {}, {}});
  Flowchart::RegisterCommand<SetLineText>(
      {"SetLineText", "UI", "Set Line Text", "Writes a translated line into a text widget", {}, {}});
  Flowchart::RegisterCommand<CopyVariable>(
      {"CopyVariable", "Variable", "Copy Variable", "Copies a variable of another flowchart into this one", {}, {}});
  Flowchart::RegisterCommand<QuitGame>({"QuitGame", "Scripting", "Quit Game", "Ends the app", {}, {}});
  Flowchart::RegisterCommand<SetLocalization>(
      {"SetLocalization", "Narrative", "Auto set localization", "Set localization automatically", {}, {}});
}

}  // namespace pouty
