// SpriteResource: one picture held by its resource path for everyone who
// shows it. A holder takes a link (AddLink) while it shows the picture and
// gives it back (RemoveLink) when it stops: the picture is loaded with the
// first link and released with the last, so holders of one path share one
// picture and a picture nobody holds does not stay in memory. A holder
// keeps at most one link of a record; the count never goes below zero.
//
// SpriteTable: the records by path (ResourcesUtil::Sprites), owned by the
// render system, so a new engine (a test) starts with none. Records are
// shared: a holder that outlives the table still gives its link back safely.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/picture.h"

namespace pouty {

class SpriteResource {
 public:
  explicit SpriteResource(std::string id) : id_(std::move(id)) {}

  // The resource path, under content/art.
  const std::string& Id() const { return id_; }
  // The picture while linked; null when unlinked or the path has none.
  const PictureRef& Sprite() const { return sprite_; }
  int LinksCount() const { return links_; }

  // A path without a picture is tried again by the next link.
  void AddLink();
  // A link given back that was never taken is logged and changes nothing.
  void RemoveLink();

 private:
  std::string id_;
  PictureRef sprite_;
  int links_ = 0;
};

struct SpriteTable {
  std::map<std::string, std::shared_ptr<SpriteResource>, std::less<>> records;
  std::set<std::string, std::less<>> refused;  // paths already reported
};

}  // namespace pouty
