/*
 * Turns a pose name into an enum value at load and hands it to the current character view at run
 * time; with no view the block simply goes on.
 */
#include "story/pose_command.h"

#include "platform/engine/strings.h"

namespace pouty {

void PoseCommand::Configure(CommandArgs& args) {
  std::string name = args.Text("pose", {}, true);
  if (!CharacterView::ParsePose(name, &pose_))
    args.Error(args.where(), Cat("unknown pose '", name, "' (neutral, hip, wave, crossed)"));
  args.Finish();
}

CommandResult PoseCommand::Execute(CommandContext&) {
  if (CharacterView* v = CharacterView::Instance) v->SetPose(pose_);
  return CommandResult::Continue();
}

}  // namespace pouty
