// RunBlock: starts a block of another flowchart (found by name in the scene)
// and goes on at once; the block then runs under its own flowchart. This is
// how one flowchart hands over to another ("Start" of the main flowchart to
// the start flowchart, a mini-game's outcome back to the activity menu).
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class RunBlock : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return flowchart_ + "/" + block_; }

 private:
  std::string flowchart_, block_;
};

}  // namespace pouty
