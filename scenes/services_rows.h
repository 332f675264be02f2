// ServicesRows: what the achievements and leaderboards views list, worked
// out from the catalogue and what the desktop backend holds: every
// catalogued entry in catalogue order with its title in the language shown
// and its progress, then anything reported that the catalogue lacks, by id.
#pragma once

#include <string>
#include <vector>

#include "platform/social/local_services.h"
#include "platform/social/services_catalogue.h"

namespace pouty {

struct ServicesRow {
  std::string title;
  std::string picture;  // content path; empty for ids the catalogue lacks
  std::string value;    // "100%", "best 120 · last 80", "—"
  bool done = false;    // an achievement reached, or a leaderboard with a score
};

std::vector<ServicesRow> AchievementRowsFor(const ServicesCatalogue& catalogue,
                                            const std::vector<LocalServices::AchievementRow>& reported,
                                            const std::string& language);
std::vector<ServicesRow> LeaderboardRowsFor(const ServicesCatalogue& catalogue,
                                            const std::vector<LocalServices::LeaderboardRow>& reported,
                                            const std::string& language);

}  // namespace pouty
