/*
 * Turns resource paths into shared pictures and linked records. Both loaders test the written path
 * first; LoadSprite then also tests the file on disk before handing over to the picture cache.
 * Records and the memory of refused paths live in the current render system's table, so without
 * one each call makes a separate record and repeated refusals are logged each time.
 */
#include "platform/render/resources_util.h"

#include <filesystem>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/render/render_system.h"

namespace pouty {
namespace {

std::string ContentPath(std::string_view path) { return Cat("art/", path); }

// A table remembers this many refused paths; past them (outside input gone
// wrong) refusals go unreported rather than fill memory or the log.
constexpr size_t kMaxRefusedReported = 64;

// Says once per table why a path gives no picture.
void Refuse(std::string_view path) {
  // Cutting the path bounds what the table stores; long paths that share their first 256 bytes
  // count as one refusal.
  std::string shown(path.substr(0, ResourcesUtil::kMaxPathLength));
  if (SpriteTable* table = ResourcesUtil::Sprites()) {
    if (table->refused.contains(shown) || table->refused.size() >= kMaxRefusedReported) return;
    table->refused.insert(shown);
  }
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';  // one log line, whatever the path holds
  Log::Warning(Cat("Picture path '", shown, "' refused: pictures load only from inside content/art"));
}

}  // namespace

bool ResourcesUtil::IsResourcePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxPathLength || path.front() == '/') return false;
  for (char c : path)
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  // Whole path parts are compared, so "a..b.png" passes while "a/../b.png" is refused.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

PictureRef ResourcesUtil::LoadSprite(const std::string& path) {
  if (!IsResourcePath(path)) {
    Refuse(path);
    return nullptr;
  }
  const std::filesystem::path art = Paths::ContentDir() / "art";
  const std::filesystem::path file = art / path;
  std::error_code ec;
  // This comes before the IsInside test so that a missing file stays silent; the error code keeps
  // a failed lookup from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  if (!Paths::IsInside(file, art)) {
    Refuse(path);
    return nullptr;
  }
  return Picture::Load(ContentPath(path));
}

void ResourcesUtil::UnloadSprite(const std::string& path) {
  // The key must be built exactly as in LoadSprite, or the cached picture would not be found.
  if (IsResourcePath(path)) Picture::Unload(ContentPath(path));
}

std::shared_ptr<SpriteResource> ResourcesUtil::LoadSpriteResource(const std::string& id) {
  if (!IsResourcePath(id)) {
    Refuse(id);
    return nullptr;
  }
  std::shared_ptr<SpriteResource> record;
  if (SpriteTable* table = Sprites()) {
    auto it = table->records.find(id);
    if (it == table->records.end()) it = table->records.emplace(id, std::make_shared<SpriteResource>(id)).first;
    record = it->second;
  } else {
    record = std::make_shared<SpriteResource>(id);
  }
  record->AddLink();
  return record;
}

SpriteTable* ResourcesUtil::Sprites() {
  RenderSystem* render = RenderSystem::Current();
  return render ? &render->sprites() : nullptr;
}

}  // namespace pouty
