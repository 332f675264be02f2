// The content check that keeps the story and the services catalogue
// together: every achievement a flowchart reports and every leaderboard it
// reports a score to must be in content/data/achievements.yaml or
// leaderboards.yaml, and the catalogue itself must load cleanly.
#pragma once

#include <filesystem>

#include "platform/social/services_catalogue.h"
#include "platform/story/story_tools.h"

namespace pouty {

void CheckServiceIds(const StoryContent& content, const ServicesCatalogue& catalogue, Diagnostics& diag);
// Loads the catalogue from `contentDir`, then checks against it.
void CheckServiceIdsIn(const StoryContent& content, const std::filesystem::path& contentDir, Diagnostics& diag);

}  // namespace pouty
