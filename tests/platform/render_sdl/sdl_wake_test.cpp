// A quiet window sleeps in WaitForEvent; a wake-up from another thread, a
// finished picture among them, must end that sleep, and an empty queue must
// not.
#include "platform/render/sdl/sdl_wake.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/sdl/svg_rasteriser.h"

namespace pouty {
namespace {

class Wake : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }
  // Drains the queue; how many wake-ups were in it.
  static int Drain() {
    int wakes = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) wakes += e.type == WakeEventType();
    return wakes;
  }
};

TEST_F(Wake, AWakeUpFromAnotherThreadEndsTheWait) {
  Drain();
  EXPECT_FALSE(WaitForEvent(0.01));
  std::thread poster([] { PostWakeEvent(); });
  // Long enough that only the wake-up can end it in a passing run.
  EXPECT_TRUE(WaitForEvent(600));
  poster.join();
  EXPECT_EQ(Drain(), 1);
}

TEST_F(Wake, AFinishedPictureWakesTheLoop) {
  Drain();
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>";
  SvgRasteriser pool(1);
  SDL_Surface* s = pool.Rasterise(std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end()), 8, 8).get();
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
  EXPECT_TRUE(WaitForEvent(600));
  EXPECT_EQ(Drain(), 1);
}

}  // namespace
}  // namespace pouty
