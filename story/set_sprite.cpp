/*
 * Finds a scene sprite by object path at run time, loads the picture itself and shows it. Where a
 * ResourcesSprite sits on the same object, the picture goes through that component instead of
 * straight to the renderer.
 */
#include "story/set_sprite.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"
#include "platform/render/sprite_renderer.h"
#include "platform/story/flowchart.h"
#include "scenes/resources_sprite.h"
#include "story/picture_path_arg.h"

namespace pouty {

void SetSprite::Configure(CommandArgs& args) {
  spritePath_ = args.ObjectPath("sprite", true);
  newSprite = PicturePathArg(args, "newSprite", false);
  args.Finish();
}

CommandResult SetSprite::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  GameObject* o = scene ? scene->Find(spritePath_) : nullptr;
  SpriteRenderer* sprite = o ? o->GetComponent<SpriteRenderer>() : nullptr;
  // The renderer is required even when a ResourcesSprite is there, so this test comes first; past
  // it, the object is known to exist.
  if (!sprite) {
    Log::Warning(Cat("SetSprite in block '", ctx.blockName, "': no sprite at '", spritePath_, "'"));
    return CommandResult::Continue();
  }
  std::string path = ctx.flowchart.SubstituteVariables(newSprite);
  PictureRef picture = path.empty() ? nullptr : ResourcesUtil::LoadSprite(path);
  // Writing to the renderer directly would change the picture without the component giving back
  // the link to its path.
  if (auto* driven = o->GetComponent<ResourcesSprite>())
    driven->SetSprite(std::move(picture));
  else
    sprite->sprite = std::move(picture);
  return CommandResult::Continue();
}

}  // namespace pouty
