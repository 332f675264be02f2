// ResourcesSprite: a scene sprite that shows the picture of a resource path
// (ResourcesUtil), shared with everyone else showing that path. Enabled, it
// takes one link of the path's record and shows its picture; disabled, it
// gives the link back and shows nothing, and it loads the path again when
// enabled again. Setting a picture directly gives the link back first (the
// path stays for the next enable).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_resource.h"

namespace pouty {

class SpriteRenderer;

class ResourcesSprite : public Component {
 public:
  // The sprite it drives; the same object's SpriteRenderer when unset.
  SpriteRenderer* spriteRenderer = nullptr;
  // Read when it is enabled.
  std::string SpritePath;

  // The picture shown now.
  PictureRef Sprite() const;
  void SetSprite(PictureRef picture);
  // The record it holds a link of, while it holds one.
  const std::shared_ptr<pouty::SpriteResource>& SpriteResource() const { return resource_; }

  ~ResourcesSprite() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SpriteRenderer* Target() const;
  void Load();
  void Unload();

  std::shared_ptr<pouty::SpriteResource> resource_;
};

}  // namespace pouty
