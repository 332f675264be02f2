// The content check of the wardrobe catalogue (content/data/wardrobe.yaml):
// it must load without a fault (a negative price among them) and declare
// the slots the shop itself names, "Background" (the tab it opens on first)
// and "Costume" (the one Nika's reaction reads).
#pragma once

#include <filesystem>

#include "platform/story/story_tools.h"

namespace pouty {

void CheckWardrobeIn(const StoryContent& content, const std::filesystem::path& contentDir, Diagnostics& diag);

}  // namespace pouty
