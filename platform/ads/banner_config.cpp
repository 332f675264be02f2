/*
 * Turns configuration text into a BannerConfig in one pass: a size check, a depth-limited parse,
 * then each element read through small typed readers that give 0 or empty text for unusable
 * fields. A refusal leaves through the local fail helper, so the caller gets a whole configuration
 * or none, while a dropped banner only adds a warning.
 */
#include "platform/ads/banner_config.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/strings.h"
#include "platform/io/bounded_json.h"

namespace pouty {
namespace {

using json = nlohmann::json;

constexpr int kMaxDepth = 8;
constexpr size_t kMaxBanners = 256;
constexpr size_t kMaxText = 2048;

bool IsWebAddress(const std::string& s) {
  auto starts = [&](std::string_view p) {
    if (s.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != p[i]) return false;
    return true;
  };
  if (s.size() > kMaxText) return false;
  // Spaces, control characters and DEL are refused; bytes from 0x80 up pass, so an address with
  // raw UTF-8 letters is accepted.
  for (unsigned char c : s)
    if (c < 0x21 || c == 0x7f) return false;
  return starts("http://") || starts("https://");
}

// Fields of the wrong type read as missing.
std::string Text(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return {};
  std::string s = it->get<std::string>();
  if (s.size() > kMaxText) return {};
  return s;
}

int Int(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return 0;
  auto v = it->get<int64_t>();
  // The range is checked on the 64-bit value before narrowing: 3000000000 reads as 0 instead of
  // wrapping to a negative number.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}

float Number(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return 0;
  double v = it->get<double>();
  // The limit stays below the largest float, so the narrowing cannot overflow.
  return std::isfinite(v) && std::fabs(v) < 1e30 ? static_cast<float>(v) : 0.f;
}

}  // namespace

// The result refers into this banner, so it must not be used after the banner is gone or changed.
const std::string& HouseBanner::PictureFor(const std::string& language) const {
  auto it = pictureIn.find(language);
  return it != pictureIn.end() ? it->second : picture;
}

std::optional<BannerConfig> ParseBannerConfig(std::string_view text, std::string* error,
                                              std::vector<std::string>* warnings) {
  auto fail = [&](std::string why) -> std::optional<BannerConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (text.size() > kBannerConfigMaxBytes) return fail(Cat("larger than ", kBannerConfigMaxBytes, " bytes"));
  std::string why;
  auto parsed = ParseBoundedJson(text, kMaxDepth, &why);
  if (!parsed) return fail(why);
  const json& doc = *parsed;
  if (!doc.is_object()) return fail("not a JSON object");
  BannerConfig c;
  if (auto v = doc.find("version"); v != doc.end()) {
    if (!v->is_number_integer()) return fail("\"version\" is not an integer");
    c.version = Int(doc, "version");
  }
  auto list = doc.find("banners");
  // A file without a list is valid and gives no banners.
  if (list == doc.end()) return c;
  if (!list->is_array()) return fail("\"banners\" is not a list");
  if (list->size() > kMaxBanners) return fail(Cat("more than ", kMaxBanners, " banners"));
  std::set<int> ids;
  for (const json& e : *list) {
    if (!e.is_object()) return fail("an element of \"banners\" is not an object");
    HouseBanner b;
    b.id = Int(e, "id");
    // A missing or mistyped id reads as 0, so two elements without ids clash and the whole file is
    // refused. The id is claimed before the picture check, so even a banner dropped below keeps
    // its id taken.
    if (!ids.insert(b.id).second) return fail(Cat("two banners share the id ", b.id));
    b.rate = Number(e, "rate");
    b.androidBundle = Text(e, "androidBundle");
    b.iosBundle = Text(e, "iosBundle");
    b.pcBundle = Text(e, "pcBundle");
    b.androidUrl = Text(e, "androidUrl");
    b.iosUrl = Text(e, "iosUrl");
    b.pcUrl = Text(e, "pcUrl");
    b.picture = Text(e, "banner");
    // The prefix is 7 characters long: "banner-Russian" is stored under "Russian", and a bare
    // "banner-" is skipped. A bad address here is left out without a warning, and that language
    // then gets the general picture.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key().rfind("banner-", 0) == 0 && it.key().size() > 7 && it->is_string() && IsWebAddress(*it))
        b.pictureIn[it.key().substr(7)] = it->get<std::string>();
    // The general picture is required even when language pictures are good, because PictureFor
    // falls back to it.
    if (!IsWebAddress(b.picture)) {
      if (warnings) warnings->push_back(Cat("banner ", b.id, " dropped: its picture address is empty or not http(s)"));
      continue;
    }
    c.banners.push_back(std::move(b));
  }
  return c;
}

}  // namespace pouty
