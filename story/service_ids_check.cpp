/*
 * Walks every command of every block and reports the ids the services catalogue does not know,
 * each at the command's own place in the story. Commands are told apart by their class, so another
 * command that carries a catalogue id needs its own branch here.
 */
#include "story/service_ids_check.h"

#include "platform/engine/strings.h"
#include "story/social_commands.h"

namespace pouty {

void CheckServiceIds(const StoryContent& content, const ServicesCatalogue& catalogue, Diagnostics& diag) {
  for (const auto& def : content.flowcharts)
    for (const Block& block : def->blocks)
      for (const auto& command : block.commands) {
        if (auto* a = dynamic_cast<const ReportAchievement*>(command.get())) {
          // Follows ReportAchievement::Execute: a key left out reports nothing and is skipped,
          // while one written as empty text is still looked up.
          if (a->hasId && !catalogue.Achievement(a->Achievement_ID))
            diag.Error(a->where, Cat("achievement '", a->Achievement_ID,
                                     "' is not in content/data/achievements.yaml"));
        } else if (auto* s = dynamic_cast<const ReportScore*>(command.get())) {
          if (!catalogue.Leaderboard(s->LEADERBOARD_ID))
            diag.Error(s->where, Cat("leaderboard '", s->LEADERBOARD_ID,
                                     "' is not in content/data/leaderboards.yaml"));
        }
      }
}

void CheckServiceIdsIn(const StoryContent& content, const std::filesystem::path& contentDir, Diagnostics& diag) {
  // Loading writes to the same diagnostics, so catalogue problems and unknown ids come out
  // together.
  ServicesCatalogue catalogue = ServicesCatalogue::Load(contentDir, diag);
  CheckServiceIds(content, catalogue, diag);
}

}  // namespace pouty
