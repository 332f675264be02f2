// SvgRasteriser: large SVG pictures turned into pixels off the main thread,
// on a fixed pool of worker threads (plain pixel work, no SDL renderer
// state). However many pictures a scene asks for at once, no more threads
// than the pool's run; the others wait in order.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pouty {

class SvgRasteriser {
 public:
  // Two workers unless the machine has fewer cores.
  static unsigned DefaultWorkers();

  explicit SvgRasteriser(unsigned workers = DefaultWorkers());
  // Waits for the picture being rasterised; queued ones are dropped (their
  // results read as nullptr).
  ~SvgRasteriser();
  SvgRasteriser(const SvgRasteriser&) = delete;
  SvgRasteriser& operator=(const SvgRasteriser&) = delete;

  // The SVG file at w x h pixels, or nullptr when it cannot be decoded.
  // `svg` is kept alive until the job is done.
  std::future<SDL_Surface*> Rasterise(std::shared_ptr<const std::vector<uint8_t>> svg, int w, int h);
  // On the calling thread.
  static SDL_Surface* RasteriseNow(const std::vector<uint8_t>& svg, int w, int h);

  unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  struct Job {
    std::shared_ptr<const std::vector<uint8_t>> svg;
    int w = 0, h = 0;
    std::promise<SDL_Surface*> done;
  };
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace pouty
