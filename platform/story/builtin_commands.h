// The runtime's own commands, registered in every CommandRegistry::Global():
//   flow:      if, else-if, else, end, call, jump, stop, wait
//   variables: set (op: set, add, subtract, toggle)
//   scene:     set-active, set-text, send-message
//   media:     play-music, stop-music, set-music-volume, set-language,
//              set-save-profile
//   dialogue:  say, menu
// The flowchart file format of each is described in story_loader.h.
#pragma once

#include <memory>
#include <string>

#include "platform/story/command.h"

namespace pouty {

template <typename T>
CommandInfo BuiltinInfo(std::string type, std::string category, std::string display, std::string help) {
  CommandInfo i{std::move(type), std::move(category), std::move(display), std::move(help), std::nullopt, {}};
  i.create = [] { return std::unique_ptr<Command>(std::make_unique<T>()); };
  return i;
}

// if / else-if / else / end: the loader links each to the next command of its
// chain (where a failed test goes) and to the chain's end.
bool IsBranchCommand(const Command& c);
void LinkBranch(Command& c, int falseTarget, int endTarget);

void RegisterBuiltinCommands(CommandRegistry& registry);
void RegisterFlowCommands(CommandRegistry& registry);
void RegisterVariableCommands(CommandRegistry& registry);
void RegisterSceneCommands(CommandRegistry& registry);
void RegisterMediaCommands(CommandRegistry& registry);
void RegisterDialogueCommands(CommandRegistry& registry);

}  // namespace pouty
