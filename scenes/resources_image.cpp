/*
 * Ties one link of a shared picture record to the enabled time of the component: Load takes it,
 * Release gives it back, and changing the path does both in turn.
 */
#include "scenes/resources_image.h"

#include "platform/engine/game_object.h"
#include "platform/render/resources_util.h"
#include "platform/ui/image.h"

namespace pouty {

ResourcesImage::~ResourcesImage() {
  // The image may already be gone; only the count needs putting right.
  if (resource_) resource_->RemoveLink();
}

Image* ResourcesImage::Target() const {
  if (image) return image;
  return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

void ResourcesImage::SetSpritePath(const std::string& path) {
  if (path == spritePath) return;
  Release();
  spritePath = path;
  if (isActiveAndEnabled()) Load();
}

void ResourcesImage::OnEnable() { Load(); }
void ResourcesImage::OnDisable() { Release(); }

void ResourcesImage::Load() {
  // A record already held means the link is already taken; loading again would take a second one
  // that Release does not return.
  if (resource_ || spritePath.empty()) return;
  resource_ = ResourcesUtil::LoadSpriteResource(spritePath);
  if (Image* target = Target()) target->sprite = resource_ ? resource_->Sprite() : nullptr;
}

void ResourcesImage::Release() {
  if (!resource_) return;
  Image* target = Target();
  // Clears the image only if it still shows this record's picture, so one set by other code stays.
  if (target && target->sprite == resource_->Sprite()) target->sprite = nullptr;
  resource_->RemoveLink();
  resource_.reset();
}

}  // namespace pouty
