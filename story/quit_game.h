// QuitGame: the story's way out of the app ("leave" in the activity menu).
// The frame loop then ends and every component gets its quit call, so the
// balances are saved on the way out.
#pragma once

#include "platform/story/command.h"

namespace pouty {

class QuitGame : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

}  // namespace pouty
