// The SVG worker pool: every picture asked for comes back at its size, with
// no more threads than the pool has, and a pool going away with jobs still
// queued answers them with nothing rather than leaving their callers stuck.
#include "platform/render/sdl/svg_rasteriser.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include <memory>

namespace pouty {
namespace {

std::shared_ptr<const std::vector<uint8_t>> Square(const char* colour) {
  std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>") +
                    "<rect width='10' height='10' fill='" + colour + "'/></svg>";
  return std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
}

TEST(SvgRasteriser, EveryPictureComesBackAtItsSizeFromAFixedPool) {
  SvgRasteriser pool(2);
  EXPECT_EQ(pool.workers(), 2u);
  std::vector<std::future<SDL_Surface*>> jobs;
  for (int i = 1; i <= 12; ++i)
    jobs.push_back(pool.Rasterise(Square(i % 2 ? "red" : "blue"), 16 * i, 16 * i));
  for (int i = 1; i <= 12; ++i) {
    SDL_Surface* s = jobs[static_cast<size_t>(i - 1)].get();
    ASSERT_NE(s, nullptr) << i;
    EXPECT_EQ(s->w, 16 * i);
    EXPECT_EQ(s->h, 16 * i);
    SDL_FreeSurface(s);
  }
}

TEST(SvgRasteriser, QueuedJobsOfAPoolThatGoesAwayAnswerNothing) {
  std::vector<std::future<SDL_Surface*>> jobs;
  {
    SvgRasteriser pool(1);
    for (int i = 0; i < 40; ++i) jobs.push_back(pool.Rasterise(Square("red"), 512, 512));
  }
  int done = 0;
  for (auto& j : jobs) {
    SDL_Surface* s = j.get();  // a broken promise would throw here
    if (s) {
      ++done;
      SDL_FreeSurface(s);
    }
  }
  EXPECT_LT(done, 40) << "the queue was not dropped";
}

}  // namespace
}  // namespace pouty
