/*
 * Fills the registry it is given, one group of commands after another.
 */
#include "platform/story/builtin_commands.h"

namespace pouty {

void RegisterBuiltinCommands(CommandRegistry& registry) {
  RegisterFlowCommands(registry);
  RegisterVariableCommands(registry);
  RegisterSceneCommands(registry);
  RegisterMediaCommands(registry);
  RegisterDialogueCommands(registry);
}

}  // namespace pouty
