// Symbols the main face lacks are measured (and so drawn) in a face that has
// them, not as empty boxes; the letters around them, and plain lines, keep
// the main face. Uses the machine's fonts (scripts/setup installs Noto and
// DejaVu); skipped where the main face happens to have the symbols.
#include "platform/render/sdl/sdl_text_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/render/font_locator.h"

namespace pouty {
namespace {

int WidthIn(const std::string& path, const char* line, int px) {
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f) return -1;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, line, &w, &h);
  TTF_CloseFont(f);
  return w;
}

TEST(SdlTextCache, SymbolsTheFaceLacksAreMeasuredInAFaceThatHasThemAndTheRestInTheMainFace) {
  const std::string main = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  SdlTextCache cache(nullptr, main);
  ASSERT_GT(cache.Measure("Hello", 40), 0) << "the main face opens";
  TTF_Font* face = TTF_OpenFont(main.c_str(), 40);
  ASSERT_NE(face, nullptr);
  const bool lacks = !TTF_GlyphIsProvided32(face, U'☂') && !TTF_GlyphIsProvided32(face, U'✿');
  TTF_CloseFont(face);
  if (!lacks) GTEST_SKIP() << "the main face has the symbols itself";
  const std::string other = FontLocator::Covering(U"☂");
  ASSERT_FALSE(other.empty()) << "fontconfig knows a face with the umbrella";
  ASSERT_NE(other, main);
  // Each line as its stretches in one face: the symbols in the other face,
  // the letters around them in the main one.
  struct Case {
    const char* line;
    std::vector<std::pair<const char*, const std::string*>> runs;
  } cases[] = {{"☂", {{"☂", &other}}},
               {"Зонт ☂ и ✿", {{"Зонт ", &main}, {"☂", &other}, {" и ", &main}, {"✿", &other}}},
               {"Зонт и цветок", {{"Зонт и цветок", &main}}},
               {"12 + 30", {{"12 + 30", &main}}}};
  for (const Case& c : cases) {
    int width = 0;
    for (auto [text, face] : c.runs) width += WidthIn(*face, text, 40);
    EXPECT_EQ(cache.Measure(c.line, 40), static_cast<float>(width)) << c.line;
  }
  EXPECT_EQ(FontLocator::Covering(U"\U0010FFFD"), "") << "no face has a private-use character";
}

}  // namespace
}  // namespace pouty
