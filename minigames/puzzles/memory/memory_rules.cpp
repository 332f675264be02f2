/*
 * Plays the pairs game on a MemoryBoard that the caller owns, keeping no state of its own. Deal
 * builds the board, Tap turns cards up and captures a pair, Resolve settles that pair, Step
 * advances the clocks and EndTest reads the outcome. A Compare from Tap has to be followed by
 * Resolve: until then the captured pair locks the board against further taps.
 */
#include "minigames/puzzles/memory/memory_rules.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/strings.h"

namespace pouty {

int MemoryBoard::DealtPairs() const {
  return static_cast<int>(std::count_if(pictures.begin(), pictures.end(), [](int p) { return p >= 0; })) / 2;
}

// Cards without a picture are skipped because they are Gone from the deal on. Without `any`, a
// board with nothing dealt would count as cleared and win at once.
bool MemoryBoard::Cleared() const {
  bool any = false;
  for (int i = 0; i < size(); ++i) {
    if (pictures[static_cast<size_t>(i)] < 0) continue;
    any = true;
    if (cards[static_cast<size_t>(i)] != MemoryCardState::Gone) return false;
  }
  return any;
}

MemoryBoard MemoryRules::Deal(int cardCount, int pictureCount, DealRandom& random, std::string* problem) {
  MemoryBoard b;
  cardCount = std::max(cardCount, 0);
  pictureCount = std::max(pictureCount, 0);
  const int pairs = std::min(cardCount / 2, pictureCount);
  if (problem) {
    problem->clear();
    if (cardCount % 2 != 0)
      *problem = Cat(cardCount, " cards is an odd number; dealing ", pairs, " pairs");
    else if (pairs < cardCount / 2)
      *problem = Cat(cardCount, " cards need ", cardCount / 2, " pictures, there are ", pictureCount,
                     "; dealing ", pairs, " pairs");
  }
  // k pictures, each drawn from those left.
  std::vector<int> pool(static_cast<size_t>(pictureCount));
  std::iota(pool.begin(), pool.end(), 0);
  std::vector<int> deal;
  for (int i = 0; i < pairs; ++i) {
    // `pairs` is at most pictureCount, so the pool cannot run empty before the loop ends.
    const int at = random.Range(0, static_cast<int>(pool.size()));
    deal.push_back(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  deal.insert(deal.end(), deal.begin(), deal.end());
  // Shuffle by random keys; equal keys keep the list order.
  std::vector<std::pair<int, int>> keyed;
  for (int p : deal) keyed.emplace_back(random.Range(0, 2 * pairs), p);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // Every card starts out of play and the loop then fills from index 0, so leftovers are the last
  // cards: 7 cards with enough pictures give 3 pairs on cards 0 to 5, and card 6 stays Gone.
  b.pictures.assign(static_cast<size_t>(cardCount), -1);
  b.cards.assign(static_cast<size_t>(cardCount), MemoryCardState::Gone);
  for (size_t i = 0; i < keyed.size(); ++i) {
    b.pictures[i] = keyed[i].second;
    b.cards[i] = MemoryCardState::Down;
  }
  return b;
}

MemoryTap MemoryRules::Tap(MemoryBoard& b, int card) {
  if (!b.Inside(card) || b.Resolving()) return MemoryTap::Ignored;
  const auto c = static_cast<size_t>(card);
  if (b.cards[c] == MemoryCardState::Gone) return MemoryTap::Ignored;
  if (b.selected < 0) {
    b.selected = card;
    b.cards[c] = MemoryCardState::Up;
    b.selectedTimer = MemoryBoard::SELECT_TIME;
    return MemoryTap::Selected;
  }
  // Tapping the selected card again also lands here, as it is Up and not Gone; both halves of the
  // pair are then the same index.
  b.pairFirst = b.selected;
  b.pairSecond = card;
  b.cards[c] = MemoryCardState::Up;
  b.selectedTimer = 0;
  return MemoryTap::Compare;
}

MemoryResolution MemoryRules::Resolve(MemoryBoard& b) {
  MemoryResolution r;
  if (!b.Resolving()) return r;
  r.first = b.pairFirst;
  r.second = b.pairSecond;
  const auto f = static_cast<size_t>(r.first), s = static_cast<size_t>(r.second);
  // Tested before the pictures: a card matches its own picture and would otherwise leave the board
  // without its partner.
  if (r.first == r.second) {
    r.kind = MemoryResolution::Kind::SameCard;
    b.cards[f] = MemoryCardState::Down;
  } else if (b.pictures[f] == b.pictures[s]) {
    r.kind = MemoryResolution::Kind::Pair;
    b.cards[f] = b.cards[s] = MemoryCardState::Gone;
  } else {
    r.kind = MemoryResolution::Kind::Mismatch;
    b.cards[f] = b.cards[s] = MemoryCardState::Down;
  }
  b.selected = b.pairFirst = b.pairSecond = -1;
  b.selectedTimer = 0;
  return r;
}

int MemoryRules::Step(MemoryBoard& b, float dt) {
  b.time += dt;
  if (b.selectedTimer <= 0) return -1;
  b.selectedTimer -= dt;
  if (b.selectedTimer > 0) return -1;
  b.selectedTimer = 0;
  const int turned = b.selected;
  b.selected = -1;
  if (b.Inside(turned) && b.cards[static_cast<size_t>(turned)] == MemoryCardState::Up)
    b.cards[static_cast<size_t>(turned)] = MemoryCardState::Down;
  return turned;
}

Player MemoryRules::EndTest(const MemoryBoard& b, float partTime) {
  // The limit itself is still in time: a board cleared at exactly 60 s wins.
  if (b.time > partTime) return Player::AI;
  if (b.Cleared()) return Player::Human;
  return Player::None;
}

}  // namespace pouty
