// ChangeBalance: the story's way to give or take money; the amount goes
// through GameController::ChangeBalance (boost, pop-up, saves).
#pragma once

#include "platform/story/command.h"

namespace pouty {

class GameController;

class ChangeBalance : public Command {
 public:
  GameController* gameController = nullptr;  // null: the scene's instance
  IntegerData value;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view variable) const override { return value.variable == variable; }
};

}  // namespace pouty
