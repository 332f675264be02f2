// Locale-independent text helpers: numbers in and out through
// std::to_chars / std::from_chars (floats in their shortest round-trip form),
// and Cat() to build messages from mixed pieces.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pouty {

std::string ToString(float v);
std::string ToString(double v);
std::string ToString(bool v);  // "True" / "False", as log lines print them
template <typename T>
  requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
std::string ToString(T v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Whole-text parses: surrounding spaces and trailing junk are refused.
std::optional<int64_t> ParseInt(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);
std::optional<bool> ParseBool(std::string_view s);  // true/false/1/0/yes/no/on/off

namespace detail {
inline void Append(std::string& out, std::string_view s) { out.append(s); }
inline void Append(std::string& out, const char* s) { out.append(s); }
inline void Append(std::string& out, const std::string& s) { out.append(s); }
inline void Append(std::string& out, char c) { out.push_back(c); }
template <typename T>
  requires std::is_arithmetic_v<T>
void Append(std::string& out, T v) {
  out.append(ToString(v));
}
}  // namespace detail

template <typename... Args>
std::string Cat(const Args&... args) {
  std::string out;
  (detail::Append(out, args), ...);
  return out;
}

std::vector<std::string> Split(std::string_view s, char sep);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);
std::string_view Trim(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
// Optimal string alignment distance, ignoring case: a swap of two neighbours
// counts once, the usual typo ("sya" for "say").
size_t EditDistance(std::string_view a, std::string_view b);
// " (did you mean 'x'?)" for the candidate within two edits of `name`, else "".
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace pouty
