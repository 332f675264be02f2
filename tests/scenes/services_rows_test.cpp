// What the achievements and leaderboards views list: catalogue entries in
// order, titled in the language shown, with what the backend holds, then
// reported ids the catalogue lacks.
#include "scenes/services_rows.h"

#include <gtest/gtest.h>

namespace pouty {
namespace {

ServicesCatalogue Catalogue() {
  ServicesCatalogue c;
  c.achievements = {{"first_win", "Первая победа", "First win", "art/a.svg", {}},
                    {"first_level", "Ей не всё равно", "Not that she cares", "art/b.svg", {}}};
  c.leaderboards = {{"2048", "2048: рекорд", "2048: best", "art/c.svg", {}}};
  return c;
}

TEST(ServicesRows, AchievementsFollowTheCatalogueThenTheStrays) {
  auto rows = AchievementRowsFor(Catalogue(), {{"first_level", 100}, {"mystery", 40}}, "EN");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].title, "First win");
  EXPECT_EQ(rows[0].value, "0%");
  EXPECT_FALSE(rows[0].done);
  EXPECT_EQ(rows[1].title, "Not that she cares");
  EXPECT_TRUE(rows[1].done);
  EXPECT_EQ(rows[2].title, "mystery") << "an id the catalogue lacks still shows";
  EXPECT_TRUE(rows[2].picture.empty());
  EXPECT_EQ(AchievementRowsFor(Catalogue(), {}, "Standard")[0].title, "Первая победа");
}

TEST(ServicesRows, LeaderboardsShowBestAndLastOrADash) {
  auto none = LeaderboardRowsFor(Catalogue(), {}, "EN");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].value, "—");
  auto some = LeaderboardRowsFor(Catalogue(), {{"2048", 120, 80}}, "Standard");
  EXPECT_EQ(some[0].title, "2048: рекорд");
  EXPECT_EQ(some[0].value, "лучший 120 · последний 80");
  EXPECT_TRUE(some[0].done);
}

}  // namespace
}  // namespace pouty
