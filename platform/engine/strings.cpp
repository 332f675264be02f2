/*
 * Converts numbers to text and back, and splits, joins, trims and compares text. The number
 * parsers share one pattern: drop a leading plus, run from_chars and accept the result only if all
 * the text was used. Trim returns a view into its argument, so the underlying text must outlive
 * the result. DidYouMean ranks its candidates by EditDistance.
 */
#include "platform/engine/strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pouty {

std::string ToString(float v) {
  // The shortest form of a float or double fits well within 48 bytes, so the result's error code
  // needs no test.
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToString(double v) {
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToString(bool v) { return v ? "True" : "False"; }

std::optional<int64_t> ParseInt(std::string_view s) {
  int64_t v = 0;
  // from_chars takes a minus sign but not a plus. A lone "+" becomes empty and is refused next.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The error code catches overflow; the pointer catches leftovers, as in "12x", where parsing
  // stops at the x.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> ParseDouble(std::string_view s) {
  double v = 0;
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> ParseBool(std::string_view s) {
  std::string l;
  for (char c : s) l.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (l == "true" || l == "1" || l == "yes" || l == "on") return true;
  if (l == "false" || l == "0" || l == "no" || l == "off") return false;
  return std::nullopt;
}

// Gives one part more than there are separators: "a,,b" yields "a", "" and "b", and empty text
// yields one empty part.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, p - start));
    start = p + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(sep);
    out.append(parts[i]);
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
  // The size test must come first, or the unsigned subtraction would wrap and substr would throw.
  return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

size_t EditDistance(std::string_view a, std::string_view b) {
  auto low = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  // d[i][j] is the distance between the first i characters of a and the first j of b; row and
  // column zero compare with empty text.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = low(a[i - 1]) == low(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // For "sya" and "say" the last two letters are swapped, so d[3][3] becomes d[1][1] + 1 = 1
      // instead of 2.
      if (i > 1 && j > 1 && low(a[i - 1]) == low(b[j - 2]) && low(a[i - 2]) == low(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string* best = nullptr;
  // With the strict comparison below, 3 admits distances up to 2, and a tie keeps the earlier
  // candidate.
  size_t bestDistance = 3;
  for (const std::string& c : candidates) {
    size_t d = EditDistance(name, c);
    if (d < bestDistance && c != name) {
      best = &c;
      bestDistance = d;
    }
  }
  return best ? Cat(" (did you mean '", *best, "'?)") : std::string();
}

}  // namespace pouty
