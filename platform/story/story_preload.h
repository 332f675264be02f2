// StoryPreload: reads the story (every flowchart and string table of the
// content folder) on a worker thread while the window and renderer open, so
// building the main scene takes finished definitions instead of parsing.
//
// Reading touches no scene, no log and no global table: the worker hands
// back plain immutable data, and BuildStory installs it on the main thread.
// Register the game's story commands before Start: the worker resolves
// command names in the registry, which must not change while it reads.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/story/data_node.h"
#include "platform/story/localization.h"

namespace pouty {

struct FlowchartDefinition;

struct LoadedFlowchart {
  std::filesystem::path file;
  std::shared_ptr<FlowchartDefinition> definition;  // null when the file is not YAML at all
  Diagnostics diag;                                 // this file's errors and warnings
};

struct LoadedStory {
  std::vector<LoadedFlowchart> flowcharts;  // in StoryFiles order
  std::vector<StringTable> tables;          // in file name order
  Diagnostics tableDiag;
  double seconds = 0;  // how long reading took
  bool onWorker = false;
};

// Reads everything now: the calling thread and up to three helpers share
// the flowchart files.
LoadedStory ReadStory(const std::filesystem::path& contentDir);

class StoryPreload {
 public:
  // Starts reading `contentDir` on a worker (once; a second call is ignored).
  static void Start(const std::filesystem::path& contentDir);
  // The worker's story when it read `contentDir`, waiting for it to finish;
  // nullopt when no preload of that folder was started. Taken once.
  static std::optional<LoadedStory> Take(const std::filesystem::path& contentDir);
};

}  // namespace pouty
