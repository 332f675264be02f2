// SetMenuPageSize: how many choices the paged choice menu shows a page (a
// size of 0 or less is refused by the pager); without a pager it only
// continues.
#pragma once

#include "platform/story/command.h"

namespace pouty {

class SetMenuPageSize : public Command {
 public:
  IntegerData newPageSize;
  void Configure(CommandArgs& args) override { newPageSize = args.Integer("newPageSize", 4, true); }
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view v) const override { return newPageSize.variable == v; }
};

}  // namespace pouty
