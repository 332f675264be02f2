#include "platform/story/story_preload.h"

#include <chrono>
#include <future>
#include <mutex>

#include "platform/story/story_loader.h"
#include "platform/story/story_tools.h"

namespace pouty {

LoadedStory ReadStory(const std::filesystem::path& contentDir) {
  const auto start = std::chrono::steady_clock::now();
  LoadedStory s;
  for (const auto& file : StoryFiles(contentDir)) {
    LoadedFlowchart f;
    f.file = file;
    f.definition = LoadFlowchartFile(file, f.diag);
    s.flowcharts.push_back(std::move(f));
  }
  for (const auto& file : StringTableFiles(contentDir))
    if (auto t = LoadStringTable(file, s.tableDiag)) s.tables.push_back(std::move(*t));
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
  if (!p.story.valid() || p.dir != contentDir) return std::nullopt;
  return p.story.get();
}

}  // namespace pouty
