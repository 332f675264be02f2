// Screenshoter: F12 saves what the window shows as a PNG under
// <data>/screenshots/, named "Screenshot" + the game time in seconds (written
// the same in every locale) + ".png". A name already taken gets a suffix
// ("Screenshot12.5-2.png"): an earlier picture is never overwritten. The
// picture is read once the frame is drawn, and a toast says where it went.
// On desktop only F12 takes screenshots; letter keys stay free for moving
// focus and pieces.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace pouty {

class Screenshoter : public Component {
 public:
  // Where the last screenshot went (empty before the first).
  std::filesystem::path lastPath;

  void Update() override;

  // Takes one now (the frame as last drawn); the path it went to, or nothing
  // when it failed (logged, and said in a toast).
  std::optional<std::filesystem::path> Take();

  // "Screenshot" + seconds + ".png", the part the suffix goes before.
  static std::string BaseName(double gameSeconds);

 private:
  bool pending_ = false;
};

}  // namespace pouty
