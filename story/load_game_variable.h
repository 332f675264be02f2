// LoadGameVariable: reads a saved value into a story variable of the same
// type; a key never saved (or saved as another type) leaves it unchanged.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class LoadGameVariable : public Command {
 public:
  std::string key;       // may hold {$var} references
  std::string variable;  // a variable of the flowchart

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override;
  bool HasReference(std::string_view v) const override { return !variable.empty() && variable == v; }
};

}  // namespace pouty
