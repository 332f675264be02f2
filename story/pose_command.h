// Pose: sets Nika's pose from the story, {pose: neutral|hip|wave|crossed};
// her arms fade into the new pose.
#pragma once

#include "platform/story/command.h"
#include "scenes/character_view.h"

namespace pouty {

class PoseCommand : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;

 private:
  CharacterView::Pose pose_ = CharacterView::Pose::Neutral;
};

}  // namespace pouty
