#include "platform/story/story_prefab.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"
#include "platform/story/story_loader.h"
#include "platform/story/story_starter.h"
#include "platform/story/story_tools.h"

namespace pouty {

Flowchart* CreateFlowchartObject(GameObject& parent, const std::filesystem::path& file, Diagnostics& diag) {
  Diagnostics own;
  auto def = LoadFlowchartFile(file, own);
  if (!def) {
    def = std::make_shared<FlowchartDefinition>();
    def->name = file.stem().string();
    def->file = file.string();
  }
  if (!own.ok()) {
    // Half a flowchart would run into holes; keep only what code may set.
    def->blocks.clear();
    def->lines.clear();
  }
  diag.Append(own);
  GameObject* o = parent.CreateChild(def->name);
  auto* f = o->AddComponent<Flowchart>();
  f->Load(std::move(def));
  return f;
}

GameObject* BuildStory(GameObject& main, const std::filesystem::path& contentDir) {
  GameObject* story = main.CreateChild("Story");
  story->CreateChild("SayDialog")->AddComponent<SayDialog>();
  auto* menu = story->CreateChild("MenuDialog", false);
  menu->AddComponent<MenuDialog>()->buttonCount = std::max(1, Settings::Get().story_menu_buttons);
  menu->SetActive(true);

  DialogueHistory::Get().KeepSeenInPreferences();
  Diagnostics diag;
  Localization::LoadTables(contentDir / "strings", diag);
  for (const auto& file : StoryFiles(contentDir)) CreateFlowchartObject(*story, file, diag);
  if (!diag.ok() || !diag.warnings().empty()) {
    for (const std::string& line : Split(diag.Format(), '\n'))
      if (!line.empty()) Log::Error(line);
  }
  story->AddComponent<StoryStarter>()->block = Settings::Get().story_start_block;
  return story;
}

}  // namespace pouty
