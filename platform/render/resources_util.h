// ResourcesUtil: pictures by resource path, a path under content/art
// ("shop/costume/dress.png"), loaded as every other picture of the game is
// (Picture::Load: SVG rasterised, PNG decoded) and shared through the
// render system's table of SpriteResource records.
//
// Resource paths come from content and the save file, so they are checked
// before they touch the disk: relative, no "..", no backslash or colon, no
// control characters, at most kMaxPathLength bytes, and still inside
// content/art once links are followed. A refused path gives no picture and
// is logged once for the life of the table (the first few dozen of them); a
// path that names no file gives no picture and no message.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/picture.h"
#include "platform/render/sprite_resource.h"

namespace pouty {

class ResourcesUtil {
 public:
  static constexpr size_t kMaxPathLength = 256;

  // The written form of a resource path is acceptable (nothing on disk is read).
  static bool IsResourcePath(std::string_view path);
  // The picture at `path`, or null. Pictures are cached by path, so users
  // of one path get the same picture.
  static PictureRef LoadSprite(const std::string& path);
  // Lets go of the loaded picture of `path` when nobody shows it any more.
  static void UnloadSprite(const std::string& path);
  // The record of `id` (made when absent) after one AddLink: the caller
  // holds that link and gives it back with RemoveLink. Null for a refused
  // path. Without a render system the record is the caller's alone.
  static std::shared_ptr<SpriteResource> LoadSpriteResource(const std::string& id);
  // The current render system's table; null without one.
  static SpriteTable* Sprites();
};

}  // namespace pouty
