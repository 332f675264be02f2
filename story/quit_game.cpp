/*
 * Asks the current engine, if there is one, to quit with code 0, and stops the block at this
 * command.
 */
#include "story/quit_game.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace pouty {

CommandResult QuitGame::Execute(CommandContext& ctx) {
  Log::Info("QuitGame: the player left");
  if (Engine* e = Engine::Current()) e->RequestQuit(0);
  ctx.StopBlock();
  return CommandResult::Continue();
}

}  // namespace pouty
