// Prefabs of the story: the "Story" object of the main scene, holding
//   Main/Story/SayDialog      the dialogue window's model (SayDialog)
//   Main/Story/MenuDialog     the choice window's model (MenuDialog, with
//                             ButtonsGroup/Button0.. and MenuTimer)
//   Main/Story/<name>         one Flowchart per content/story/<name>.yaml
// plus a StoryStarter that executes the block named by the setting
// story_start_block ("flowchart/Block") when the scene starts, and the
// string tables of content/strings/ loaded into Localization.
//
// Register the game's commands before building it: the loader resolves
// command names once. A flowchart with authoring errors is still created
// (its variables are there for code that sets them) but has no blocks, and
// every error is logged.
#pragma once

#include <filesystem>

#include "platform/story/data_node.h"

namespace pouty {

class Flowchart;
class GameObject;

// A new object named after the flowchart under `parent`, its Flowchart loaded
// from `file`. Errors go to `diag` (and nothing runs in a broken flowchart).
Flowchart* CreateFlowchartObject(GameObject& parent, const std::filesystem::path& file, Diagnostics& diag);

// Builds "Story" under `main` from the content folder, taking the story a
// StoryPreload of that folder read on its worker, or reading it now when
// none was started; logs every error.
GameObject* BuildStory(GameObject& main, const std::filesystem::path& contentDir);

}  // namespace pouty
