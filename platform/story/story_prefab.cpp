/*
 * Turns loaded story files into scene objects. BuildStory creates the dialogue windows, obtains
 * the story from the preload worker or by reading it itself, installs the string tables and passes
 * each flowchart to CreateLoadedFlowchart, which CreateFlowchartObject shares for single files.
 * Errors gather in one Diagnostics, logged once the flowcharts exist.
 */
#include "platform/story/story_prefab.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"
#include "platform/story/story_loader.h"
#include "platform/story/story_preload.h"
#include "platform/story/story_starter.h"
#include "platform/story/story_tools.h"

namespace pouty {

namespace {

Flowchart* CreateLoadedFlowchart(GameObject& parent, LoadedFlowchart loaded, Diagnostics& diag) {
  auto def = std::move(loaded.definition);
  // A file that gave no definition still gets an object: content/story/sample.yaml becomes an
  // empty flowchart named "sample".
  if (!def) {
    def = std::make_shared<FlowchartDefinition>();
    def->name = loaded.file.stem().string();
    def->file = loaded.file.string();
  }
  // Tested on the file's own diagnostics before they are merged, so an error in one file does not
  // empty the flowcharts of the others. Warnings alone leave the blocks in place.
  if (!loaded.diag.ok()) {
    // Half a flowchart would run into holes; keep only what code may set.
    def->blocks.clear();
    def->lines.clear();
  }
  diag.Append(loaded.diag);
  GameObject* o = parent.CreateChild(def->name);
  auto* f = o->AddComponent<Flowchart>();
  f->Load(std::move(def));
  return f;
}

}  // namespace

Flowchart* CreateFlowchartObject(GameObject& parent, const std::filesystem::path& file, Diagnostics& diag) {
  LoadedFlowchart loaded;
  loaded.file = file;
  loaded.definition = LoadFlowchartFile(file, loaded.diag);
  return CreateLoadedFlowchart(parent, std::move(loaded), diag);
}

GameObject* BuildStory(GameObject& main, const std::filesystem::path& contentDir) {
  GameObject* story = main.CreateChild("Story");
  story->CreateChild("SayDialog")->AddComponent<SayDialog>();
  auto* menu = story->CreateChild("MenuDialog", false);
  // The count is set before the object is activated; a setting of 0 or less still gives one
  // button.
  menu->AddComponent<MenuDialog>()->buttonCount = std::max(1, Settings::Get().story_menu_buttons);
  menu->SetActive(true);

  DialogueHistory::Get().KeepSeenInPreferences();
  // Read on a worker while the window opened, or here when nothing did.
  const double asked = Time::realtimeSinceStartup();
  std::optional<LoadedStory> preloaded = StoryPreload::Take(contentDir);
  LoadedStory loaded = preloaded ? std::move(*preloaded) : ReadStory(contentDir);
  const double ready = Time::realtimeSinceStartup();
  // Rounds to the nearest millisecond: 0.0126 s becomes 12.6 + 0.5, cut to 13.
  auto ms = [](double seconds) { return static_cast<int>(seconds * 1000 + 0.5); };
  Log::Info(Cat("Story read in ", ms(loaded.seconds), " ms", loaded.onWorker ? " on a worker" : "", "; the scene waited ",
                ms(ready - asked), " ms for it, ", ms(ready), " ms after start"));
  Diagnostics diag = std::move(loaded.tableDiag);
  for (StringTable& t : loaded.tables) Localization::AddTable(std::move(t));
  for (LoadedFlowchart& f : loaded.flowcharts) CreateLoadedFlowchart(*story, std::move(f), diag);
  if (!diag.ok() || !diag.warnings().empty()) {
    for (const std::string& line : Split(diag.Format(), '\n'))
      if (!line.empty()) Log::Error(line);
  }
  // Added last, when the flowcharts that the setting can name are already children of story.
  story->AddComponent<StoryStarter>()->block = Settings::Get().story_start_block;
  return story;
}

}  // namespace pouty
