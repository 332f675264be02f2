/*
 * Looks up a UI image by object path each time it runs and replaces its sprite. The picture path
 * is read at load through PicturePathArg, and its variables are filled in only at run time.
 */
#include "story/set_image.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"
#include "platform/story/flowchart.h"
#include "platform/ui/image.h"
#include "story/picture_path_arg.h"

namespace pouty {

void SetImage::Configure(CommandArgs& args) {
  imagePath_ = args.ObjectPath("uiImage", true);
  newSprite = PicturePathArg(args, "newSprite", false);
  args.Finish();
}

CommandResult SetImage::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  GameObject* o = scene ? scene->Find(imagePath_) : nullptr;
  Image* image = o ? o->GetComponent<Image>() : nullptr;
  if (!image) {
    Log::Warning(Cat("SetImage in block '", ctx.blockName, "': no image at '", imagePath_, "'"));
    return CommandResult::Continue();
  }
  std::string path = ctx.flowchart.SubstituteVariables(newSprite);
  // An empty path, left out or made empty by its variables, clears the picture without asking the
  // loader; a null sprite is the normal way to show nothing here.
  image->sprite = path.empty() ? nullptr : ResourcesUtil::LoadSprite(path);
  return CommandResult::Continue();
}

}  // namespace pouty
