// OpenMenuPage: shows one page (from 0, wrapping) of the paged choice menu;
// in a scene without a pager it only continues.
#pragma once

#include "platform/story/command.h"

namespace pouty {

class OpenMenuPage : public Command {
 public:
  IntegerData page;
  void Configure(CommandArgs& args) override { page = args.Integer("page", 0, true); }
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view v) const override { return page.variable == v; }
};

}  // namespace pouty
