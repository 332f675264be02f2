// SetInt rewrites the whole save file durably and pushes it to the cloud
// copy. Measured against the same durable replace of the same bytes done by
// hand (temporary file, fsync, rename, fsync of the folder), for a file of
// 200 keys, signed in. Goal: within 1.5x of the raw cost. "served" is the
// share of opens that took the kept document instead of parsing the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/save_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/savelib/save_document_cache.h"
#include "platform/savelib/save_file.h"
#include "platform/social/native_services_host.h"
#include "services/social_controller.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace pouty;

namespace {

void FillKeys(SaveController& save) {
  // Values run from 0 to 199 * 7919 = 1575881, well inside int. The raw benchmark uses the same
  // formula to keep the payloads comparable.
  for (int i = 0; i < 200; ++i) save.SetInt(Cat("key", ToString(i)), i * 7919);
}

void BM_SetInt200KeysSignedIn(benchmark::State& state) {
  TempFolder dir{"pouty-bench"};
  Log::SetStderr(false);
  Settings::Reset();
  Paths::SetDataDir(dir.path / "data");
  Paths::SetConfigDir(dir.path / "config");
  Settings::Get().cloud_folder = (dir.path / "cloud").string();
  {
    Engine engine;
    GameObject* main = engine.scene().Create("Main");
    GameObject* services = main->CreateChild("Services");
    services->AddComponent<NativeServicesHost>();
    services->AddComponent<SocialController>();
    auto* save = main->CreateChild("SaveController")->AddComponent<SaveController>();
    save->Initialise(true);
    engine.Step(1.0 / 60);
    save->StartLoad();
    FillKeys(*save);
    int i = 0;
    const SaveDocumentCache::Counts before = SaveDocumentCache::counts();
    for (auto _ : state) save->SetInt("key0", ++i);
    const SaveDocumentCache::Counts after = SaveDocumentCache::counts();
    const double opens = static_cast<double>(after.served - before.served + after.missed - before.missed);
    state.counters["served"] = opens > 0 ? static_cast<double>(after.served - before.served) / opens : 0;
    state.counters["bytes"] = static_cast<double>(fs::file_size(dir.path / "data" / "save1.save"));
  }
  Log::SetStderr(true);
}
BENCHMARK(BM_SetInt200KeysSignedIn)->Unit(benchmark::kMicrosecond);

void BM_RawDurableReplaceSameBytes(benchmark::State& state) {
  TempFolder dir{"pouty-bench"};
  SaveDocument doc;
  for (int i = 0; i < 200; ++i) doc.Put(Cat("i_key", ToString(i)), int32_t(i * 7919));
  const std::string bytes = doc.Dump();
  const fs::path target = dir.path / "save1.save", tmp = dir.path / ".save1.save.tmp";
  for (auto _ : state) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), target.c_str());
    int dfd = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dfd);
    ::close(dfd);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawDurableReplaceSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
