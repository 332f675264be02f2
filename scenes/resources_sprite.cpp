/*
 * Loads a sprite by path while enabled and drops it when disabled, holding one link of the shared
 * record in between. A picture can also be set directly, which gives up the link first.
 */
#include "scenes/resources_sprite.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"
#include "platform/render/sprite_renderer.h"

namespace pouty {

ResourcesSprite::~ResourcesSprite() {
  if (resource_) resource_->RemoveLink();
}

SpriteRenderer* ResourcesSprite::Target() const {
  if (spriteRenderer) return spriteRenderer;
  return gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr;
}

PictureRef ResourcesSprite::Sprite() const {
  SpriteRenderer* target = Target();
  return target ? target->sprite : nullptr;
}

void ResourcesSprite::SetSprite(PictureRef picture) {
  // Has to come first, because Unload also empties the renderer and would wipe the new picture.
  Unload();
  if (SpriteRenderer* target = Target()) target->sprite = std::move(picture);
}

void ResourcesSprite::OnEnable() { Load(); }
void ResourcesSprite::OnDisable() { Unload(); }

void ResourcesSprite::Load() {
  if (resource_ || SpritePath.empty()) return;
  resource_ = ResourcesUtil::LoadSpriteResource(SpritePath);
  PictureRef picture = resource_ ? resource_->Sprite() : nullptr;
  Log::Info(Cat(name(), "  ", picture ? picture->name() : "no picture"));
  if (SpriteRenderer* target = Target()) target->sprite = picture;
}

void ResourcesSprite::Unload() {
  if (resource_) {
    resource_->RemoveLink();
    resource_.reset();
  }
  // Runs even without a record, so a picture given through SetSprite is removed on disable too;
  // enabling then loads SpritePath, if there is one.
  if (SpriteRenderer* target = Target()) target->sprite = nullptr;
}

}  // namespace pouty
