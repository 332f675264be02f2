// Drench rules on 4 x 4 boards of palette digits: recolouring, claiming,
// touching, Nika's gain and tie-break, and who leads at the end. Owners in
// the expectations: 'P' the player, 'A' Nika, 'B' both, '.' nobody.
#include "minigames/puzzles/drench/drench_rules.h"

#include <gtest/gtest.h>

namespace pouty {
namespace {

std::string Colours(const DrenchBoard& b) {
  std::string s;
  for (size_t i = 0; i < b.colors.size(); ++i) {
    if (i && static_cast<int>(i) % b.width == 0) s += '/';
    s += static_cast<char>('0' + b.colors[i]);
  }
  return s;
}

std::string Owners(const DrenchBoard& b) {
  std::string s;
  for (size_t i = 0; i < b.owners.size(); ++i) {
    if (i && static_cast<int>(i) % b.width == 0) s += '/';
    const uint8_t o = b.owners[i];
    s += o == 3 ? 'B' : o == DrenchBoard::kPlayer ? 'P' : o == DrenchBoard::kAI ? 'A' : '.';
  }
  return s;
}

TEST(DrenchRulesTest, AMoveRecoloursTheRegionAndAbsorbsTheChosenColour) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Player mover;
    int colour;
    const char* colours;
    const char* owners;
  };
  const Case cases[] = {
      {"the player's first move", {"0012", "1132", "3333", "2220"}, Player::Human, 1,
       "1112/1132/3333/2220", "PPP./PP../..../...."},
      // Unowned 1s connected to the absorbed border come too, through 1s only.
      {"a chain of the chosen colour", {"0111", "2221", "3331", "2221"}, Player::Human, 1,
       "1111/2221/3331/2221", "PPPP/...P/...P/...P"},
      {"Nika from her corner", {"0012", "1132", "3333", "2220"}, Player::AI, 3,
       "0012/1132/3333/2223", "..../..A./AAAA/...A"},
      // The corner's own colour repaints nothing; it claims the unowned
      // region of that colour next to the corner.
      {"the corner's own colour", {"0012", "0132", "3333", "2220"}, Player::Human, 0,
       "0012/0132/3333/2220", "PP../P.../..../...."},
  };
  for (const Case& c : cases) {
    const DrenchMove m = DrenchRules::Move(DrenchRules::FromRows(c.rows), c.mover, c.colour);
    EXPECT_EQ(Colours(m.board), c.colours) << c.name;
    EXPECT_EQ(Owners(m.board), c.owners) << c.name;
    EXPECT_FALSE(m.touched) << c.name;
    EXPECT_FALSE(m.steps.empty()) << c.name;
  }
}

TEST(DrenchRulesTest, ReachingTheOtherTerritoryEndsTheRoundAndTheBorderCountsForBoth) {
  DrenchBoard b = DrenchRules::FromRows({"0012", "1132", "3333", "2220"});
  b = DrenchRules::Move(b, Player::Human, 1).board;
  b = DrenchRules::Move(b, Player::AI, 3).board;  // Nika owns the 3s and her corner
  ASSERT_EQ(Owners(b), "PPP./PPA./AAAA/...A");
  const DrenchMove m = DrenchRules::Move(b, Player::Human, 3);
  EXPECT_TRUE(m.touched);
  EXPECT_EQ(Owners(m.board), "PPP./PPB./BBAA/...A") << "her 3s on the player's border are the player's too";
  EXPECT_EQ(DrenchRules::Territory(m.board, Player::Human), 8);
  EXPECT_EQ(DrenchRules::Territory(m.board, Player::AI), 6);
  EXPECT_EQ(DrenchRules::Leader(m.board), Player::Human);
}

TEST(DrenchRulesTest, SheTakesTheBiggestGainAndTheFirstColourOnATie) {
  struct Case {
    std::vector<std::string> rows;
    int palette;
    int colour;
  };
  const Case cases[] = {
      {{"0000", "0000", "0021", "0211"}, 3, 0},  // the 0s (11) over the two lone 2s
      {{"0000", "0000", "0022", "0221"}, 3, 2},  // 2 borders four cells
      {{"3333", "3333", "3333", "3333"}, 4, 0},  // nothing to gain anywhere: the first colour
      {{"1110", "1100", "1002", "0002"}, 3, 0},  // the 0s around her; the 1s are out of reach
  };
  for (const Case& c : cases) {
    const DrenchBoard b = DrenchRules::FromRows(c.rows);
    EXPECT_EQ(DrenchRules::ChooseColour(b, c.palette), c.colour) << c.rows[2] << "/" << c.rows[3];
  }
  const DrenchBoard b = DrenchRules::FromRows({"0000", "0000", "0021", "0211"});
  EXPECT_EQ(DrenchRules::Gain(b, 1), 0) << "her own colour";
  EXPECT_EQ(DrenchRules::Gain(b, 2), 2);
  EXPECT_EQ(DrenchRules::Gain(b, 0), 11) << "the 0s connect through the whole left and top";
}

TEST(DrenchRulesTest, EqualTerritoriesHaveNoLeader) {
  DrenchBoard b = DrenchRules::FromRows({"0011", "0011", "2233", "2233"});
  b = DrenchRules::Move(b, Player::Human, 0).board;
  b = DrenchRules::Move(b, Player::AI, 3).board;
  EXPECT_EQ(DrenchRules::Territory(b, Player::Human), 4);
  EXPECT_EQ(DrenchRules::Territory(b, Player::AI), 4);
  EXPECT_EQ(DrenchRules::Leader(b), Player::None);
}

}  // namespace
}  // namespace pouty
