// Today: writes the device's local date, as whole days since 1970-01-01,
// into an integer variable, so the story can keep its own memory of visits
// (days away, daily streaks) by the device clock. The game state's daily
// flag only moves when the network time check succeeds; this does not need it.
//   Today: {variable: today}
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class Today : public Command {
 public:
  std::string variable;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view v) const override { return variable == v; }
  std::string GetSummary() const override { return variable; }
};

}  // namespace pouty
