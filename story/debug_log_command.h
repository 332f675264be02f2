// DebugLogCommand ("Log"): writes a line with substituted variables to the
// game log. Not built in: the game registers it with its other commands,
// which is what the sample flowchart shows off.
//   - Log: {text: "score is {$score}"}
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class DebugLogCommand : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace pouty
