/*
 * Cuts the alphabet into symbols and deals the table from them. Deal picks the set by random keys,
 * takes the focus from that set, then fills the cards, with isMagic deciding which of them show
 * the focus.
 */
#include "minigames/puzzles/magic_square/magic_square_rules.h"

#include <algorithm>


namespace pouty {

std::vector<std::string> MagicSquareRules::SplitSymbols(std::string_view symbols) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= symbols.size()) {
    size_t end = symbols.find(' ', start);
    if (end == std::string_view::npos) end = symbols.size();
    if (end > start) out.emplace_back(symbols.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool MagicSquareRules::isMagic(int n) { return n >= 9 && n <= 81 && n % 9 == 0; }

MagicSquareDeal MagicSquareRules::Deal(const std::vector<std::string>& symbols, DealRandom& random) {
  MagicSquareDeal d;
  if (symbols.empty()) return d;
  std::vector<std::pair<int, std::string>> keyed;
  for (const std::string& s : symbols) keyed.emplace_back(random.Range(0, 10), s);
  // Keys run from 0 to 9, so a long alphabet has ties; the stable sort keeps tied symbols in
  // alphabet order, and the same draws give the same set.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(SET_SIZE); ++i) d.set.push_back(keyed[i].second);
  const int setSize = static_cast<int>(d.set.size());
  d.focus = d.set[static_cast<size_t>(random.Range(0, setSize))];
  for (int k = 1; k <= CARDS; ++k) {
    // Drawn for the magic cards as well, so every card takes the same draws from `random`.
    const int drawn = random.Range(0, setSize);
    MagicSquareFace f;
    f.symbol = isMagic(k) ? d.focus : d.set[static_cast<size_t>(drawn)];
    const float r = random.Range(0.85f, 1.f), g = random.Range(0.85f, 1.f), b = random.Range(0.85f, 1.f);
    f.color = Color{r, g, b, 1};
    d.cards.push_back(f);
  }
  return d;
}

}  // namespace pouty
