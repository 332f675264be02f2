// SetCameraSize: zooms an orthographic camera (half the visible height in
// world units). Without a camera, or with a size of 0 or less, it logs and
// continues.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class Camera;

class SetCameraSize : public Command {
 public:
  Camera* targetCamera = nullptr;  // set in code; else `cameraPath`, else the main camera
  std::string cameraPath;
  float newSize = 5.f;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
};

}  // namespace pouty
