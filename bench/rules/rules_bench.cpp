// Masked-number arithmetic and one 2048 move: both run inside a frame (every
// balance change, every swipe), so they should stay far below a microsecond.
#include <benchmark/benchmark.h>

#include "core/saved_int.h"
#include "minigames/puzzles/game2048/game2048_rules.h"
#include "minigames/puzzles/reward_table.h"

namespace pouty {
namespace {

void BM_SavedIntChange(benchmark::State& state) {
  SavedInt balance(10.f);
  // The balance carries over between iterations: 11, 12, 13 and so on. DoNotOptimize keeps the
  // compiler from discarding the unused reads.
  for (auto _ : state) {
    balance.Change(1.f);
    benchmark::DoNotOptimize(balance.Value());
  }
}
BENCHMARK(BM_SavedIntChange);

void BM_SavedValueChangeRemasks(benchmark::State& state) {
  SavedValue v(10.f);
  for (auto _ : state) {
    // A half step makes the value alternate between fractional and whole: 10.5, 11, 11.5.
    v.Change(0.5f);
    benchmark::DoNotOptimize(v.Value());
  }
}
BENCHMARK(BM_SavedValueChangeRemasks);

void BM_SavedIntPlusFloat(benchmark::State& state) {
  SavedInt a(1234.f);
  for (auto _ : state) benchmark::DoNotOptimize((a + 2.5f).Value());
}
BENCHMARK(BM_SavedIntPlusFloat);

void BM_Game2048Move(benchmark::State& state) {
  // Every row has a merge to the left. Under the usual 2048 rules the rows score 12, 16, 32 and 4,
  // so 64 in total. The board is const, so each iteration repeats the same move.
  const Game2048Board board =
      Game2048Board::FromRows({{2, 2, 4, 4}, {0, 8, 8, 2}, {16, 0, 16, 4}, {2, 4, 2, 2}});
  for (auto _ : state) {
    Game2048MoveResult r = Game2048Rules::Move(board, Direction::Left);
    benchmark::DoNotOptimize(r.scoreAdded);
  }
}
BENCHMARK(BM_Game2048Move);

void BM_Reward(benchmark::State& state) {
  RewardInputs in;
  in.time = 12.5f;
  in.score = 40;
  for (auto _ : state) benchmark::DoNotOptimize(RewardTable::Reward(PuzzleGame::Game2048, Player::Human, 7, in));
}
BENCHMARK(BM_Reward);

}  // namespace
}  // namespace pouty
