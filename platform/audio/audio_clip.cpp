/*
 * Hands out one clip per path while somebody holds it; the weak cache entries let unused clips be
 * freed.
 */
#include "platform/audio/audio_clip.h"

#include <map>

namespace pouty {

AudioClipRef AudioClip::Load(const std::string& path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> cache;
  if (auto it = cache.find(path); it != cache.end())
    if (auto live = it->second.lock()) return live;
  auto clip = std::make_shared<AudioClip>(path);
  cache[path] = clip;
  return clip;
}

}  // namespace pouty
