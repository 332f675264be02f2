/*
 * Exercises the 2048 rules on plain boards, then the swipe classifier that yields a direction and
 * the board's text form. The move tests pass a board and a direction to Move and compare the
 * returned board, score and lists of merges and slides. The spawn tests either feed scripted
 * numbers through Script, so that each cell and value is known in advance, or seed the shared
 * Random and check the spread of results. Where a whole turn matters, the order is Move, Spawn on
 * the moved board, Set of the spawned tile, then EndTest. Cells are x first, then y, with y = 0 as
 * the first row given to FromRows.
 */
#include "minigames/puzzles/game2048/game2048_rules.h"

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "minigames/puzzles/game2048/swipe_gesture.h"
#include "platform/engine/random.h"

namespace pouty {
namespace {

using Board = Game2048Board;
using Line = std::array<int, 4>;
constexpr Direction kAll[] = {Direction::Top, Direction::Down, Direction::Left, Direction::Right};

const char* Name(Direction d) {
  switch (d) {
    case Direction::Top: return "Top";
    case Direction::Down: return "Down";
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
  }
  return "?";
}

// The cell of line 1 at step i of the walk for d: step 0 is the edge the
// tiles move toward.
Game2048Cell WalkCell(Direction d, int i) {
  // Rows count downward, so Top starts at y = 0 and Down at y = 3. Vertical walks stay in column 1
  // and horizontal ones in row 1, which lets one table of lines serve four directions.
  switch (d) {
    case Direction::Top: return {1, i};
    case Direction::Down: return {1, 3 - i};
    case Direction::Left: return {i, 1};
    case Direction::Right: return {3 - i, 1};
  }
  return {};
}

// Fills a single row or column and leaves the other twelve cells empty, so nothing else can merge
// or score. For Down, a walk of 2 0 0 0 puts the 2 at x = 1, y = 3, the bottom edge.
Board WithLine(Direction d, const Line& walk) {
  Board b;
  for (int i = 0; i < 4; ++i) b.Set(WalkCell(d, i), walk[i]);
  return b;
}

// Each line is written once in walking order and replayed in the four directions. The expected
// scores equal the whole part of the square root of each merged tile, added up: 4 4 8 8 makes an 8
// (2.83, so 2) and a 16 (4), giving 6.
TEST(Game2048RulesTest, LinesMergeTowardTheSwipeInEveryDirection) {
  struct Case {
    Line before;  // in walking order
    Line after;
    int score;
  };
  const Case cases[] = {
      {{2, 2, 2, 2}, {4, 4, 0, 0}, 4},
      {{2, 2, 4, 0}, {4, 4, 0, 0}, 2},  // the new 4 does not merge again
      {{4, 2, 2, 0}, {4, 4, 0, 0}, 2},
      {{2, 0, 0, 2}, {4, 0, 0, 0}, 2},  // gaps do not keep equal tiles apart
      {{2, 2, 0, 4}, {4, 4, 0, 0}, 2},
      {{0, 2, 2, 2}, {4, 2, 0, 0}, 2},
      {{8, 8, 8, 0}, {16, 8, 0, 0}, 4},
      {{4, 4, 8, 8}, {8, 16, 0, 0}, 6},
      {{32, 32, 0, 0}, {64, 0, 0, 0}, 8},
      {{0, 0, 0, 2}, {2, 0, 0, 0}, 0},
      {{2, 4, 2, 4}, {2, 4, 2, 4}, 0},
  };
  for (Direction d : kAll)
    for (const Case& c : cases) {
      const Board before = WithLine(d, c.before);
      SCOPED_TRACE(std::string(Name(d)) + ": " + before.ToString());
      Game2048MoveResult r = Game2048Rules::Move(before, d);
      // The expected board is laid along the same walk, so a result packed against the wrong edge
      // fails even when its values are right.
      EXPECT_EQ(r.board, WithLine(d, c.after)) << r.board.ToString();
      EXPECT_EQ(r.scoreAdded, c.score);
    }
}

TEST(Game2048RulesTest, MergesAndSlidesNameTheTilesTheControllerAnimates) {
  // 2 2 2 2 swiped right: the walk starts at x = 3.
  Game2048MoveResult r = Game2048Rules::Move(Board::FromRows({{2, 2, 2, 2}}), Direction::Right);
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(r.merges.size(), 2u);
  EXPECT_EQ(r.merges[0].from, (Game2048Cell{2, 0}));
  EXPECT_EQ(r.merges[0].partner, (Game2048Cell{3, 0}));
  EXPECT_EQ(r.merges[0].to, (Game2048Cell{3, 0}));
  EXPECT_EQ(r.merges[0].num, 4);
  // The second partner slides on while the merging tile glides after it.
  EXPECT_EQ(r.merges[1].from, (Game2048Cell{0, 0}));
  // The partner is named by the cell it held before the move, while the destination is where the
  // pair ends up. Here the tile at x = 1 slides to x = 2 and the tile from x = 0 joins it there.
  EXPECT_EQ(r.merges[1].partner, (Game2048Cell{1, 0}));
  EXPECT_EQ(r.merges[1].to, (Game2048Cell{2, 0}));
  // One slide for two merges: the partner at x = 3 already sits on the edge and does not move, so
  // it gets no entry.
  ASSERT_EQ(r.slides.size(), 1u);
  EXPECT_EQ(r.slides[0].from, (Game2048Cell{1, 0}));
  EXPECT_EQ(r.slides[0].to, (Game2048Cell{2, 0}));
}

TEST(Game2048RulesTest, SwipesThatChangeNothingReportNoChange) {
  struct Case {
    const char* name;
    Board board;
    Direction d;
  };
  // Twos and fours alternate both ways, so no tile has an equal neighbour and no swipe can move or
  // merge anything.
  const Board checker = Board::FromRows({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}});
  const Case cases[] = {
      {"empty board", Board{}, Direction::Left},
      {"packed distinct row, left", Board::FromRows({{2, 4, 8, 16}}), Direction::Left},
      {"packed distinct row, up", Board::FromRows({{2, 4, 8, 16}}), Direction::Top},
      {"right-packed row, right", Board::FromRows({{0, 0, 8, 2}}), Direction::Right},
      {"bottom tile, down", Board::FromRows({{0}, {0}, {0}, {0, 0, 16, 0}}), Direction::Down},
      {"full board without pairs, up", checker, Direction::Top},
      {"full board without pairs, right", checker, Direction::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game2048MoveResult r = Game2048Rules::Move(c.board, c.d);
    EXPECT_FALSE(r.Changed());
    EXPECT_EQ(r.board, c.board);
    EXPECT_EQ(r.scoreAdded, 0);
  }
  // The same row does move down.
  EXPECT_TRUE(Game2048Rules::Move(Board::FromRows({{2, 4, 8, 16}}), Direction::Down).Changed());
}

// The order of the checks decides the mixed cases. A full board without pairs loses even with 64
// on it; otherwise a tile of 64 wins, also on a full board that still has a pair; anything else
// goes on.
TEST(Game2048RulesTest, EndTestPutsTheFullBoardLossBeforeTheTarget) {
  struct Case {
    const char* name;
    Board board;
    Player outcome;
  };
  const Case cases[] = {
      {"full, no pairs, target on it", Board::FromRows({{64, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}),
       Player::AI},
      {"full with a vertical pair", Board::FromRows({{2, 4, 2, 4}, {2, 8, 4, 2}, {8, 4, 2, 4}, {4, 2, 4, 2}}),
       Player::None},
      {"target and room left", Board::FromRows({{64, 0, 0, 0}, {2}}), Player::Human},
      {"target on a full board that can still move", Board::FromRows({{64, 64, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}),
       Player::Human},
      {"play goes on", Board::FromRows({{32, 0, 0, 0}}), Player::None},
  };
  for (const Case& c : cases) EXPECT_EQ(Game2048Rules::EndTest(c.board, 64), c.outcome) << c.name;
}

// Draws taken from a script, so a test picks every cell and value.
Game2048Rules::Draw Script(std::deque<int>& draws) {
  // The queue is captured by reference: it must outlive the returned function, and the caller can
  // see afterwards how many draws were used. The upper bound is exclusive, as the two range checks
  // below show.
  return [&draws](int lo, int hi) {
    EXPECT_FALSE(draws.empty()) << "more draws than scripted";
    // The check above only records a failure and carries on, and front() on an empty deque is
    // undefined, so the low bound stands in.
    if (draws.empty()) return lo;
    int v = draws.front();
    draws.pop_front();
    EXPECT_GE(v, lo);
    EXPECT_LT(v, hi);
    return v;
  };
}

TEST(Game2048RulesTest, WinningMoveThatFillsTheBoardIsStillALoss) {
  // 32 32 merge into the target, the spawn takes the last free cell, and no
  // pair is left: the character wins.
  Board b = Board::FromRows({{32, 32, 8, 16}, {2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}});
  Game2048MoveResult r = Game2048Rules::Move(b, Direction::Left);
  ASSERT_TRUE(r.Changed());
  EXPECT_TRUE(r.board.HasNum(64));
  // The move leaves 64 8 16 0 in the first row, so the free cell is x = 3, y = 0. The last draw,
  // 10, makes the new tile a 2, which matches neither the 16 beside it nor the 4 below.
  std::deque<int> draws{3, 0, 10};
  auto spawn = Game2048Rules::Spawn(r.board, Script(draws));
  ASSERT_TRUE(spawn.has_value());
  r.board.Set(spawn->cell, spawn->num);
  EXPECT_EQ(Game2048Rules::EndTest(r.board, 64), Player::AI) << r.board.ToString();
}

// Pins the order of draws: x, y, repeated while the cell is taken, then one draw for the value.
// With a tile in the corner, 0 0 0 0 3 3 0 is refused twice and lands on 3, 3 at the third try.
TEST(Game2048RulesTest, SpawnDrawsCellThenValue) {
  struct Case {
    const char* name;
    Board board;
    std::deque<int> draws;  // x, y (again while occupied), then the value draw
    Game2048Cell cell;
    int num;
    int tries;
  };
  const Board corner = Board::FromRows({{2}});
  const Case cases[] = {
      {"free cell at once", Board{}, {1, 2, 50}, {1, 2}, 2, 1},
      {"redraw while occupied", corner, {0, 0, 0, 0, 3, 3, 0}, {3, 3}, 2, 3},
      {"91 still gives 2", Board{}, {0, 1, 91}, {0, 1}, 2, 1},
      {"92 gives 4", Board{}, {0, 1, 92}, {0, 1}, 4, 1},
      {"99 gives 4", Board{}, {2, 0, 99}, {2, 0}, 4, 1},
  };
  // Copied on purpose: Script takes numbers out of the queue, and the table is const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Game2048Rules::Spawn(c.board, Script(c.draws));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->cell, c.cell);
    EXPECT_EQ(s->num, c.num);
    EXPECT_EQ(s->tries, c.tries);
    // Leftover numbers would mean that Spawn drew fewer times than the script expects.
    EXPECT_TRUE(c.draws.empty());
  }
  const Board full = Board::FromRows({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}});
  // With no free cell Spawn returns an empty optional, so callers must test the result before
  // using it.
  EXPECT_FALSE(Game2048Rules::Spawn(full).has_value());
}

TEST(Game2048RulesTest, SeededSpawnsLandOnFreeCellsWithEightPercentFours) {
  Random::Seed(2048);
  Board oneFree = Board::FromRows({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 0, 4}, {4, 2, 4, 2}});
  // Fifteen of the sixteen cells are taken, so each spawn has to find the one gap.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Game2048Rules::Spawn(oneFree)->cell, (Game2048Cell{2, 2}));

