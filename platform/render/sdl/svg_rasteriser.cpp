/*
 * Decodes SVG bytes into surfaces on worker threads that share one queue. Rasterise queues a job
 * and hands back its future; Work takes jobs in order, fulfils the promise and wakes the window
 * loop. The mutex guards the queue and the stop flag, not the decoding.
 */
#include "platform/render/sdl/svg_rasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/render/sdl/sdl_wake.h"

namespace pouty {

// hardware_concurrency may answer 0 when it does not know; the clamp makes that one worker.
unsigned SvgRasteriser::DefaultWorkers() { return std::clamp(std::thread::hardware_concurrency(), 1u, 2u); }

SvgRasteriser::SvgRasteriser(unsigned workers) {
  workers = std::max(workers, 1u);
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

SvgRasteriser::~SvgRasteriser() {
  std::deque<Job> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Taken out under the lock so no worker starts them; their promises are still fulfilled below,
    // or waiting futures would throw broken_promise.
    dropped.swap(jobs_);
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  for (Job& job : dropped) job.done.set_value(nullptr);
}

SDL_Surface* SvgRasteriser::RasteriseNow(const std::vector<uint8_t>& svg, int w, int h) {
  if (svg.empty()) return nullptr;  // SDL takes no memory of no bytes
  // The stream reads the vector's bytes in place, so they must outlive the decoding.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

std::future<SDL_Surface*> SvgRasteriser::Rasterise(std::shared_ptr<const std::vector<uint8_t>> svg, int w, int h) {
  Job job{std::move(svg), w, h, {}};
  // The future must be taken before the job moves into the queue, where a worker may claim it at
  // once.
  std::future<SDL_Surface*> result = job.done.get_future();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void SvgRasteriser::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.done.set_value(RasteriseNow(*job.svg, job.w, job.h));
    job.svg.reset();  // the file goes once nobody else decodes it
    // Posted after the result is set, so the woken loop finds the future ready.
    PostWakeEvent();  // a sleeping window draws it now, not at its next quiet frame
  }
}

}  // namespace pouty
