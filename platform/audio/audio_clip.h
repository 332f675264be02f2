// AudioClip: a sound by its content path ("sounds/click.wav"). Clips are
// shared by path; the mixer backend decodes a clip when it first plays it.
#pragma once

#include <memory>
#include <string>

namespace pouty {

class AudioClip {
 public:
  // Does not touch the disk: a missing file is reported when it plays.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  const std::string& path() const { return path_; }
  explicit AudioClip(std::string path) : path_(std::move(path)) {}

 private:
  std::string path_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace pouty
