// The store's test world (tests/persistence/store_world.h) with the story
// and the start-up sequencer, as the game builds them: GameRun(device).
#pragma once

#include "platform/engine/paths.h"
#include "platform/story/story_prefab.h"
#include "startup/main_controller.h"
#include "startup/startup_prefab.h"
#include "story/game_commands.h"
#include "tests/persistence/store_world.h"

namespace pouty::testing {

inline const bool kStoryAndSequencer = [] {
  StoryAndSequencer() = [](GameObject& main) {
    RegisterGameStoryCommands();
    BuildStory(main, Paths::ContentDir());
    return BuildStartup(main);
  };
  return true;
}();

}  // namespace pouty::testing
