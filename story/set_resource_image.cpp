/*
 * Hands a new picture path to a ResourcesImage found by object path at run time. This command
 * loads no picture itself: it substitutes the variables and passes the path on.
 */
#include "story/set_resource_image.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "scenes/resources_image.h"
#include "story/picture_path_arg.h"

namespace pouty {

void SetResourceImage::Configure(CommandArgs& args) {
  imagePath_ = args.ObjectPath("rUiImage", true);
  // The path is required here, unlike in SetImage, where leaving it out clears the picture.
  SpritePath = PicturePathArg(args, "SpritePath", true);
  args.Finish();
}

CommandResult SetResourceImage::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  GameObject* o = scene ? scene->Find(imagePath_) : nullptr;
  ResourcesImage* image = o ? o->GetComponent<ResourcesImage>() : nullptr;
  // A missing scene, object or component all end in this one warning.
  if (!image)
    Log::Warning(Cat("SetResourceImage in block '", ctx.blockName, "': no resource image at '", imagePath_, "'"));
  else
    image->SetSpritePath(ctx.flowchart.SubstituteVariables(SpritePath));
  return CommandResult::Continue();
}

}  // namespace pouty
