// Pictures from outside: only PNG and JPEG that really decode, and no larger
// than 4096 pixels a side. Needs no window: SDL_image decodes in memory.
#include "platform/render/sdl/sdl_picture_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "platform/render/picture.h"

namespace pouty {
namespace {

// Encodes a surface of one solid colour to PNG in memory, giving the test a picture that truly
// decodes.
std::vector<uint8_t> Png(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 217, 80, 63, 255));
  // The memory stream cannot grow, so the buffer is made 65536 bytes up front and must hold the
  // whole encoded file.
  std::vector<uint8_t> out(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The 0 leaves the stream open, because its position is still needed to learn how many bytes
  // were written.
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

// A PNG whose header claims a size, with nothing behind it.
std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores sizes with the high byte first: 5000 becomes 0, 0, 0x13, 0x88.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  // Five bytes complete the 13 of the header after the two four-byte sizes; the last four fill the
  // checksum's place.
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

TEST(OutsidePictures, OnlyWholeRasterPicturesWithinTheSizeCapPass) {
  InstallSdlPictureCheck();
  const std::vector<uint8_t> good = Png(16, 8);
  // The first half keeps the PNG signature, so recognising the format is not enough to refuse it.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
    const char* reason;
  };
  const Case cases[] = {
      {"a real PNG", good, true, ""},
      {"cut in half", truncated, false, ""},
      {"an SVG", std::vector<uint8_t>(svg.begin(), svg.end()), false, "not a PNG or JPEG"},
      {"too wide", PngHeader(5000, 10), false, "more than 4096 a side"},
      {"garbage", std::vector<uint8_t>(64, 0x41), false, "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto p = Picture::FromOutsideBytes(c.bytes, "banner", &error);
    EXPECT_EQ(p != nullptr, c.ok) << error;
    if (p) {
      EXPECT_EQ(p->width(), 16);
      EXPECT_EQ(p->height(), 8);
    } else {
      // A refusal must return null and also say why.
      EXPECT_FALSE(error.empty());
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
  // The check is set on Picture itself and outlives this test, so it is cleared for whatever runs
  // next.
  Picture::SetDecodeCheck({});
}

}  // namespace
}  // namespace pouty
