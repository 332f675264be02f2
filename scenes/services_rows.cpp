/*
 * Joins the catalogue with the reported progress in two passes. The first walks the catalogue and
 * looks up each entry's report by id; the second appends the reports whose id the catalogue does
 * not know, in the order they were reported.
 */
#include "scenes/services_rows.h"

#include <algorithm>

#include "platform/engine/strings.h"

namespace pouty {
namespace {

bool Russian(const std::string& language) { return language == "Standard"; }

// Returns the first row with this id, or null. The pointer leads into the caller's vector, so it
// holds only while that vector is alive and unchanged.
template <typename Reported>
const Reported* Find(const std::vector<Reported>& rows, const std::string& id) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Reported& r) { return r.id == id; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::vector<ServicesRow> AchievementRowsFor(const ServicesCatalogue& catalogue,
                                            const std::vector<LocalServices::AchievementRow>& reported,
                                            const std::string& language) {
  std::vector<ServicesRow> out;
  // The cast cuts the fraction off, so 99.9 reads "99%" and "100%" appears only for an entry that
  // also counts as done; 150 is clamped to "100%".
  auto percent = [](double p) { return Cat(static_cast<int>(std::clamp(p, 0.0, 100.0)), "%"); };
  for (const auto& e : catalogue.achievements) {
    const auto* r = Find(reported, e.id);
    // An achievement with no report counts as 0 percent.
    const double p = r ? r->percent : 0;
    out.push_back({e.Title(language), e.picture, percent(p), p >= 100});
  }
  for (const auto& r : reported)
    if (!catalogue.Achievement(r.id)) out.push_back({r.id, {}, percent(r.percent), r.percent >= 100});
  return out;
}

std::vector<ServicesRow> LeaderboardRowsFor(const ServicesCatalogue& catalogue,
                                            const std::vector<LocalServices::LeaderboardRow>& reported,
                                            const std::string& language) {
  const std::string best = Russian(language) ? "лучший" : "best";
  const std::string last = Russian(language) ? "последний" : "last";
  // Null stands for a leaderboard without a score and gives the dash.
  auto value = [&](const LocalServices::LeaderboardRow* r) {
    return r ? Cat(best, " ", r->best, " · ", last, " ", r->last) : std::string("—");
  };
  std::vector<ServicesRow> out;
  for (const auto& e : catalogue.leaderboards) {
    const auto* r = Find(reported, e.id);
    out.push_back({e.Title(language), e.picture, value(r), r != nullptr});
  }
  for (const auto& r : reported)
    if (!catalogue.Leaderboard(r.id)) out.push_back({r.id, {}, value(&r), true});
  return out;
}

}  // namespace pouty
