/*
 * Reads all story files in parallel and can do so ahead of time on a worker. Start launches
 * ReadStory and keeps its future in one mutex-guarded slot; Take waits for that future and empties
 * the slot.
 */
#include "platform/story/story_preload.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/story/story_loader.h"
#include "platform/story/story_tools.h"

namespace pouty {

LoadedStory ReadStory(const std::filesystem::path& contentDir) {
  const auto start = std::chrono::steady_clock::now();
  LoadedStory s;
  const std::vector<std::filesystem::path> files = StoryFiles(contentDir);
  // Sized before any thread starts, so elements never move and each index is written by one thread
  // only.
  s.flowcharts.resize(files.size());
  // The files are independent: a few threads share them, each taking every
  // n-th, so a story several times today's is still read while the window
  // opens.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
  auto readEvery = [&](size_t first) {
    for (size_t i = first; i < files.size(); i += threads) {
      LoadedFlowchart& f = s.flowcharts[i];
      f.file = files[i];
      f.definition = LoadFlowchartFile(files[i], f.diag);
    }
  };
  std::vector<std::future<void>> helpers;
  for (size_t t = 1; t < threads && t < files.size(); ++t) helpers.push_back(std::async(std::launch::async, readEvery, t));
  // Only the calling thread touches the tables and tableDiag, so they need no lock.
  for (const auto& file : StringTableFiles(contentDir))
    if (auto t = LoadStringTable(file, s.tableDiag)) s.tables.push_back(std::move(*t));
  readEvery(0);
  for (auto& h : helpers) h.get();
  s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return s;
}

namespace {

struct Pending {
  std::mutex mutex;
  std::filesystem::path dir;
  std::future<LoadedStory> story;
};

Pending& P() {
  static Pending p;
  return p;
}

}  // namespace

void StoryPreload::Start(const std::filesystem::path& contentDir) {
  Pending& p = P();
  std::lock_guard lock(p.mutex);
  if (p.story.valid()) return;
  p.dir = contentDir;
  p.story = std::async(std::launch::async, [contentDir] {
    LoadedStory s = ReadStory(contentDir);
    s.onWorker = true;
    return s;
  });
}

std::optional<LoadedStory> StoryPreload::Take(const std::filesystem::path& contentDir) {
  Pending& p = P();
  std::lock_guard lock(p.mutex);
  // Paths are compared as written, so "content" and "./content" differ; a mismatch leaves the
  // preload in its slot.
  if (!p.story.valid() || p.dir != contentDir) return std::nullopt;
  return p.story.get();
}

}  // namespace pouty
