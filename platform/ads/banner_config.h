// The house banners' configuration: a JSON file of the game's own format
// that lists the banners of our other apps, downloaded from the banner
// address and kept in the data folder.
//   {"version": 3, "banners": [{"id": 1, "rate": 1, "pcUrl": "https://...",
//     "pcBundle": "...", "banner": "https://.../b1.png",
//     "banner-Russian": "https://.../b1_ru.png"}, ...]}
// A missing key reads as 0 or empty. The whole file is refused when it is
// not JSON, too large or deep, when a top-level value has the wrong type,
// when an element of "banners" is not an object, or when two elements share
// an id (they would share one cache file). A field of the wrong type inside
// an element reads as missing. An element whose picture address is empty or
// not http(s) is dropped with a warning.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pouty {

struct HouseBanner {
  int id = 0;
  float rate = 0;
  std::string androidBundle, iosBundle, pcBundle;
  std::string androidUrl, iosUrl, pcUrl;
  std::string picture;                           // "banner"
  std::map<std::string, std::string> pictureIn;  // "banner-<Language>" by language name

  // The picture address for a device language ("Russian"), else "banner".
  const std::string& PictureFor(const std::string& language) const;
};

struct BannerConfig {
  int version = 0;
  std::vector<HouseBanner> banners;
};

inline constexpr size_t kBannerConfigMaxBytes = 64 * 1024;

// nullopt with the reason in `error` when the file is refused; `warnings`
// (optional) hears about dropped elements.
std::optional<BannerConfig> ParseBannerConfig(std::string_view text, std::string* error,
                                              std::vector<std::string>* warnings = nullptr);

}  // namespace pouty
