// ResourcesImage: a UI image that shows the picture of a resource path
// (ResourcesUtil) and shares it with everyone else showing that path. It
// holds one link of the path's record while it is enabled and has a path;
// disabled, it gives the link back and stops showing the picture, so a
// picture released by its last holder is never drawn. A path set while it
// is disabled (or preset before its object first wakes) is loaded when it
// is enabled.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/render/sprite_resource.h"

namespace pouty {

class Image;

class ResourcesImage : public Component {
 public:
  // The image it fills; the same object's Image when unset.
  Image* image = nullptr;

  const std::string& SpritePath() const { return spritePath; }
  // The same path again changes nothing.
  void SetSpritePath(const std::string& path);
  // The record it holds a link of, while it holds one.
  const std::shared_ptr<pouty::SpriteResource>& SpriteResource() const { return resource_; }

  ~ResourcesImage() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Image* Target() const;
  void Load();
  void Release();

  std::string spritePath;
  std::shared_ptr<pouty::SpriteResource> resource_;
};

}  // namespace pouty
