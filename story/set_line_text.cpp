/*
 * Announces a translatable line when the flowchart loads, and at run time renders it and writes it
 * to the text widget of an object found by path.
 */
#include "story/set_line_text.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/story/dialogue_line.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_text.h"

namespace pouty {

void SetLineText::Configure(CommandArgs& args) {
  path_ = args.ObjectPath("object", true);
  id_ = args.Text("id");
  text_ = args.Text("text", {}, true);
  args.Finish();
  // Done at load, so the line and its id are known even if the block never runs.
  args.AddLine(args.node(), id_, text_, {});
}

CommandResult SetLineText::Execute(CommandContext& ctx) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  GameObject* o = scene ? scene->Find(path_) : nullptr;
  if (!o) {
    Log::Warning(Cat("SetLineText in '", ctx.blockName, "': no object at '", path_, "'"));
    return CommandResult::Continue();
  }
  // Captured and rendered afresh at each run, so the text shows the variables as they stand now.
  // Id and text must be the pair given to AddLine.
  std::string text = DialogueLine::Capture(ctx.flowchart, {}, id_, text_).Render();
  if (!WriteStoryText(*o, text)) Log::Warning(Cat("SetLineText: the object '", path_, "' has no text widget"));
  return CommandResult::Continue();
}

}  // namespace pouty
