// SaveGameVariable: keeps a story variable in the save file under a key
// (per save profile), for LoadGameVariable to read back later. Each save is
// a full write of the save file and of its cloud copy.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

class SaveGameVariable : public Command {
 public:
  std::string key;       // may hold {$var} references
  std::string variable;  // a variable of the flowchart

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  std::string GetSummary() const override;
  bool HasReference(std::string_view v) const override { return !variable.empty() && variable == v; }
};

}  // namespace pouty