  int fours = 0;
  std::set<std::pair<int, int>> cells;
  constexpr int kRuns = 20000;
  for (int i = 0; i < kRuns; ++i) {
    auto s = Game2048Rules::Spawn(Board{});
    cells.insert({s->cell.x, s->cell.y});
    fours += s->num == 4;
    EXPECT_TRUE(s->num == 2 || s->num == 4);
  }
  EXPECT_EQ(cells.size(), 16u);
  // Eight per cent of 20000 is 1600 fours. The limits of 1200 and 2000 leave wide room for chance
  // but still catch a clearly different rate.
  EXPECT_GT(fours, kRuns * 6 / 100);
  EXPECT_LT(fours, kRuns * 10 / 100);
}

TEST(Game2048RulesTest, BestScoreIsKeptPerTarget) {
  // The target leads the key, so a best score for 64 does not overwrite the one for 2048.
  EXPECT_EQ(Game2048Rules::BestScoreKey(64), "64-bestScore");
  EXPECT_EQ(Game2048Rules::BestScoreKey(2048), "2048-bestScore");
}

TEST(SwipeGestureTest, ThresholdAndDirection) {
  EXPECT_EQ(SwipeGesture::DragDistance(1000), 20.f);
  EXPECT_EQ(SwipeGesture::DragDistance(1079), 21.f);  // 2158 / 100 in integers
  // 98 / 100 is 0 in integers, so a size below 50 gives a zero distance.
  EXPECT_EQ(SwipeGesture::DragDistance(49), 0.f);

  struct Case {
    Vector2 fp, lp;
    std::optional<Direction> d;
  };
  // One axis beyond the distance is enough, and the longer axis picks the direction: from 100, 100
  // to 105, 75 the moves are 5 and -25, so Down. Here y grows upward, the opposite of board rows.
  const Case cases[] = {
      {{100, 100}, {120, 100}, std::nullopt},  // exactly the distance: no swipe
      {{100, 100}, {120, 120}, std::nullopt},
      {{100, 100}, {121, 100}, Direction::Right},
      {{100, 100}, {79, 95}, Direction::Left},
      {{100, 100}, {130, 130}, Direction::Top},  // a tie counts as vertical; y grows upward
      {{100, 100}, {130, 70}, Direction::Down},
      {{100, 100}, {105, 75}, Direction::Down},
      {{100, 100}, {90, 140}, Direction::Top},
  };
  for (const Case& c : cases) {
    auto got = SwipeGesture::Classify(c.fp, c.lp, 20.f);
    EXPECT_EQ(got, c.d) << "(" << c.fp.x << "," << c.fp.y << ") -> (" << c.lp.x << "," << c.lp.y << ")";
  }
}

TEST(Game2048BoardTest, ParseReadsWhatToStringWritesAndRefusesAnythingElse) {
  const Board b = Board::FromRows({{2, 4, 8, 16}, {32, 64, 128, 0}, {0, 0, 0, 0}, {0, 0, 0, 131072}});
  EXPECT_EQ(Board::Parse(b.ToString()), b);
  EXPECT_EQ(Board::Parse("2 4 8 16/32 64 128 0/0 0 0 0/. . . 131072"), b) << "0 and tight slashes read too";
  // Refused are a wrong number of rows or cells, a trailing slash, text that is no number, and
  // values that are not tiles. 131072 is read above, but the next doubling, 262144, is not.
  for (const char* bad : {"", "2 4 8 16 / 32 64 128 .", "2 4 8 / . . . . / . . . . / . . . .",
                          "2 4 8 16 32 / . . . . / . . . . / . . . .", ". . . . / . . . . / . . . . / . . . . / . . . .",
                          "3 . . . / . . . . / . . . . / . . . .", "1 . . . / . . . . / . . . . / . . . .",
                          "-2 . . . / . . . . / . . . . / . . . .", "262144 . . . / . . . . / . . . . / . . . .",
                          "x . . . / . . . . / . . . . / . . . .", ". . . . / . . . . / . . . . / . . . . /"})
    EXPECT_FALSE(Board::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace pouty
