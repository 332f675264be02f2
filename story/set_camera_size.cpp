/*
 * Finds a camera at run time and sets its orthographic size in one step, with no movement over
 * time. A camera set in code wins over the path.
 */
#include "story/set_camera_size.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/render/camera.h"
#include "platform/story/flowchart.h"

namespace pouty {

void SetCameraSize::Configure(CommandArgs& args) {
  newSize = args.FloatLiteral("newSize", 5.f, true);
  cameraPath = args.ObjectPath("camera");
}

CommandResult SetCameraSize::Execute(CommandContext& ctx) {
  Camera* cam = targetCamera;
  if (!cam && !cameraPath.empty())
    if (Scene* scene = ctx.flowchart.gameObject()->scene())
      if (GameObject* o = scene->Find(cameraPath)) cam = o->GetComponent<Camera>();
  // The main camera stands in only when no path was written. A path that finds no camera ends in
  // the warning below, so a mistyped path does not zoom the wrong camera.
  if (!cam && cameraPath.empty()) cam = Camera::main();
  if (!cam) {
    Log::Warning(Cat("SetCameraSize in block '", ctx.blockName, "': no camera",
                     cameraPath.empty() ? std::string() : Cat(" at ", cameraPath)));
    return CommandResult::Continue();
  }
  // Written as a negation so that NaN is refused too: NaN > 0 is false, but so is NaN <= 0.
  if (!(newSize > 0)) {
    Log::Warning(Cat("SetCameraSize in block '", ctx.blockName, "': size ", newSize, " refused"));
    return CommandResult::Continue();
  }
  cam->orthographicSize = newSize;
  return CommandResult::Continue();
}

}  // namespace pouty
