// The shipped sounds are generated once and committed; these tests read them
// the way the game's mixer does and catch what a bad regeneration would
// ship: a missing or renamed file, the wrong format, silence, clipping, an
// interface sound long enough to stack up, or a click where a loop wraps.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path ContentDir() { return fs::path(POUTY_SOURCE_DIR) / "content"; }

struct Clip {
  bool ok = false;
  SDL_AudioSpec spec{};
  std::vector<int16_t> samples;
  double seconds() const { return spec.freq ? double(samples.size()) / spec.freq : 0; }
};

Clip Load(const fs::path& p) {
  Clip c;
  Uint8* data = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(p.string().c_str(), &c.spec, &data, &len)) return c;
  c.ok = true;
  if (c.spec.format == AUDIO_S16LSB) {
    c.samples.resize(len / 2);
    SDL_memcpy(c.samples.data(), data, c.samples.size() * 2);
  }
  SDL_FreeWAV(data);
  return c;
}

int Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

struct Expected {
  const char* file;
  bool loop;
};

class Sound : public testing::TestWithParam<Expected> {};

TEST_P(Sound, DecodesAsTheMixerExpectsAndSoundsClean) {
  const Expected& e = GetParam();
  Clip c = Load(ContentDir() / e.file);
  ASSERT_TRUE(c.ok) << e.file << ": " << SDL_GetError();
  EXPECT_EQ(c.spec.format, AUDIO_S16LSB);
  EXPECT_EQ(c.spec.channels, 1);
  EXPECT_EQ(c.spec.freq, 22050);
  ASSERT_FALSE(c.samples.empty());

  const int peak = Peak(c.samples);
  EXPECT_GT(peak, 32767 / 10) << "nearly silent";
  EXPECT_LT(peak, 32767) << "clipped";

  // A step between the last and the first sample is heard as a click, every
  // time a loop wraps and whenever a one-shot starts or is cut off.
  const int seam = std::abs(int(c.samples.back()) - int(c.samples.front()));
  EXPECT_LT(seam, 32767 / 50) << "audible step at the wrap";
  if (e.loop) {
    EXPECT_GE(c.seconds(), 8.0) << "a loop this short repeats tiresomely";
  } else {
    EXPECT_LE(c.seconds(), 2.0) << "interface sounds must stay short";
    EXPECT_LT(std::abs(int(c.samples.front())), 32767 / 100);
    EXPECT_LT(std::abs(int(c.samples.back())), 32767 / 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Content, Sound,
                         testing::Values(Expected{"sounds/tap.wav", false}, Expected{"sounds/coin.wav", false},
                                         Expected{"sounds/level_up.wav", false},
                                         Expected{"sounds/whoosh.wav", false}, Expected{"sounds/merge.wav", false},
                                         Expected{"sounds/win.wav", false}, Expected{"sounds/lose.wav", false},
                                         Expected{"music/room.wav", true}, Expected{"music/minigame.wav", true},
                                         Expected{"music/tense.wav", true}),
                         [](const testing::TestParamInfo<Expected>& i) {
                           return fs::path(i.param.file).stem().string();
                         });

// Everything under content/ ships inside the game; keep the sound budget small.
TEST(SoundSet, StaysWithinItsSizeBudget) {
  std::uintmax_t total = 0;
  for (const char* dir : {"sounds", "music"})
    for (const auto& e : fs::directory_iterator(ContentDir() / dir))
      if (e.is_regular_file()) total += e.file_size();
  EXPECT_LT(total, 6u * 1024 * 1024);
}

}  // namespace
