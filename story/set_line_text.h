// SetLineText: writes a line of the story into a text widget, translated like
// a say line (it has a stable id in the string tables) and with "{$name}"
// substituted. Interface texts written by the story (the level-up window)
// use it so they follow the language.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SetLineText : public Command {
 public:
  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override { return path_; }

 private:
  std::string path_, id_, text_;
};

}  // namespace pouty
