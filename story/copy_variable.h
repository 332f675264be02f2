// CopyVariable: copies a variable of another flowchart into the same-named
// variable of this one, {from: main, variable: relationLevel}. The start
// flowchart reads the relationship level and the balances this way, since
// the game publishes them to the main flowchart only.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class CopyVariable : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view v) const override { return v == variable_; }
  std::string GetSummary() const override { return from_ + "." + variable_; }

 private:
  std::string from_, variable_;
};

}  // namespace pouty
