/*
 * Turns link counting into ResourcesUtil load and unload calls for the record's path.
 */
#include "platform/render/sprite_resource.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"

namespace pouty {

void SpriteResource::AddLink() {
  if (!sprite_) sprite_ = ResourcesUtil::LoadSprite(id_);
  ++links_;
}

void SpriteResource::RemoveLink() {
  if (links_ <= 0) {
    Log::Warning(Cat("Picture '", id_, "': a link given back that was never taken"));
    return;
  }
  if (--links_ > 0) return;
  // Dropped first, so this record no longer holds the picture when UnloadSprite runs.
  sprite_.reset();
  ResourcesUtil::UnloadSprite(id_);
}

}  // namespace pouty
