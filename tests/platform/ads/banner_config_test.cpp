// The house banners' configuration file: what it reads, and which files it
// refuses whole rather than in part.
#include "platform/ads/banner_config.h"

#include <gtest/gtest.h>

namespace pouty {
namespace {

// A fault inside one banner costs that banner or that field, not the file. Banners 7 and 8
// survive, the latter without its two bad fields, and the warning count shows that only dropped
// banners are warned about.
TEST(BannerConfig, ReadsBannersWithTheirPicturesByLanguage) {
  std::vector<std::string> warnings;
  std::string error;
  auto c = ParseBannerConfig(R"({"version": 4, "banners": [
      {"id": 7, "rate": 0.5, "pcUrl": "https://example.org/a", "pcBundle": "org.example.a",
       "banner": "https://example.org/a.png", "banner-Russian": "https://example.org/a_ru.png"},
      {"id": 8, "pcUrl": 5, "banner": "https://example.org/b.png", "banner-English": "file:///x"},
      {"id": 9, "banner": "file:///etc/passwd"},
      {"id": 10}]})",
                             &error, &warnings);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->version, 4);
  ASSERT_EQ(c->banners.size(), 2u);
  const HouseBanner& a = c->banners[0];
  EXPECT_EQ(a.id, 7);
  EXPECT_FLOAT_EQ(a.rate, 0.5f);
  EXPECT_EQ(a.pcBundle, "org.example.a");
  EXPECT_EQ(a.PictureFor("Russian"), "https://example.org/a_ru.png");
  // Banner 7 has no English picture, so the plain "banner" address is used.
  EXPECT_EQ(a.PictureFor("English"), "https://example.org/a.png");
  const HouseBanner& b = c->banners[1];
  EXPECT_EQ(b.pcUrl, "") << "a field of the wrong type reads as missing";
  EXPECT_EQ(b.PictureFor("English"), "https://example.org/b.png") << "a bad language address is ignored";
  EXPECT_EQ(warnings.size(), 2u) << "banners 9 and 10 have no usable picture address";
}

// Each text breaks one rule of the file as a whole, and each must yield no configuration at all
// plus a reason.
TEST(BannerConfig, RefusesWholeFilesThatAreWrongAtTheTop) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // The last text is 71,680 spaces, which is not JSON either; expecting the size message means
  // that the size is checked before parsing.
  const Case cases[] = {
      {"not JSON", "{\"version\": ", "not JSON"},
      {"an array", "[1, 2]", "not a JSON object"},
      {"version as text", R"({"version": "5"})", "\"version\" is not an integer"},
      {"banners as object", R"({"version": 1, "banners": {}})", "\"banners\" is not a list"},
      {"an element that is no object", R"({"banners": [3]})", "not an object"},
      {"shared ids",
       R"({"banners": [{"id": 1, "banner": "https://e.org/1.png"}, {"id": 1, "banner": "https://e.org/2.png"}]})",
       "share the id 1"},
      {"too deep", R"({"banners": [{"id": 1, "x": [[[[[[[[[[1]]]]]]]]]]}]})", "nested deeper"},
      {"too large", std::string(70 * 1024, ' '), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseBannerConfig(c.text, &error));
    // Checks a fragment of the message, so a file refused for the wrong reason fails the test.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Absence is not an error, unlike a value of the wrong type: no version reads as 0, while the text
// "5" is refused above.
TEST(BannerConfig, MissingKeysReadAsZeroOrEmpty) {
  std::string error;
  auto c = ParseBannerConfig("{}", &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->version, 0);
  EXPECT_TRUE(c->banners.empty());
}

}  // namespace
}  // namespace pouty
